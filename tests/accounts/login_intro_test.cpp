// The e-mail login of the partner platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

#include "accounts/login_fixture.h"
#include "accounts/login_intro.h"
#include "accounts/profile_files.h"

namespace facets::testing {
namespace {

class LoginIntroTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    open(QStringLiteral("login_intro"));
    c = stage->current()->component<login_intro>();
    ASSERT_TRUE(c);
  }
  static QUrl checkUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8765/pupil_app/facets/check_novus.php")); }
  // Types the name part and confirms.
  void confirm(const QString& name) {
    if (!shown("tela2")) {
      ASSERT_TRUE(tap(QStringLiteral("btn_tela2")));
    }
    object("email").setText(name);
    ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
    frame();
  }
  bool shown(const char* name) const { return object(QString::fromLatin1(name)).shown(); }
  QString message() const { return object(QStringLiteral("popUp_Box")).child(5).text(); }
  static EventData email(const char* e) { return {{QStringLiteral("email"), QString::fromUtf8(e)}}; }

  login_intro* c = nullptr;
};

TEST_F(LoginIntroTest, PanelsAndTheWayToTheFullLogin) {
  EXPECT_TRUE(shown("tela_inicial"));
  EXPECT_FALSE(shown("tela2"));
  ASSERT_TRUE(tap(QStringLiteral("btn_tela2")));
  EXPECT_FALSE(shown("tela_inicial"));
  EXPECT_TRUE(shown("tela2"));
  EXPECT_EQ(object("email").property("inputMethodHints").toInt() & Qt::ImhEmailCharactersOnly,
            int(Qt::ImhEmailCharactersOnly));
  ASSERT_TRUE(tap(QStringLiteral("btn_help")));
  ASSERT_TRUE(tap(QStringLiteral("btn_close_pop")));
  EXPECT_FALSE(shown("popUp"));
  ASSERT_TRUE(tap(QStringLiteral("btn_volta")));
  EXPECT_TRUE(shown("tela_inicial"));
  ASSERT_TRUE(tap(QStringLiteral("btn_login")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("login"));
  open(QStringLiteral("login_intro"));
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("login"));
}

TEST_F(LoginIntroTest, TheNamePartGetsTheDomainAndIsSentWithTheEmailToken) {
  struct Case {
    QString typed;
    QByteArray form;
    const char* email;
  };
  for (const Case& t : {
           Case{QStringLiteral("maria.oliveira"), "myform_hash=n7Vq2Lx9Ps&Email=maria.oliveira%40novus.example",
                "maria.oliveira@novus.example"},
           Case{QStringLiteral("ana@gmail.com"), "myform_hash=n7Vq2Lx9Ps&Email=ana%40gmail.com%40novus.example",
                "ana@gmail.com@novus.example"},  // two at signs, sent unchanged
       }) {
    open(QStringLiteral("login_intro"));
    c = stage->current()->component<login_intro>();
    http.requests.clear();
    analytics.events.clear();
    confirm(t.typed);
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].method, QStringLiteral("POST"));
    EXPECT_EQ(http.requests[0].url, checkUrl());
    EXPECT_EQ(http.requests[0].body, t.form);
    EXPECT_EQ(c->txt_email, QString::fromUtf8(t.email));
    ASSERT_EQ(analytics.names(), QStringList{"ValidaLoginNOVUS"});
    EXPECT_EQ(analytics.events[0].data, email(t.email));
    EXPECT_TRUE(log.contains(QStringLiteral("Vamos validar as campos! >%1< -->%2")
                                 .arg(QString::fromUtf8(t.email)).arg(std::strlen(t.email))));
    EXPECT_TRUE(shown("loading"));  // while the check waits
  }
}

TEST_F(LoginIntroTest, AnEmptyNameIsRefusedAfterTheEvent) {
  confirm(QString());
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(analytics.names(), QStringList{"ValidaLoginNOVUS"});
  EXPECT_EQ(analytics.events[0].data, email("@novus.example"));
  EXPECT_EQ(message(), QStringLiteral("You need to insert your email."));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>You need to insert your email.")));
  EXPECT_FALSE(shown("loading"));
}

// The e-mail names the profile file: a folder separator is refused before
// the school is asked, and nothing is saved.
TEST_F(LoginIntroTest, ANameWithAFolderSeparatorIsRefusedWithoutACheck) {
  for (const QString& name : {QStringLiteral("ana/souza"), QStringLiteral("..\\ana")}) {
    SCOPED_TRACE(name.toStdString());
    open(QStringLiteral("login_intro"));
    http.answer(checkUrl(), {{}, R"({"name":"Ana"})", 200});
    confirm(name);
    frame();
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(message(), QStringLiteral("Your Novus name cannot have / or \\ in it. Please check it and try again."));
    EXPECT_FALSE(shown("loading"));
    EXPECT_EQ(screen(), QStringLiteral("login_intro"));
    EXPECT_EQ(appState().email, Text(""));
  }
  EXPECT_TRUE(QDir(dataDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LoginIntroTest, EveryOutcomeOfTheCheck) {
  struct Case {
    const char* what;
    QString error;
    QByteArray body;
    QString message;  // empty: no message
    bool loadingShown;
    QStringList events;
    QString logged;
    QString screenAfter;
  };
  const Case cases[] = {
      {"request error", QStringLiteral("Connection refused"), {}, QStringLiteral("Erro de acesso ao sistema!"), true,
       {"ValidaLoginNOVUS", "LoginErrorNOVUS"}, QStringLiteral("Connection refused"), QStringLiteral("login_intro")},
      {"refusal by length alone", {}, R"({"name":"Ana Souza!!!!!"})", QStringLiteral("Login Failed!"), false,
       {"ValidaLoginNOVUS"}, QStringLiteral("<facets>Login Failed!"), QStringLiteral("login_intro")},
      {"not an object", {}, "<html>oops</html>", QStringLiteral("Login Failed!"), false, {"ValidaLoginNOVUS"},
       QStringLiteral("<facets>the account answer is not a JSON object"), QStringLiteral("login_intro")},
      {"empty body", {}, "", QStringLiteral("Login Failed!"), false, {"ValidaLoginNOVUS"},
       QStringLiteral("Test ok -  Tam=0"), QStringLiteral("login_intro")},
      {"no name", {}, R"({"name":"","course_name":"Kids 1"})", {}, false, {"ValidaLoginNOVUS"},
       QStringLiteral("0 -> Recebi Status = "), QStringLiteral("login_intro")},
      {"accepted", {}, R"({"name":"Maria","full_name":"Maria Eduarda Oliveira"})", {}, false,
       {"ValidaLoginNOVUS", "LoginOK"}, QStringLiteral("5 -> Recebi Status = Maria"), QStringLiteral("menu")},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    open(QStringLiteral("login_intro"));
    c = stage->current()->component<login_intro>();
    analytics.events.clear();
    appState() = DataModel();
    http.answer(checkUrl(), {t.error, t.body, t.error.isEmpty() ? 200 : 502});
    confirm(QStringLiteral("maria"));
    EXPECT_TRUE(log.contains(t.logged));
    EXPECT_EQ(shown("popUp_Box"), !t.message.isEmpty());
    if (!t.message.isEmpty()) {
      EXPECT_EQ(message(), t.message);
    }
    EXPECT_EQ(shown("loading"), t.loadingShown);
    QStringList events = analytics.names();
    events.removeAll(QStringLiteral("MenuAcessado"));  // the menu opened
    EXPECT_EQ(events, t.events);
    if (t.events.size() == 2) {
      EXPECT_EQ(analytics.events[1].data, email("maria@novus.example"));
    }
    const bool accepted = t.screenAfter == QLatin1String("menu");
    EXPECT_EQ(appState().logado, accepted);
    frame();
    EXPECT_EQ(screen(), t.screenAfter);
    EXPECT_EQ(QFile::exists(path(QStringLiteral("userinfo_maria@novus.example.dat"))), accepted);
    if (accepted) {
      EXPECT_EQ(appState().email, Text("maria@novus.example"));
      EXPECT_TRUE(log.contains(QStringLiteral("<facets>SALVEI -> maria@novus.example")));
    }
  }
}

TEST_F(LoginIntroTest, ARefusedCertificateIsSaidInPlainWordsBesideTheAccessError) {
  http.answer(checkUrl(), {QStringLiteral("SSL handshake failed: The certificate is self-signed, and untrusted"), {}, 0});
  http.refuseCertificate(checkUrl());
  confirm(QStringLiteral("maria"));
  const QStringList lines = message().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("Erro de acesso ao sistema!"));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("certificado"))) << lines[1].toStdString();
  EXPECT_EQ(analytics.names(), (QStringList{"ValidaLoginNOVUS", "LoginErrorNOVUS"}));
  EXPECT_EQ(screen(), QStringLiteral("login_intro"));
}

TEST_F(LoginIntroTest, AKnownStudentContinuesTheStoredProfile) {
  DataModel stored;
  stored.email = "ana.souza@novus.example";
  stored.matricula = "2023104571";
  stored.ar_feitas = 2;
  stored.ww_selo1 = true;
  writeProfileFile(path(QStringLiteral("userinfo_ana.souza@novus.example.dat")), stored);
  appState().ar_feitas = 0;
  appState().matricula = "1999";  // another student's number does not pick the file
  http.answer(checkUrl(), {{}, R"({"name":"Ana"})", 200});
  confirm(QStringLiteral("ana.souza"));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_EQ(appState().ar_feitas, 2);
  EXPECT_TRUE(appState().ww_selo1);
  EXPECT_EQ(appState().matricula, Text("2023104571"));
  EXPECT_TRUE(appState().logado);
  const DataModel saved = readProfileFile(path(QStringLiteral("userinfo_ana.souza@novus.example.dat")));
  EXPECT_EQ(saved.ar_feitas, 2);
  EXPECT_TRUE(saved.ww_selo1);
}

TEST_F(LoginIntroTest, AStatusLineIsLoggedAndLeavingAbandonsTheCheck) {
  confirm(QStringLiteral("joao.pereira"));
  ASSERT_EQ(http.requests.size(), 1u);
  HttpCallPtr first = http.requests[0].call;
  first->finish({}, R"({"name":""})", 200, {{"status", "200"}});
  frame();
  EXPECT_TRUE(log.contains(QStringLiteral("STATUS >>200")));

  confirm(QStringLiteral("joao.pereira"));  // in flight
  ASSERT_EQ(http.requests.size(), 2u);
  HttpCallPtr pending = http.requests[1].call;
  ASSERT_TRUE(tap(QStringLiteral("btn_volta")));
  ASSERT_TRUE(tap(QStringLiteral("btn_login")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("login"));
  EXPECT_EQ(pending.use_count(), 2);  // this test and the fake: the task let go
  http.requests.clear();
  pending->finish({}, R"({"name":"Joao"})", 200);
  step(0.1);
  EXPECT_FALSE(analytics.names().contains(QStringLiteral("LoginOK")));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_joao.pereira@novus.example.dat"))));
}

// The veil over the screen takes taps while the check runs, but not the
// keys: Enter in the field asks again.
TEST_F(LoginIntroTest, RepeatedEntersSendOneCheckUntilItsAnswer) {
  ASSERT_TRUE(tap(QStringLiteral("btn_tela2")));
  object("email").setText(QStringLiteral("joao.pereira"));
  qobject_cast<QQuickItem*>(object("email").object())->forceActiveFocus();
  for (int k = 0; k < 5; ++k) QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>the e-mail is already being checked")));
  http.requests[0].call->finish({}, R"({"name":""})", 200);
  frame();
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(http.requests.size(), 2u) << "answered: the next Enter checks again";
}

TEST_F(LoginIntroTest, AddressesComeFromTheSettings) {
  settings.set(QStringLiteral("service/base_url"), QStringLiteral("https://escola.example/"));
  settings.set(QStringLiteral("partner/mail_domain"), QStringLiteral("alunos.novus.example"));
  open(QStringLiteral("login_intro"));
  confirm(QStringLiteral("lucas"));
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].url.toString(), QStringLiteral("https://escola.example/pupil_app/facets/check_novus.php"));
  EXPECT_EQ(http.requests[0].body, QByteArray("myform_hash=n7Vq2Lx9Ps&Email=lucas%40alunos.novus.example"));
}

}  // namespace
}  // namespace facets::testing

// The full login's account check task (no control starts it).
#include <gtest/gtest.h>

#include "accounts/login_fixture.h"

namespace facets::testing {
namespace {

class LoginAccountTest : public LoginFixture {
 protected:
  static QUrl checkUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8765/pupil_app/facets/check_user_new.php")); }
  void check(const QString& email, const QString& matricula) {
    c->txt_email = email;
    c->txt_matricula = matricula;
    object("loading").show();
    c->tasks().start(c->checkAccount());
    frame();
  }
};

TEST_F(LoginAccountTest, SendsTheTokenTheNumberAndTheEmailInOrder) {
  check(QStringLiteral("ana souza@example.com"), QString());
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].method, QStringLiteral("POST"));
  EXPECT_EQ(http.requests[0].url, checkUrl());
  EXPECT_EQ(http.requests[0].body, QByteArray("myform_hash=QKZMWRTA4821&Matricula=&Email=ana+souza%40example.com"));
  EXPECT_EQ(c->tasks().running(), 1u);  // waits for the answer
}

TEST_F(LoginAccountTest, EveryOutcomeOfTheCheck) {
  struct Case {
    const char* what;
    QString error;
    QByteArray body;
    QString message;     // empty: no message
    bool loadingHidden;
    QString event;       // empty: none
    QString logged;
  };
  const Case cases[] = {
      {"request error", QStringLiteral("Host unreachable"), {}, QStringLiteral("Erro de acesso ao sistema!"), false,
       QStringLiteral("LoginError"), QStringLiteral("Host unreachable")},
      {"refusal", {}, "Usuario nao encontrado!!!", QStringLiteral("Login Failed!"), true, {},
       QStringLiteral("<facets>ERRO")},
      {"empty body", {}, "", QStringLiteral("Login Failed! Please check your connection and try again"), false, {},
       QStringLiteral("Test ok -  Tam=0")},
      {"not an object", {}, "[\"Ana\"]", QStringLiteral("Login Failed!"), true, {},
       QStringLiteral("<facets>the account answer is not a JSON object")},
      {"no name", {}, R"({"name":"","email":"ana@example.com"})", {}, false, {},
       QStringLiteral("<facets>Nenhum anterior...")},
      {"accepted", {}, R"({"name":"Ana","full_name":"Ana Souza","course_name":"Kids 2","email":"ana@example.com"})", {},
       false, QStringLiteral("LoginOK"), QStringLiteral("<facets>Vamos BUSCAR DADOS do user...")},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    open(QStringLiteral("login"));
    c = stage->current()->component<login>();
    appState() = DataModel();
    analytics.events.clear();
    http.answer(checkUrl(), {t.error, t.body, t.error.isEmpty() ? 200 : 503});
    check(QStringLiteral("ana@example.com"), QStringLiteral("20231234"));
    EXPECT_EQ(c->tasks().running(), 0u);
    EXPECT_TRUE(log.contains(t.logged));
    EXPECT_EQ(shown("popUp_Box"), !t.message.isEmpty());
    if (!t.message.isEmpty()) {
      EXPECT_EQ(message(), t.message);
    }
    EXPECT_EQ(shown("loading"), !t.loadingHidden);
    ASSERT_EQ(analytics.names(), t.event.isEmpty() ? QStringList() : QStringList{t.event});
    if (!t.event.isEmpty()) {
      EXPECT_EQ(analytics.events[0].data,
                (EventData{{QStringLiteral("email"), QStringLiteral("ana@example.com")},
                           {QStringLiteral("matricula"), QStringLiteral("20231234")}}));
    }
    const bool accepted = t.event == QLatin1String("LoginOK");
    EXPECT_EQ(appState().logado, accepted);
    EXPECT_EQ(appState().matricula, Text(accepted ? "20231234" : ""));
    frame();
    EXPECT_EQ(screen(), QStringLiteral("login"));  // the task saves nothing and stays
  }
}

TEST_F(LoginAccountTest, AnAcceptedCheckWithoutNumberOrEmailStoresNull) {
  http.answer(checkUrl(), {{}, R"({"name":"Ana"})", 200});
  check(QString(), QString());
  EXPECT_EQ(http.requests[0].body, QByteArray("myform_hash=QKZMWRTA4821&Matricula=&Email="));
  EXPECT_EQ(appState().matricula, Text("NULL"));
  EXPECT_EQ(appState().email, Text("NULL"));
  EXPECT_TRUE(appState().logado);
}

}  // namespace
}  // namespace facets::testing

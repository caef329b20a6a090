#include "accounts/login_intro.h"

#include "core/functions_class.h"
#include "core/profile_store.h"
#include "core/pure/data_model.h"
#include "core/pure/text.h"
#include "core/web_client.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace facets {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kNotAFileName = QStringLiteral(
    QT_TRANSLATE_NOOP("login_intro", "Your Novus name cannot have / or \\ in it. Please check it and try again."));

EventData withEmail(const QString& email) { return {{QStringLiteral("email"), email}}; }

// Fills the app state from the stored profile of `email`, when there is one.
// The file is chosen by the e-mail alone, whatever student number the app
// state holds.
void continueStoredProfile(const std::string& email) {
  const auto file = profile_store::fileFor(services().dataDir, email);
  if (!file) return;
  const QString& path = *file;
  PlayerData stored;
  QString why;
  const profile_store::ReadResult result = profile_store::read(path, stored, &why);
  if (result == profile_store::ReadResult::Ok) stored.copyTo(appState());
  if (result == profile_store::ReadResult::Unreadable)
    log::write(QStringLiteral("<facets>profile not read: %1: %2").arg(path, why));
}

}  // namespace

login_intro::login_intro(QObject* parent)
    : Behaviour(parent), AccountURL(web::serviceUrl(web::kCheckNovusPath)), suffix_(QLatin1Char('@') + web::mailDomain()) {}

void login_intro::start() {
  Functions = component<FunctionsClass>();
  GotoTelaInicial();
}

void login_intro::GotoTelaInicial() { setEntryShown(false); }

void login_intro::GotoTela2() { setEntryShown(true); }

void login_intro::BackToTelaInicial() {
  setLoading(false);
  GotoTelaInicial();
}

void login_intro::setEntryShown(bool on) {
  if (entryShown_ == on) return;
  entryShown_ = on;
  emit entryShownChanged();
}

void login_intro::setLoading(bool on) {
  if (loading_ == on) return;
  loading_ = on;
  emit loadingChanged();
}

void login_intro::GotoNovus() { ValidaCampos(); }

void login_intro::ValidaCampos() {
  if (checking_.busy()) {
    log::write(QStringLiteral("<facets>the e-mail is already being checked"));
    return;
  }
  setLoading(true);
  const QString typed = object(QStringLiteral("email")).text();
  txt_email = typed + suffix_;
  services().analytics->send(QStringLiteral("ValidaLoginNOVUS"), withEmail(txt_email));
  log::write(QStringLiteral("Vamos validar as campos! >") + txt_email + QStringLiteral("< -->") +
             QString::number(text::length(txt_email.toStdString())));
  if (typed.isEmpty()) {
    setLoading(false);
    log::write(QStringLiteral("<facets>You need to insert your email."));
    if (Functions) Functions->ShowMsg(QStringLiteral("You need to insert your email."));
    return;
  }
  // The e-mail names the profile file: a folder separator could never be saved.
  if (!profile_store::fileFor(services().dataDir, txt_email.toStdString())) {
    setLoading(false);
    log::write(QStringLiteral("<facets>") + kNotAFileName);
    if (Functions) Functions->ShowMsg(language::translate("login_intro", kNotAFileName));
    return;
  }
  tasks().start(checkAccount(checking_.hold()));
}

Task login_intro::checkAccount([[maybe_unused]] OneAtATime::Hold running) {
  const FormFields form{{"myform_hash", web::emailCheckToken()}, {"Email", txt_email.toStdString()}};
  HttpCallPtr call = web::post(AccountURL, form);
  co_await untilDone(call.get());
  const QByteArray status = call->header("STATUS");
  if (!status.isEmpty()) log::write(QStringLiteral("STATUS >>") + QString::fromUtf8(status));
  if (web::postFailed(*call)) {
    if (Functions) Functions->ShowMsg(web::accessError(*call));
    services().analytics->send(QStringLiteral("LoginErrorNOVUS"), withEmail(txt_email));
    co_return;
  }
  log::write(QStringLiteral("Test ok - ") + web::bodyForLog(*call) + QStringLiteral(" Tam=") +
             QString::number(web::bodyLength(*call)));
  handleAnswer(call->body().toStdString());
  setLoading(false);
}

void login_intro::handleAnswer(const std::string& body) {
  const auto refuse = [this] {
    log::write(QStringLiteral("<facets>Login Failed!"));
    if (Functions) Functions->ShowMsg(QStringLiteral("Login Failed!"));
  };
  if (hasRefusalLength(body)) return refuse();
  const std::optional<MyClass> answer = readAccountAnswer(body);
  if (!answer) {
    log::write(QStringLiteral("<facets>the account answer is not a JSON object"));
    return refuse();
  }
  log::write(log::excerpt(body));
  log::write(QString::number(text::length(answer->name)) + QStringLiteral(" -> Recebi Status = ") + q(answer->name));
  if (answer->name.empty()) {
    log::write(QStringLiteral("<facets>Nenhum anterior..."));
    return;
  }
  accept();
}

void login_intro::accept() {
  services().analytics->send(QStringLiteral("LoginOK"), withEmail(txt_email));
  DataModel& m = appState();
  if (!txt_email.isEmpty()) m.email = txt_email.toStdString();
  m.matricula = std::string();  // the e-mail alone names this student
  log::write(QStringLiteral("<facets>SALVEI -> ") + q(text::orEmpty(m.email)));
  continueStoredProfile(text::orEmpty(m.email));
  m.logado = true;
  if (Functions) Functions->Save(QStringLiteral("menu"));
}

void login_intro::ClosePop() { object(QStringLiteral("popUp")).hide(); }

void login_intro::GotoLogin() {
  loadScreen(QStringLiteral("login"));
}

}  // namespace facets

// FunctionsClass: the progress upload and download.
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "core/pure/profile_identity.h"
#include "core/pure/progress_report.h"
#include "core/web_client.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/stage.h"

namespace facets {
namespace {

QString q(const Text& t) { return QString::fromStdString(text::orEmpty(t)); }

}  // namespace

// The wait ends once the pop-up box is not shown, a condition that already holds when no message
// is up.
WaitAwaiter FunctionsClass::messageClosed() const {
  return until(*this, [](const FunctionsClass& self) { return !self.popUpBox().shown(); });
}

bool FunctionsClass::hasProfile() { return !identity::forSave(appState()).empty(); }

// True tells the caller to stop, with the user already informed. Both entry points ask this first,
// so without a profile no hold is taken and no task starts.
bool FunctionsClass::refusedWithoutProfile() {
  if (hasProfile()) return false;
  log::write(QStringLiteral("<facets>no profile: no progress sent or fetched"));
  ShowMsg(language::translate("FunctionsClass", kNoProfileMessage));
  return true;
}

void FunctionsClass::SaveData_User(const QString& scene) {
  if (refusedWithoutProfile()) return;
  // A second request during an upload ends with a log line alone: no message appears and its scene
  // is not opened.
  if (uploading_.busy()) {
    log::write(QStringLiteral("<facets>the progress is already being sent"));
    return;
  }
  // The hold is taken before the task starts and travels as a by-value parameter, so it lives in
  // the coroutine frame across every suspension.
  tasks().start(SaveDataFromUser(scene, uploading_.hold()));
}
void FunctionsClass::LoadData_User() {
  if (refusedWithoutProfile()) return;
  if (downloading_.busy()) {
    log::write(QStringLiteral("<facets>the progress is already being fetched"));
    return;
  }
  tasks().start(LoadDataFromUser(downloading_.hold()));
}

// The scene is taken by value because it is read after suspensions, when a caller's string could
// be gone.
Task FunctionsClass::SaveDataFromUser(QString scene, [[maybe_unused]] OneAtATime::Hold running) {
  DataModel& m = appState();
  log::write(QStringLiteral("Agora SALVANDO no SERVER"));
  log::write(QStringLiteral(">>") + q(m.matricula) + QStringLiteral("<<"));
  // This runs before the form is built, so the upload carries the state as this call leaves it.
  AcertoMatriculaEmail();
  log::write(QStringLiteral("Enviei: ") + q(m.matricula) + QStringLiteral(" / ") + q(m.email));
  // The local pointer keeps the call alive while the coroutine is suspended on the bare pointer.
  const HttpCallPtr call = web::post(QUrl(AccountURL), progress::uploadForm(m, web::accountToken()));
  co_await untilDone(call.get());
  log::write(QStringLiteral("##### esperando retorno ######"));
  if (web::postFailed(*call)) {
    ShowMsg(web::accessError(*call));
  } else {
    const std::string body = call->body().toStdString();
    log::write(QStringLiteral("--- RELATORIO ENVIADO! Recebido >> - ") + web::bodyForLog(*call) + QStringLiteral(" Tam=") +
               QString::number(web::bodyLength(*call)));
    log::write(QStringLiteral("--->") + QString::fromStdString(progress::confirmationPart(body)));
    // A completed request is not enough: the body itself must confirm the save, or the user gets
    // an error message.
    if (progress::saveConfirmed(body)) {
      log::write(QStringLiteral("<facets>Relatorio Salvo OK!"));
      ShowMsg(tr("Your progress is saved at school ✓"));
    } else {
      log::write(QStringLiteral("<facets>ERRO"));
      ShowMsg(QStringLiteral("Error on save data"));
    }
  }
  log::write(QStringLiteral("--------- FIM SAVE ----------"));
  // A scene name under two characters means staying on this screen: "" ends here, "menu" goes on.
  // A failed upload reaches this point too and still changes the screen.
  if (text::length(scene.toStdString()) < 2) co_return;
  // A message is read before the screen changes.
  co_await messageClosed();
  loadScreen(scene);
}

Task FunctionsClass::LoadDataFromUser([[maybe_unused]] OneAtATime::Hold running) {
  DataModel& m = appState();
  // Stays false after a failed request, a bad answer, an empty array or an answer without a
  // record; it picks the ending below.
  bool restored = false;
  AcertoMatriculaEmail();
  log::write(QStringLiteral("<facets>Fazendo POST ->") + q(m.matricula));
  const HttpCallPtr call = web::post(QUrl(AccountURL_Load), progress::downloadForm(m, web::accountToken()));
  co_await untilDone(call.get());
  log::write(QStringLiteral("RECEBI DO POST: ") + web::bodyForLog(*call));
  log::write(QStringLiteral("ERRO DO POST: ") + call->error());
  if (web::postFailed(*call)) {
    ShowMsg(web::accessError(*call));
  } else {
    log::write(QStringLiteral("--- RELATORIO RECEBIDO! >> - ") + web::bodyForLog(*call) + QStringLiteral(" Tam=") +
               QString::number(web::bodyLength(*call)));
    // With exceptions off, malformed text gives a discarded value, which is no array and so takes
    // the refusal path.
    nlohmann::json answer = nlohmann::json::parse(call->body().constData(), call->body().constData() + call->body().size(),
                                                  nullptr, false);
    std::string why;
    std::optional<progress::Record> record;
    if (!answer.is_array()) {
      why = "the answer is not a JSON array";
    } else {
      // ServerArray takes any array, even one whose record is refused just below.
      ServerArray = answer;
      log::write(QStringLiteral("<facets>Relatorio RECUPERADO: ") + log::excerpt(answer.dump()));
      // A body of length 4, such as [{}], is not read as a record: `record` and `why` both stay
      // empty and the "no data" branch runs.
      if (!answer.empty() && web::bodyLength(*call) != 4) record = progress::readRecord(answer[0], &why);
    }
    if (!why.empty()) {
      // Nothing of a bad answer reaches the app state.
      log::write(QStringLiteral("<facets>progress not restored: ") + QString::fromStdString(why));
      ShowMsg(web::kAccessError);
    } else if (answer.empty()) {
      // An empty array changes nothing.
    } else if (!record) {
      log::write(QStringLiteral("<facets>Não foram encontrados dados deste user no e-drill"));
    } else {
      // Labels pair with the identity entries by position, so both need the same order and the
      // identity may hold at most five.
      static const char* const kLabels[] = {"<facets>ID:", "<facets>data:", "<facets>app_id:", "<facets>cod_aluno:",
                                            "<facets>email:"};
      for (std::size_t k = 0; k < record->identity.size(); ++k)
        log::write(QString::fromLatin1(kLabels[k]) + QString::fromStdString(record->identity[k].second));
      progress::apply(*record, m);
      // Logged after apply, so mv_feitas is the restored count.
      log::write(QStringLiteral("<facets>>>>>>> RECEBI COMPLETUDE: ") + QString::number(m.mv_feitas) +
                 QStringLiteral(" / ") + QString::fromStdString(record->mvTotalText));
      restored = true;
    }
  }
  // A message is read before the menu replaces this screen.
  co_await messageClosed();
  // Without restored progress the coroutine ends after this Save and never reaches the loadScreen
  // below.
  if (!restored) {
    Save(QStringLiteral("menu"));
    co_return;
  }
  // Back only once it is kept on this device; a failed save says so instead.
  if (Save(QString())) ShowMsg(tr("Your progress from school is back ✓"));
  // Waits a second time, since the save's outcome brings its own message; the menu then opens
  // whatever Save returned.
  co_await messageClosed();
  loadScreen(QStringLiteral("menu"));
}

}  // namespace facets

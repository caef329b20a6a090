/*
 * Moves the student's progress between the shared app state and a profile file, runs the activity
 * timer and drives the message box. Save and Load settle the identifier first and go to the disk
 * only once it yields a file path. While StartCount is set, afterUpdate advances the timer each
 * frame, and toBackground books the running time before it saves. A failed write opens the message
 * box, and the next screen then waits until it is closed.
 */
#include "core/functions_class.h"

#include <QDir>
#include <cmath>

#include "core/profile_store.h"
#include "core/web_client.h"
#include "core/pure/booking.h"
#include "core/pure/data_model.h"
#include "core/pure/player_data.h"
#include "core/pure/profile_identity.h"
#include "core/pure/profile_listing.h"
#include "core/pure/resample.h"
#include "platform/background.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace facets {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const Text& t) { return q(text::orEmpty(t)); }


}  // namespace

FunctionsClass::FunctionsClass(QObject* parent)
    : Behaviour(parent),
      AccountURL(web::serviceUrl(web::kSaveDataPath).toString()),
      AccountURL_Load(web::serviceUrl(web::kLoadUserPath).toString()) {}

std::string FunctionsClass::currentIdentifier() { return identity::forLoad(appState()); }

bool FunctionsClass::Save(const QString& scene) {
  DataModel& m = appState();
  log::write(QStringLiteral("<facets>TENHO EMAIL: ") + q(m.email));
  // The identifier of this object's last Load stands in for a profile that
  // stores no identity of its own. Without either nothing is written: no
  // file of an empty identifier (or of "NULL") that every child without one
  // would share.
  std::string id = identity::forSave(m);
  if (id.empty() && identity::namesStudent(meu_id)) id = *meu_id;
  // Remembered before the write, so a later Save of this object can fall back on it even if this
  // write fails.
  if (!id.empty()) meu_id = id;
  const PlayerData record = PlayerData::from(m);
  bool saved = false;
  log::write(QStringLiteral("<facets>SAVE DATa...") + log::excerpt(text::orEmpty(m.PlayerCards_Array)));
  if (id.empty()) {
    log::write(QStringLiteral("<facets>profile not saved: no profile chosen"));
  } else if (const auto path = profile_store::fileFor(services().dataDir, id); !path) {
    log::write(QStringLiteral("<facets>profile not saved: \"%1\" is not a file name").arg(q(id)));
  } else if (QString why; !profile_store::write(*path, record, &why)) {
    log::write(QStringLiteral("<facets>profile not saved: %1: %2").arg(*path, why));
    // Only a failed write is shown to the student; the two cases above are just logged. The box
    // opened here is what delays the scene below.
    ShowNotSaved();
  } else {
    saved = true;
  }
  log::write(QStringLiteral("<facets>====================================="));
  if (scene.isEmpty()) return saved;
  // The child reads why before the screen changes.
  if (popUpBox().shown())
    tasks().start(loadWhenMessageClosed(scene));
  else
    loadScreen(scene);
  return saved;
}

// The scene is taken by value because the coroutine outlives the call to Save, whose reference may
// be gone when the box closes.
Task FunctionsClass::loadWhenMessageClosed(QString scene) {
  co_await messageClosed();
  loadScreen(scene);
}

void FunctionsClass::Load() {
  DataModel& m = appState();
  const std::string id = identity::forLoad(m);
  // Set before the checks, so it changes even when no file is read; Save tests it with
  // namesStudent before using it.
  meu_id = id;
  const auto file = profile_store::fileFor(services().dataDir, id);
  log::write(QStringLiteral("<facets>LOAD no FILE: ") + file.value_or(q(id)));
  // Save never writes these: such a file (left by an older version) is
  // shared by children without an identity.
  if (id.empty() || id == "NULL") {
    log::write(QStringLiteral("<facets>profile not read: no profile chosen"));
    return;
  }
  if (!file) {
    log::write(QStringLiteral("<facets>profile not read: \"%1\" is not a file name").arg(q(id)));
    return;
  }
  const QString& path = *file;
  // Read into a local record and copied only on Ok, so a failed read leaves the student's data and
  // logado in the app state as they were.
  PlayerData record;
  QString why;
  switch (profile_store::read(path, record, &why)) {
    case profile_store::ReadResult::Missing: return;
    case profile_store::ReadResult::Unreadable:
      log::write(QStringLiteral("<facets>profile not read: %1: %2").arg(path, why));
      return;
    case profile_store::ReadResult::Ok: break;
  }
  record.copyTo(m);
  m.logado = true;
  log::write(QStringLiteral("<facets>PEGUEI OS DADOS: ") + q(m.matricula));
  log::write(log::excerpt(text::orEmpty(m.PlayerCards_Array)));
}

void FunctionsClass::GetUsers() {
  DataModel& m = appState();
  log::write(QStringLiteral("<facets>ENTREI NO GET USERS..."));
  const QDir dir(services().dataDir);
  // Letter case counts: "userinfo_a.DAT" would open as another file.
  const QStringList names =
      dir.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Unsorted);
  for (const QString& name : names) {
    const ListingEntry e = examineProfileFileName(name.toStdString(), m.projectName);
    if (e.kind == ListingEntry::Skip) continue;
    meuArquivo = e.rest;
    if (e.kind == ListingEntry::Invalid) {
      log::write(QStringLiteral("<facets> Arquivo INVALIDO!!!"));
      continue;
    }
    log::write(QStringLiteral("<facets> Arquivo OK!"));
    splitString = e.id;
    // A full list does not end the loop, so each further valid profile is still named in the log.
    // With 3 slots, i stands at 3 after three profiles and a fourth is only logged.
    if (i >= int(m.users.size())) {
      log::write(QStringLiteral("<facets>profile list full, \"%1\" not listed").arg(q(e.id)));
      continue;
    }
    m.users[std::size_t(i)] = e.id;
    ++i;
  }
}

void FunctionsClass::LimpaDados() { appState().reset(); }

void FunctionsClass::AcertoMatriculaEmail() {
  DataModel& m = appState();
  if (text::length(m.matricula) == 0) {
    m.matricula = "NULL";
    log::write(QStringLiteral("Editei a matricula: ") + q(m.matricula));
  }
  if (text::length(m.email) == 0) {
    m.email = "NULL";
    log::write(QStringLiteral("Editei o email: ") + q(m.email));
  }
}

// Starting clears myTimer, but stopping leaves both readings in place, so they can still be used
// afterwards. Being a toggle, a second call restarts the count from 0 instead of keeping it
// stopped.
void FunctionsClass::ChangeTimer() {
  if (StartCount) {
    StartCount = false;
  } else {
    myTimer = 0;
    StartCount = true;
  }
}

// The pointers are kept, not the values: both targets must outlive their use here or be replaced
// with null.
void FunctionsClass::keepRunningTimeIn(std::int32_t* counter, std::int32_t* doneCount) {
  runningCounter_ = counter;
  runningDoneCount_ = doneCount;
}

void FunctionsClass::toBackground() {
  if (StartCount && runningCounter_ && runningDoneCount_) {
    // A reading of 0 books nothing: a counter still at 0 would count the
    // part as done once more when it is left.
    if (const auto seconds = std::int32_t(std::nearbyint(myTimer)); seconds > 0) {
      bookAdd(*runningCounter_, *runningDoneCount_, seconds);
      // Rounding up leaves a negative rest that evens out later: 12.6 books 13 and leaves -0.4, so
      // 20 seconds later 19.6 reads as 20, and 33 are booked for 32.6 run.
      myTimer -= float(seconds);
      // Cleared at once, so a booking made before the next frame does not add the same seconds
      // again.
      MeuTimer = 0;
    }
  }
  if (hasProfile()) Save(QString());
}

void FunctionsClass::afterUpdate(float dt) {
  if (!StartCount) return;
  // The reading comes from the exact running total, so rounding does not pile up over the frames:
  // 2.5 reads as 2 and 3.5 as 4.
  myTimer += dt;
  // Round half to even (the default floating-point rounding mode).
  MeuTimer = std::int32_t(std::nearbyint(myTimer));
}

Picture FunctionsClass::ResampleAndCrop(const Picture& source, int targetWidth, int targetHeight) {
  ResampleOptions options;
  options.cores = background::usableCores();
  return resampleAndCrop(source, targetWidth, targetHeight, options);
}

void FunctionsClass::ShowMsg(const QString& msg) {
  log::write(QStringLiteral("MESSAGE: ") + msg);
  Node box = popUpBox();
  box.show();
  // The text is found by its position among the box's children, so reordering them in the layout
  // breaks this.
  box.child(5).setText(msg);
}

void FunctionsClass::ShowNotSaved() { ShowMsg(language::translate("FunctionsClass", kNotSavedMessage)); }

// Hiding the box, by either button, also lets a waiting loadWhenMessageClosed go on to its scene.
void FunctionsClass::Ok_msgClick() { popUpBox().hide(); }
void FunctionsClass::Ok_cancelClick() { popUpBox().hide(); }

}  // namespace facets

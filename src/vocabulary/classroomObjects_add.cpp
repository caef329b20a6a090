// The add form of the item board: the picked picture stored as a square
// JPEG, the word, and OK writing the saved items text.
#include <QFile>
#include <QPointer>

#include "core/data_files.h"
#include "core/functions_class.h"
#include "core/pictures.h"
#include "core/pure/data_model.h"
#include "core/pure/own_files.h"
#include "core/pure/vocabulary_board.h"
#include "platform/log.h"
#include "platform/picture_store.h"
#include "platform/stage.h"
#include "platform/whole_file.h"
#include "vocabulary/classroomObjects.h"

namespace facets {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kPreviewSize = 320;

}  // namespace

void classroomObjs::ShowForm() {
  if (qtd_fotos >= board::kMaxItems) {
    log::write(QStringLiteral("<facets>board full: %1 items, no more can be added").arg(qtd_fotos));
    return;
  }
  // Without a profile the form asks for one first: nothing is stored.
  set(form_.needsProfile, !FunctionsClass::hasProfile(), &classroomObjs::formChanged);
  set(form_.shown, true, &classroomObjs::formChanged);
  // The form is made the first time it is shown.
  text_form = object(QStringLiteral("text_form"));
  text_record = object(QStringLiteral("text_record"));
}

void classroomObjs::CancelForm() {
  finishRecording();
  set(form_.shown, false, &classroomObjs::formChanged);
}

void classroomObjs::Additem() { OpenCamera(); }

void classroomObjs::OpenCamera() {
  // The answer is dropped when this screen has closed meanwhile.
  QPointer<classroomObjs> self(this);
  services().picker->pick([self](std::optional<PickedPicture> picked) {
    if (self && picked) self->OnImageSelect(picked->path, picked->orientation);
  });
}

void classroomObjs::OnImageSelect(const QString& imgPath, int orientation) {
  pendingRotation_ = rotationForOrientation(orientation);
  CopyFile(imgPath, q(pickedSuffix(imgPath.toStdString())));
}

void classroomObjs::CopyFile(const QString& fileName, const QString& name) {
  const std::string stored = ownFileName(kOwnPicturePrefix) + name.toStdString();
  const std::optional<QString> target = data_files::pathOf(stored);
  if (!target) {
    log::write(QStringLiteral("<facets>picked picture refused: \"%1\" is not a file name").arg(q(stored)));
    set(form_.failed, true, &classroomObjs::formChanged);  // the form says so
    return;
  }
  // Decoded, resampled, encoded and written away from the main thread; the
  // form is busy meanwhile and OK waits for it.
  storing_ = background::run<Stored>([source = fileName, target = *target] {
    Stored out;
    const std::optional<QByteArray> jpeg = pictures::squareJpeg(source, kStoredSize, kStoredQuality, &out.why);
    if (!jpeg) return out;
    if (!whole_file::write(target, *jpeg, &out.why)) {
      out.unwritable = true;
      return out;
    }
    out.ok = true;
    QImage picture;
    if (picture.loadFromData(*jpeg, "JPEG"))
      out.preview = picture.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return out;
  });
  set(form_.busy, true, &classroomObjs::formChanged);
  tasks().start(awaitStored(storing_, stored, pendingRotation_));
}

Task classroomObjs::awaitStored(std::shared_ptr<Job<Stored>> job, std::string file, int rotation) {
  co_await untilDone(job.get());
  if (storing_ != job) co_return;  // a later pick replaced it
  storing_.reset();
  set(form_.busy, false, &classroomObjs::formChanged);
  const Stored& out = job->result();
  if (!out.ok) {
    log::write(QStringLiteral("<facets>picked picture not stored: %1").arg(out.why));
    // The picture was fine, the data folder refused it.
    if (out.unwritable && Functions)
      Functions->ShowNotSaved();
    else
      set(form_.failed, true, &classroomObjs::formChanged);
    co_return;
  }
  log::write(QStringLiteral("<facets>picture stored: ") + q(file));
  InitMyFile = file;
  ultima_rotacao = rotation;
  picture_store::drop(preview_);
  preview_ = picture_store::put(out.preview);
  form_.failed = false;
  form_.previewRotation = rotation;
  emit formChanged();
}

void classroomObjs::OkForm() {
  finishRecording();  // a recording still running is the new item's voice
  setLoading(true);
  set(form_.shown, false, &classroomObjs::formChanged);
  InitMyText = text_form.text().toStdString();
  if (storing()) {
    // The back key waits for the item (the loading veil takes it).
    okWaiting_ = true;
    set(loadingHoldsBack_, true, &classroomObjs::loadingChanged);
    tasks().start(okWhenStored());
    return;
  }
  finishOk();
}

void classroomObjs::BackWhileStoring() {
  log::write(QStringLiteral("<facets>back: the new item is stored first"));
  backAfterOk_ = true;
}

Task classroomObjs::okWhenStored() {
  co_await until(*this, [](const classroomObjs& self) { return !self.storing(); });
  finishOk();
}

void classroomObjs::deliverBackAfterOk() {
  if (!backAfterOk_ || okWaiting_ || object(QStringLiteral("popUp_Box")).shown()) return;
  backAfterOk_ = false;
  if (Stage* stage = Stage::instance()) stage->pressBack();
}

Task classroomObjs::reloadWhenMessageClosed() {
  co_await Functions->messageClosed();
  loadScreen(QStringLiteral("classroomObjects"));
}

void classroomObjs::finishOk() {
  okWaiting_ = false;
  set(loadingHoldsBack_, false, &classroomObjs::loadingChanged);
  if (!FunctionsClass::hasProfile()) {
    log::write(QStringLiteral("<facets>no profile chosen: nothing stored"));
    setLoading(false);
    return;
  }
  if (InitMyFile.empty()) {
    log::write(QStringLiteral("<facets>no picture picked: nothing stored"));
    setLoading(false);
    return;
  }
  if (qtd_fotos >= board::kMaxItems) {
    log::write(QStringLiteral("<facets>board full: %1 items, the new one is not stored").arg(qtd_fotos));
    setLoading(false);
    return;
  }
  if (text::length(appState().PlayerCards_Array) > 0 && !appendSavedToWorkingLists()) {
    setLoading(false);
    return;
  }
  ID.push_back(std::to_string(id));
  Tipo.push_back("1");
  Name.push_back(InitMyFile);
  Foto.push_back(InitMyFile);
  Text.push_back(InitMyText.value_or(""));
  Audio.push_back(InitMyAudio.value_or(""));
  Rotacao.push_back(std::to_string(ultima_rotacao));

  std::vector<MyClass> records;
  for (std::size_t k = 0; k < ID.size(); ++k)
    records.push_back({std::stoi(ID[k]), Tipo[k], Foto[k], Text[k], Audio[k], Rotacao[k]});
  appState().PlayerCards_Array = JsonHelper::ToJson(records, true);
  const bool saved = !Functions || Functions->Save(QString());
  LimpaImagens();
  ReloadImages();
  for (auto* list : {&ID, &Tipo, &Foto, &Text, &Audio, &Rotacao}) list->clear();
  appState().id_item = qtd_fotos;  // the reloaded board opens at the new item's page
  if (backAfterOk_) return;  // the back key leaves instead, once the message is read
  if (saved)
    loadScreen(QStringLiteral("classroomObjects"));
  else
    tasks().start(reloadWhenMessageClosed());
}

// The stored items of every card, in order, as items of the student's own.
// A text that cannot be read is kept in a backup file before it is
// replaced; false when even that fails, and nothing may be replaced.
bool classroomObjs::appendSavedToWorkingLists() {
  std::string why;
  const auto records = JsonHelper::FromJson(*appState().PlayerCards_Array, &why);
  if (!records) return backupSavedItems(why);
  for (const MyClass& r : *records) {
    ID.push_back(std::to_string(r.id));
    Tipo.push_back("1");
    Name.push_back(r.imagem);
    Foto.push_back(r.imagem);
    Text.push_back(r.texto);
    Audio.push_back(r.audio);
    Rotacao.push_back(r.rotacao);
  }
  return true;
}

bool classroomObjs::backupSavedItems(const std::string& why) {
  const QString date = services().clock->today().toString(QStringLiteral("yyyyMMdd"));
  QString name = QStringLiteral("savedItems_backup_%1.json").arg(date);
  for (int n = 2; QFile::exists(services().dataDir + QLatin1Char('/') + name); ++n)
    name = QStringLiteral("savedItems_backup_%1_%2.json").arg(date).arg(n);
  const QString path = services().dataDir + QLatin1Char('/') + name;
  QString error;
  if (!whole_file::write(path, QByteArrayView(*appState().PlayerCards_Array), &error)) {
    log::write(QStringLiteral("<facets>saved items unreadable (%1) and not backed up (%2): the new item is not stored")
                   .arg(q(why), error));
    if (Functions) Functions->ShowNotSaved();
    return false;
  }
  log::write(QStringLiteral("<facets>saved items unreadable (%1): kept in %2").arg(q(why), name));
  return true;
}

}  // namespace facets

// The student's own photo on the lesson screen: picked from the gallery,
// copied byte for byte into the data folder, shown upright and restored
// whenever the screen opens. Decoding and copying run away from the main
// thread; a pick that cannot be used changes nothing.
#include <QDir>
#include <QFile>
#include <QPointer>

#include "core/data_files.h"
#include "core/functions_class.h"
#include "core/pictures.h"
#include "core/pure/data_model.h"
#include "platform/log.h"
#include "platform/picture_store.h"
#include "platform/services.h"
#include "platform/whole_file.h"
#include "window/pure/own_photo.h"
#include "window/windowtotheworld.h"

namespace facets {
namespace {

constexpr int kPhotoSize = 600;

}  // namespace

void windowtotheworld::AddPhoto() { OpenCamera(); }

void windowtotheworld::OpenCamera() {
  // One pick at a time: its answer is handled once, and never after the
  // screen has closed.
  if (picking_ || photoBusy()) {
    log::write(QStringLiteral("<facets>the gallery is already open"));
    return;
  }
  picking_ = true;
  QPointer<windowtotheworld> self(this);
  services().picker->pick([self](std::optional<PickedPicture> picked) {
    if (!self) return;
    self->picking_ = false;
    if (picked) self->OnImageSelect(picked->path, picked->orientation);
  });
}

void windowtotheworld::OnImageSelect(const QString& imgPath, int orientation) {
  // The file is first checked to be a picture, by its header; only then
  // does anything change.
  pickJob_ = background::run<Checked>([imgPath] {
    Checked out;
    const std::optional<pictures::Header> header = pictures::header(imgPath, &out.why);
    if (!header) return out;
    out.ok = true;
    out.format = QString::fromLatin1(header->format);
    return out;
  });
  tasks().start(awaitPick(imgPath, orientation));
}

Task windowtotheworld::awaitPick(QString imgPath, int orientation) {
  const auto job = pickJob_;
  co_await untilDone(job.get());
  pickJob_.reset();
  const Checked& checked = job->result();
  if (!checked.ok) {
    setPhotoNote(QStringLiteral("Não é uma imagem: ") + QFileInfo(imgPath).fileName());
    log::write(QStringLiteral("<facets>picked photo refused: %1: %2").arg(imgPath, checked.why));
    co_return;
  }
  const own_photo::Orientation row = own_photo::orientation(orientation);
  const int rotationBefore = ultima_rotacao;
  const int savedBefore = appState().ultima_rotacao;
  // 1.
  setPhotoNote(QStringLiteral("Peguei imagem...>>") + QLatin1String(row.name) + QStringLiteral(" - ") +
               QLatin1String(own_photo::orientation(1).name));
  // 2. Undo the rotation shown so far; 3. apply the picked one.
  MyPhoto.setRotation(MyPhoto.rotation() - ultima_rotacao);
  MyPhoto.setRotation(MyPhoto.rotation() + row.rotation);
  ultima_rotacao = row.rotation;
  setPhotoNote(photoNote_ + QLatin1String(row.text));
  // 4.
  const std::string extension = own_photo::extension(imgPath.toStdString(), checked.format.toStdString());
  // 5.
  appState().ultima_rotacao = ultima_rotacao;
  // 6.
  undo_ = {rotationBefore, savedBefore};
  CopyFile(imgPath, QString::fromStdString(extension));
}

void windowtotheworld::CopyFile(const QString& fileName, const QString& name) {
  log::write(services().dataDir);
  const QDate today = services().clock->today();
  const std::string stored =
      own_photo::baseName(today.year(), today.month(), today.day(),
                          services().random->range(own_photo::kRandomLow, own_photo::kRandomHigh)) +
      name.toStdString();
  const std::optional<QString> target = data_files::pathOf(stored);
  if (!target) {
    photoNotStored(QStringLiteral("\"%1\" is not a file name").arg(QString::fromStdString(stored)));
    return;
  }
  // A copy the screen closes before it refers to is removed.
  data_files::PendingFile pending;
  copyJob_ = background::run<Copied>([source = fileName, target = *target, slot = pending.slot()] {
    Copied out;
    if (QFile in(source); !in.open(QIODevice::ReadOnly)) {
      out.why = in.errorString();
      return out;
    }
    if (QFileInfo::exists(target)) {  // never over an existing file
      out.why = QStringLiteral("%1 exists already").arg(target);
      return out;
    }
    out.ok = whole_file::copy(source, target, &out.why);
    out.unwritable = !out.ok;
    if (out.ok) slot->written(target);
    return out;
  });
  tasks().start(awaitCopy(copyJob_, stored, std::move(pending)));
}

void windowtotheworld::photoNotStored(const QString& why) {
  // The photo stays as it was: its rotation is put back.
  log::write(QStringLiteral("<facets>photo not stored: ") + why);
  setPhotoNote(photoNote_ + QStringLiteral(" \n não consegui guardar a foto"));
  MyPhoto.setRotation(MyPhoto.rotation() - ultima_rotacao + undo_.rotation);
  ultima_rotacao = undo_.rotation;
  appState().ultima_rotacao = undo_.saved;
}

Task windowtotheworld::awaitCopy(std::shared_ptr<Job<Copied>> job, std::string name, data_files::PendingFile pending) {
  co_await untilDone(job.get());
  copyJob_.reset();
  if (!job->result().ok) {
    photoNotStored(job->result().why);
    if (job->result().unwritable && Functions) Functions->ShowNotSaved();
    co_return;
  }
  pending.keep();
  setShown(QStringLiteral("MyPhoto"), true);
  appState().my_photo = name;
  if (Functions) Functions->Save(QString());
  showIMG();
}

void windowtotheworld::restorePhoto() {
  const int rotation = appState().ultima_rotacao;
  setPhotoNote(QStringLiteral("Inicio: ") + QString::number(rotation));
  MyPhoto.setRotation(MyPhoto.rotation() + rotation);
  showIMG();
}

void windowtotheworld::showIMG() {
  log::write(QStringLiteral("<facets>Show image..."));
  const std::optional<QString> path = data_files::pathOf(appState().my_photo.value_or(""));
  if (!path) {
    log::write(QStringLiteral("<facets>photo not shown: \"%1\" is not a file name")
                   .arg(QString::fromStdString(appState().my_photo.value_or(""))));
    return;
  }
  photoJob_ = background::run<Shown>([path = *path] {
    Shown out;
    if (!QFile::exists(path)) {
      out.why = QStringLiteral("no file ") + path;
      return out;
    }
    out.exists = true;
    out.picture = pictures::loadSquare(path, kPhotoSize, &out.why);
    return out;
  });
  tasks().start(awaitPhoto(photoJob_));
}

Task windowtotheworld::awaitPhoto(std::shared_ptr<Job<Shown>> job) {
  co_await untilDone(job.get());
  if (photoJob_ == job) photoJob_.reset();
  const Shown& shown = job->result();
  if (shown.exists) log::write(QStringLiteral("<facets>FILE EXISTS!"));
  if (!shown.picture) {
    // MyPhoto keeps what it showed, or stays hidden.
    log::write(QStringLiteral("<facets>photo not shown: ") + shown.why);
    co_return;
  }
  picture_store::drop(MySprite);
  MySprite = picture_store::put(*shown.picture);
  emit photoChanged();
  setShown(QStringLiteral("MyPhoto"), true);
}

}  // namespace facets

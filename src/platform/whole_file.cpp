#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace facets::whole_file {
namespace {

constexpr qint64 kCopyBlock = qint64(1) << 20;

// Unbuffered, so that every write reports what reached the file: a buffered
// device accepts bytes it fails to flush later, and its commit then renames
// a short file over the old one.
bool open(QSaveFile& file, QString* why) {
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
  if (why) *why = file.errorString();
  return false;
}

bool put(QSaveFile& file, QByteArrayView bytes, QString* why) {
  while (!bytes.isEmpty()) {
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written <= 0) {
      if (why) *why = file.errorString();
      file.cancelWriting();
      return false;
    }
    bytes = bytes.sliced(written);
  }
  return true;
}

// The system may keep a full disk to itself until the data is synced; the
// commit's own sync ignores what it says.
bool synced(QSaveFile& file, QString* why) {
#ifdef Q_OS_UNIX
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
    if (why) *why = qt_error_string(errno);
    file.cancelWriting();
    return false;
  }
#endif
  return true;
}

bool commit(QSaveFile& file, QString* why) {
  if (!synced(file, why)) return false;
  if (file.commit()) return true;
  if (why) *why = file.errorString();
  return false;
}

}  // namespace

bool write(const QString& path, QByteArrayView bytes, QString* why) {
  QSaveFile file(path);
  return open(file, why) && put(file, bytes, why) && commit(file, why);
}

bool copy(const QString& source, const QString& target, QString* why) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    if (why) *why = in.errorString();
    return false;
  }
  if (QFileInfo::exists(target)) {
    if (why) *why = QStringLiteral("%1 exists already").arg(target);
    return false;
  }
  QSaveFile out(target);
  if (!open(out, why)) return false;
  QByteArray block;
  while (!in.atEnd()) {
    block = in.read(kCopyBlock);
    if (block.isEmpty()) {
      if (why) *why = in.errorString();
      out.cancelWriting();
      return false;
    }
    if (!put(out, block, why)) return false;
  }
  return commit(out, why);
}

}  // namespace facets::whole_file

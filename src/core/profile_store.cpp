#include "core/profile_store.h"

#include <QFile>
#include "core/pure/profile_format.h"
#include "platform/whole_file.h"

namespace facets::profile_store {

std::optional<QString> fileFor(const QString& dataDir, const std::string& id) {
  // Wrapped in "userinfo_" and ".dat", a name without separators stays a
  // plain file name of the data folder.
  if (id.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return std::nullopt;
  return dataDir + QStringLiteral("/userinfo_") + QString::fromStdString(id) + QStringLiteral(".dat");
}

bool write(const QString& path, const PlayerData& data, QString* why) {
  const std::string bytes = writeProfile(data);
  if (bytes.size() > kMaxProfileBytes) {
    // It could never be read back: keep the file that is there.
    if (why) *why = QStringLiteral("profile of %1 bytes is too large").arg(bytes.size());
    return false;
  }
  return whole_file::write(path, QByteArrayView(bytes), why);
}

ReadResult read(const QString& path, PlayerData& out, QString* why) {
  QFile file(path);
  if (!file.exists()) return ReadResult::Missing;
  if (!file.open(QIODevice::ReadOnly)) {
    if (why) *why = file.errorString();
    return ReadResult::Unreadable;
  }
  // A stream ends at its end record; bytes an older, longer file left after
  // it are never needed, so no more than the longest stream is read.
  const QByteArray bytes = file.read(qint64(kMaxProfileBytes));
  file.close();
  std::string reason;
  auto record = readProfile(std::string_view(bytes.constData(), std::size_t(bytes.size())), &reason);
  if (!record) {
    if (why) *why = QString::fromStdString(reason);
    return ReadResult::Unreadable;
  }
  out = std::move(*record);
  return ReadResult::Ok;
}

}  // namespace facets::profile_store

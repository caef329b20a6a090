#include "core/data_files.h"

#include <QSaveFile>

#include "core/pure/own_files.h"
#include "platform/services.h"

namespace facets::data_files {

std::optional<QString> pathOf(std::string_view name) {
  if (!isPlainFileName(name)) return std::nullopt;
  return services().dataDir + QLatin1Char('/') + QString::fromUtf8(name.data(), qsizetype(name.size()));
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* why) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (why) *why = file.errorString();
    return false;
  }
  return true;
}

}  // namespace facets::data_files

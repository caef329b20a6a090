/*
 * Builds paths in the data folder and decides who removes a background job's file.
 */
#include "core/data_files.h"

#include <QFile>

#include "core/pure/own_files.h"
#include "platform/services.h"

namespace facets::data_files {

std::optional<QString> pathOf(std::string_view name) {
  if (!isPlainFileName(name)) return std::nullopt;
  return services().dataDir + QLatin1Char('/') + QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void PendingFile::Slot::written(const QString& path) {
  // The lock orders the job against the screen: whichever of written and abandon comes second sees
  // the other's mark and removes the file.
  const std::lock_guard lock(mutex_);
  if (abandoned_)
    QFile::remove(path);
  else
    path_ = path;
}

void PendingFile::Slot::abandon() {
  const std::lock_guard lock(mutex_);
  abandoned_ = true;
  if (!path_.isEmpty()) QFile::remove(path_);
}

}  // namespace facets::data_files

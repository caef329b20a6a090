/*
 * Chooses the path of the SQLite store from the options and the configuration, and makes it
 * absolute so that it no longer depends on the working directory.
 */
#include "database_file.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace facets::service {

QString sqliteFileFor(const ServiceConfig& config, const QString& dbOption, const QString& dataDirOption) {
  if (config.storeKind != StoreKind::Sqlite) return {};
  QString file = dbOption;
  // A given data folder outranks the configured file, which is then ignored.
  if (file.isEmpty() && dataDirOption.isEmpty()) file = config.sqliteFile;
  if (file.isEmpty()) {
    const QString folder = dataDirOption.isEmpty() ? config.configDir : dataDirOption;
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create the folder " + folder.toStdString());
    file = QDir(folder).filePath(QLatin1String(kDatabaseName));
  }
  return QFileInfo(file).absoluteFilePath();
}

}  // namespace facets::service

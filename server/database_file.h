#pragma once
// Where the SQLite store lives, as the service and the administration
// command both find it: --db, else school-service.sqlite in --data-dir,
// else store/sqlite_file, else school-service.sqlite next to the INI file.
#include <QString>

#include "service_config.h"

namespace facets::service {

inline constexpr char kDatabaseName[] = "school-service.sqlite";

// Empty for a store that is no SQLite file. Creates the folder of
// school-service.sqlite when needed; throws std::runtime_error when it cannot.
QString sqliteFileFor(const ServiceConfig& config, const QString& dbOption, const QString& dataDirOption);

}  // namespace facets::service

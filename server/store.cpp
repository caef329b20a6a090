#include "store.h"

#include "service_config.h"
#include "sql_store.h"

namespace facets::service {

std::unique_ptr<Store> openStore(const ServiceConfig& config, const QString& sqliteFile) {
  if (config.storeKind == StoreKind::Postgres)
    return std::make_unique<SqlStore>(postgresDialect(config.postgres));
  return std::make_unique<SqlStore>(sqliteDialect(sqliteFile));
}

}  // namespace facets::service

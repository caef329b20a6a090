#include "store.h"

#include "service_config.h"
#include "sql_store.h"

namespace facets::service {

std::unique_ptr<Store> openStore(const ServiceConfig& config, const QString& sqliteFile) {
  auto store = std::make_unique<SqlStore>(config.storeKind == StoreKind::Postgres ? postgresDialect(config.postgres)
                                                                                 : sqliteDialect(sqliteFile));
  store->keepHistoryDays(config.reportHistoryDays);
  return store;
}

}  // namespace facets::service

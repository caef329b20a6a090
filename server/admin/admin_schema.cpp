// schema: the store's tables brought up to date, as the service does as it
// starts; run it after installing a new version (with a backup made first).
#include "admin.h"

namespace facets::service::admin {
namespace {

void upgradeSchema(Context& ctx, const QStringList&) {
  ctx.store();
  ctx.out << "The store's schema is up to date.\n";
}

}  // namespace

CommandGroup schemaCommands() {
  return {QStringLiteral("schema"),
          QStringLiteral("the store's tables"),
          {
              {QStringLiteral("upgrade"), {}, QStringLiteral("creates the tables or brings them up to date"), 0, 0,
               upgradeSchema},
          }};
}

}  // namespace facets::service::admin

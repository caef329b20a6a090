#include "app/types.h"

#include "accounts/register.h"
#include "core/register.h"
#include "platform/register.h"
#include "shell/register.h"

namespace facets {

void registerAppTypes(QQmlEngine& engine) {
  registerPlatformTypes(engine);
  registerCoreTypes();
  registerShellTypes();
  registerAccountsTypes();
}

}  // namespace facets

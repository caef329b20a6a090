#include "app/types.h"

#include "accounts/register.h"
#include "checkpoints/register.h"
#include "core/register.h"
#include "platform/register.h"
#include "shell/register.h"
#include "vocabulary/register.h"

namespace facets {

void registerAppTypes(QQmlEngine& engine) {
  registerPlatformTypes(engine);
  registerCoreTypes();
  registerShellTypes();
  registerAccountsTypes();
  registerVocabularyTypes();
  registerCheckpointsTypes();
}

}  // namespace facets

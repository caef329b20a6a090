#include "shell/intro.h"

#include "core/functions_class.h"
#include "core/pure/profile_identity.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace facets {

void intro::start() {
  // Whoever leaves for the splash (the menu's back key too) is signed out:
  // the next child starts without them.
  identity::forgetStudent(appState());
  Functions = component<FunctionsClass>();
  if (Functions) Functions->GetUsers();
  tasks().start(splashTask());
  services().analytics->send(QStringLiteral("App launched"));
}

Task intro::splashTask() {
  co_await seconds(2);
  loadScreen(QStringLiteral("select_users"));
}

}  // namespace facets

#include "shell/intro.h"

#include "core/functions_class.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace facets {

void intro::start() {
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

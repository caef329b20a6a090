#include "accounts/register.h"

#include <QQmlEngine>

#include "accounts/login.h"
#include "accounts/login_intro.h"
#include "accounts/selectusers.h"
#include "accounts/settings_screen.h"

namespace facets {

void registerAccountsTypes() {
  static bool once = false;
  if (once) return;
  once = true;
  qmlRegisterType<login>("Facets", 1, 0, "Login");
  qmlRegisterType<login_intro>("Facets", 1, 0, "Login_intro");
  qmlRegisterType<selectusers>("Facets", 1, 0, "SelectUsers");
  qmlRegisterType<Settings>("Facets", 1, 0, "Settings");
}

}  // namespace facets

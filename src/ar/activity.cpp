#include "ar/activity.h"

#include "core/booking.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "platform/log.h"

namespace facets {

void ArActivity::start() {
  grp_intro = object(QStringLiteral("grp_intro"));
  obj1 = object(QStringLiteral("obj1"));
  obj2 = object(QStringLiteral("obj2"));
  btn_next = object(QStringLiteral("btn_next"));
  btn_back = object(QStringLiteral("btn_back"));
  loading = object(QStringLiteral("loading"));
  Functions = component<FunctionsClass>();
  if (Functions) {
    Functions->ChangeTimer();
    Functions->keepRunningTimeIn(&timeCounter(), &appState().ar_feitas);
  }
}

void ArActivity::goNext() {
  obj1.hide();
  obj2.show();
  btn_next.hide();
  btn_back.show();
}

void ArActivity::goBack() {
  log::write(QStringLiteral("<facets>CLICKED"));
  obj1.show();
  obj2.hide();
  btn_next.show();
  btn_back.hide();
}

void ArActivity::ChangeSAVEData(const QString& scene) {
  if (!Functions) {
    log::write(QStringLiteral("<facets>no screen services: %1 opens without booking").arg(scene));
    loadScreen(scene);
    return;
  }
  booking::addRule(*Functions, &timeCounter(), appState().ar_feitas, scene);
}

void ArActivity::GotoMenu() {
  loading.show();
  ChangeSAVEData(QStringLiteral("menu"));
}

void ArActivity::Click_RA_menu() {
  loading.show();
  ChangeSAVEData(QStringLiteral("AR-menu"));
}

void ArActivity::leave(const QString& scene) {
  loading.show();
  loadScreen(scene);
}

void ArActivity::Click_RA1() { leave(QStringLiteral("AR")); }

void ArActivity::clickMonday() { log::write(QStringLiteral("<facets>Click on monday")); }

}  // namespace facets

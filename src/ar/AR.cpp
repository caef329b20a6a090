#include "ar/AR.h"

#include "core/pure/data_model.h"

namespace facets {

void RA::start() {
  ArActivity::start();
  info = object(QStringLiteral("info"));
}

std::int32_t& RA::timeCounter() const { return appState().ar_tempoA; }

void RA::closeIntro() {
  grp_intro.hide();
  obj1.show();
}

void RA::closeInfo() { info.hide(); }

void RA::Click_RA2() { leave(QStringLiteral("AR2")); }

void RA::GotoMenu2() { leave(QStringLiteral("menu")); }

}  // namespace facets

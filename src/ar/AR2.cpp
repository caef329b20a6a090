#include "ar/AR2.h"

#include "core/pure/data_model.h"
#include "platform/log.h"

namespace facets {

void RA2::start() {
  ArActivity::start();
  tasks().start(loadExternalFiles());
}

std::int32_t& RA2::timeCounter() const { return appState().ar_tempoB; }

void RA2::closeIntro() { grp_intro.hide(); }

Task RA2::loadExternalFiles() {
  log::write(QStringLiteral("<facets> Loading external files XML..."));
  co_await seconds(0.2);
  log::write(QStringLiteral("<facets> Fim do Load!"));
}

}  // namespace facets

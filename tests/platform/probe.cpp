/*
 * Calls made on a probe are noted first, and start() and update() then run steps held in statics,
 * so one test drives all probes alike.
 */
#include "platform/probe.h"

#include <QQmlEngine>

namespace facets::testing {

QStringList Probe::notes;
std::function<void(Probe&)> Probe::opening;
std::function<void(Probe&)> Probe::eachUpdate;
int Probe::aliveTasks = 0;

Probe::~Probe() { note(QStringLiteral("destroyed, %1 tasks alive").arg(aliveTasks)); }

void Probe::start() {
  note(QStringLiteral("start"));
  if (opening) opening(*this);
}

void Probe::update(float) {
  note(QStringLiteral("update"));
  // Moved out first, so a step may add to onUpdate; what it adds waits for the next update().
  auto steps = std::move(onUpdate);
  onUpdate.clear();
  for (auto& step : steps) step(*this);
  if (eachUpdate) eachUpdate(*this);
}

void Probe::afterUpdate(float) { note(QStringLiteral("after")); }

void registerProbe() {
  static const int id = qmlRegisterType<Probe>("FacetsTest", 1, 0, "Probe");
  (void)id;
}

}  // namespace facets::testing

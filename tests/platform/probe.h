#pragma once
// A behaviour for the platform's tests: it notes what the stage calls on it,
// as "<name>.<call>", and runs the test's opening steps.
#include <QStringList>
#include <functional>

#include "platform/behaviour.h"

namespace facets::testing {

class Probe : public Behaviour {
  Q_OBJECT
 public:
  using Behaviour::Behaviour;
  ~Probe() override;

  // Every probe's notes, in order; the steps each one runs in start() and
  // in every update().
  static QStringList notes;
  static std::function<void(Probe&)> opening;
  static std::function<void(Probe&)> eachUpdate;
  // Tasks that hold a Probe::Alive alive (their frames not destroyed yet).
  static int aliveTasks;
  struct Alive {
    Alive() { ++aliveTasks; }
    ~Alive() { --aliveTasks; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
  };

  void note(const QString& what) { notes << objectName() + QLatin1Char('.') + what; }

  void start() override;
  void update(float dt) override;
  void afterUpdate(float dt) override;

  // Steps run in update(), once each, after the opening.
  std::vector<std::function<void(Probe&)>> onUpdate;
};

// Registers Probe for layouts (import FacetsTest).
void registerProbe();

}  // namespace facets::testing

#pragma once
// Flying school objects: the first children of the host's SchoolObjs move
// sideways, each at its own speed (ar/pure/flying.h), while SchoolObjs is
// shown. flyingScript moves 14 and shows next_btn once they are set up;
// flyingScript2 moves 17.
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "ar/pure/flying.h"
#include "platform/behaviour.h"

namespace facets {

class FlyingObjects : public facets::Behaviour {
  Q_OBJECT
  QML_ANONYMOUS
 public:
  using Behaviour::Behaviour;

  Node SchoolObjs;
  ar::Flying flying;

  void start() override;
  void update(float dt) override;

 protected:
  virtual int objectCount() const = 0;
  virtual void ready() {}

 private:
  std::vector<Node> objects_;
  std::vector<ar::Vec3> at_;
};

class flyingScript : public facets::FlyingObjects {
  Q_OBJECT
  QML_NAMED_ELEMENT(FlyingScript)
 public:
  using FlyingObjects::FlyingObjects;
  Node next_btn;

 protected:
  int objectCount() const override { return 14; }
  void ready() override;
};

class flyingScript2 : public facets::FlyingObjects {
  Q_OBJECT
  QML_NAMED_ELEMENT(FlyingScript2)
 public:
  using FlyingObjects::FlyingObjects;

 protected:
  int objectCount() const override { return 17; }
};

}  // namespace facets

#pragma once
// The football of Monday's scene: Pippa_Moves kicks the ball by animation,
// Colisoes pushes it away whenever the character's capsule touches something.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

// On the character; the kick animation calls KickBall() when the foot meets
// the ball.
class Pippa_Moves : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;
  Node ball;  // the ball's animation controller

  void start() override;
  // "chuta" on the ball for half a second.
  Q_INVOKABLE void KickBall();

 private:
  Task endKick();
};

// On the character: each contact its capsule starts pushes the ball along
// world -z, (0, 0, -50000) as an acceleration for one physics step.
class Colisoes : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;
  Node capsule;  // the character's own collider
  Node pippa;    // and its animation controller
  Node ball;     // the ball's rigid body

  void start() override;
  // What a contact does (the physics calls it through the host's contacts).
  void collided();
};

}  // namespace facets

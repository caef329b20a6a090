#include "ar/football.h"

#include <QVector3D>

#include "platform/log.h"

namespace facets {

void Pippa_Moves::start() { ball = object(QStringLiteral("Ball")); }

void Pippa_Moves::KickBall() {
  log::write(QStringLiteral("CHUTA!!!!!!!!!!!!!!!"));
  ball.setParameter("chuta", 1);
  tasks().start(endKick());
}

Task Pippa_Moves::endKick() {
  co_await seconds(0.5);
  ball.setParameter("chuta", 0);
}

void Colisoes::start() {
  capsule = host();
  pippa = host();
  ball = object(QStringLiteral("Ball"));
  capsule.onContact(this, [this](Node) { collided(); });
}

void Colisoes::collided() {
  log::write(QStringLiteral("Colisões!"));
  ball.push(QVector3D(0, 0, -50000), Node::Push::Acceleration);
}

}  // namespace facets

// Node over Qt Quick 3D Physics bodies: pushes and contact reports, through
// the bodies' QML methods and signals.
#include <QMetaObject>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/signal_relay.h"

namespace facets {
namespace {

constexpr int kMassModeMass = 1;  // DynamicRigidBody.Mass
constexpr const char* kContact = "bodyContact(QAbstractCollisionNode*,QList<QVector3D>,QList<QVector3D>,QList<QVector3D>)";

bool has(const QObject* o, const char* signature) { return o->metaObject()->indexOfMethod(signature) >= 0; }

}  // namespace

void Node::push(const QVector3D& v, Push how) {
  if (!valid()) return;
  if (!has(object_, "applyCentralForce(QVector3D)")) {
    log::write(QStringLiteral("<facets>%1 is not a dynamic body: it cannot be pushed").arg(name()));
    return;
  }
  switch (how) {
    case Push::Force: QMetaObject::invokeMethod(object_, "applyCentralForce", Q_ARG(QVector3D, v)); return;
    case Push::Impulse: QMetaObject::invokeMethod(object_, "applyCentralImpulse", Q_ARG(QVector3D, v)); return;
    case Push::Acceleration: {
      if (object_->property("massMode").toInt() != kMassModeMass)
        log::write(QStringLiteral("<facets>%1: an acceleration needs massMode: DynamicRigidBody.Mass").arg(name()));
      const float mass = object_->property("mass").toFloat();
      QMetaObject::invokeMethod(object_, "applyCentralForce", Q_ARG(QVector3D, v * mass));
      return;
    }
  }
}

void Node::onContact(QObject* owner, std::function<void(Node other)> handler) {
  if (!valid()) return;
  if (object_->metaObject()->indexOfSignal(kContact) < 0) {
    log::write(QStringLiteral("<facets>%1 is not a physics body: it has no contacts").arg(name()));
    return;
  }
  object_->setProperty("receiveContactReports", true);
  (void)detail::connectSignalArgs(object_, kContact, owner, [handler = std::move(handler)](void** args) {
    // The first argument is the other body, a QObject of a private class.
    handler(Node(*static_cast<QObject**>(args[0])));
  });
}

}  // namespace facets

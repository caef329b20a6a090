#include "platform/signal_relay.h"

#include <QPointer>

#include "platform/log.h"

namespace facets::detail {
namespace {

// A receiver with one slot that takes any arguments: it is connected by
// index and answers the call itself, so the signal's argument types (often
// private classes of a QML module) need not be known.
class Relay : public QObject {
 public:
  Relay(QObject* sender, QObject* owner, std::function<void(void**)> fn)
      : QObject(sender), owner_(owner), fn_(std::move(fn)) {}

  static int slotIndex() { return QObject::staticMetaObject.methodCount(); }

  int qt_metacall(QMetaObject::Call call, int id, void** args) override {
    id = QObject::qt_metacall(call, id, args);
    if (id < 0) return id;
    if (call == QMetaObject::InvokeMetaMethod && id == 0) {
      if (owner_) fn_(args + 1);
      return -1;
    }
    return id;
  }

 private:
  QPointer<QObject> owner_;
  std::function<void(void**)> fn_;
};

}  // namespace

bool connectSignalArgs(QObject* sender, const char* signature, QObject* owner, std::function<void(void**)> fn) {
  const int index = sender->metaObject()->indexOfSignal(signature);
  if (index < 0) {
    log::write(QStringLiteral("<facets>object %1 has no signal %2").arg(sender->objectName(), QLatin1String(signature)));
    return false;
  }
  auto* relay = new Relay(sender, owner, std::move(fn));
  return bool(QMetaObject::connect(sender, index, relay, Relay::slotIndex(), Qt::DirectConnection));
}

bool connectSignal(QObject* sender, const char* signature, QObject* owner, std::function<void()> fn) {
  return connectSignalArgs(sender, signature, owner, [fn = std::move(fn)](void**) { fn(); });
}

}  // namespace facets::detail

#include "platform/behaviour.h"

#include "platform/stage.h"

#include <QQuickItem>

namespace facets {

Behaviour::Behaviour(QObject* parent) : QObject(parent) {}

Behaviour::~Behaviour() {
  tasks_.clear();
  if (screen_) screen_->remove(this);
}

void Behaviour::classBegin() {
  if (Screen* s = Screen::active()) s->add(this);
}

Node Behaviour::host() const { return Node(qobject_cast<QQuickItem*>(parent())); }

Node Behaviour::object(const QString& name) const {
  if (!screen_) return {};
  Node root = screen_->root();
  return root.name() == name ? root : root.find(name);
}

Node Behaviour::shownObject(const QString& name) const {
  if (!screen_) return {};
  Node root = screen_->root();
  return root.name() == name && root.shown() ? root : root.findShown(name);
}

void Behaviour::loadScreen(const QString& name) {
  if (Stage* stage = Stage::instance()) stage->load(name);
}

}  // namespace facets

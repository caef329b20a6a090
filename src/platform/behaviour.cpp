/*
 * Ties an object made by QML to the screen being built and lets it look up nodes there. The link
 * is made in classBegin(), before QML sets the properties, and undone in the destructor; without a
 * screen or stage, lookups give empty values.
 */
#include "platform/behaviour.h"

#include "platform/stage.h"


namespace facets {

Behaviour::Behaviour(QObject* parent) : QObject(parent) {}

Behaviour::~Behaviour() {
  // The tasks end while the behaviour is still registered with its screen.
  tasks_.clear();
  if (screen_) screen_->remove(this);
}

void Behaviour::classBegin() {
  if (Screen* s = Screen::active()) s->add(this);
}

Node Behaviour::host() const { return Node(parent()); }

SceneView Behaviour::sceneView() const {
  if (SceneView around(host()); around) return around;
  return screen_ ? SceneView::findIn(screen_->root()) : SceneView();
}

Node Behaviour::object(const QString& name) const {
  if (!screen_) return {};
  Node root = screen_->root();
  // find() is asked only when the root itself does not match.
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

QSize Behaviour::screenSize() {
  const Stage* stage = Stage::instance();
  return stage ? stage->screenSize() : QSize();
}

Pointer Behaviour::pointer() {
  const Stage* stage = Stage::instance();
  return stage ? stage->pointer() : Pointer();
}

}  // namespace facets

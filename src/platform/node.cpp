/*
 * Forwards each operation on a handle to the NodeKind chosen for its object at construction, which
 * knows how layout items or 3D nodes store position, rotation and tree links. Text, lists,
 * scrolling and parameters go by property name instead, through property() and setProperty(). Both
 * routes test valid() first; the QPointer turns null when the object dies, so a handle kept too
 * long falls back to neutral values. Creating copies and connecting handlers are the two jobs with
 * an order of steps to keep.
 */
#include "platform/node.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "platform/log.h"
#include "platform/node_kind.h"
#include "platform/scene_3d.h"
#include "platform/signal_relay.h"
#include "platform/template_item.h"

namespace facets {
namespace {

// Depth-first search in child order: a child is tested before its own descendants, and the first
// match ends the search. Each child is searched with its own kind, which lets the walk pass from
// layout items into a 3D scene. With shownOnly a hidden child is skipped together with everything
// below it. The root itself is never a match.
QObject* findIn(const detail::NodeKind& kind, QObject* root, const QString& name, bool shownOnly) {
  for (QObject* c : kind.children(root)) {
    const detail::NodeKind* k = detail::kindOf(c);
    if (!k || (shownOnly && !k->visible(c))) continue;
    if (c->objectName() == name) return c;
    if (QObject* f = findIn(*k, c, name, shownOnly)) return f;
  }
  return nullptr;
}

// A scroll view has its own content size; any other object's size is it.
bool hasContentSize(const QObject* o, const char* property) { return o->metaObject()->indexOfProperty(property) >= 0; }

}  // namespace

Node::Node(QObject* object) : kind_(detail::kindOf(object)) {
  // An object of no known kind is dropped, so a valid handle always has a kind_ to call.
  if (kind_) object_ = object;
}

bool Node::is3D() const { return valid() && kind_->is3D(); }

QString Node::name() const { return valid() ? object_->objectName() : QString(); }
void Node::setName(const QString& n) {
  if (valid()) object_->setObjectName(n);
}

void Node::setActive(bool on) {
  if (valid()) kind_->setVisible(object_, on);
}
bool Node::active() const { return valid() && kind_->visible(object_); }
bool Node::shown() const { return valid() && kind_->shown(object_); }

int Node::childCount() const { return valid() ? int(kind_->children(object_).size()) : 0; }

Node Node::child(int index) const {
  if (!valid()) return {};
  const QList<QObject*> kids = kind_->children(object_);
  return index >= 0 && index < kids.size() ? Node(kids[index]) : Node();
}

Node Node::parent() const { return valid() ? Node(kind_->parent(object_)) : Node(); }

Node Node::findShown(const QString& name) const {
  // The search tests flags only from the children downwards, so the ancestors and the object
  // itself are checked here first.
  return shown() ? Node(findIn(*kind_, object_, name, true)) : Node();
}
Node Node::find(const QString& name) const { return valid() ? Node(findIn(*kind_, object_, name, false)) : Node(); }

QPointF Node::position() const { return valid() ? kind_->planePosition(object_) : QPointF(); }
void Node::setPosition(QPointF p) {
  if (valid()) kind_->setPlanePosition(object_, p);
}
QVector3D Node::position3D() const { return valid() ? kind_->position(object_) : QVector3D(); }
void Node::setPosition3D(const QVector3D& p) {
  if (valid()) kind_->setPosition(object_, p);
}
QPointF Node::screenPosition() const { return valid() ? kind_->screenPosition(object_) : QPointF(); }

double Node::width() const { return valid() ? kind_->size(object_).width() : 0; }
double Node::height() const { return valid() ? kind_->size(object_).height() : 0; }

double Node::scale() const { return valid() ? kind_->uniformScale(object_) : 1; }
void Node::setScale(double s) {
  if (valid()) kind_->setUniformScale(object_, s);
}
QVector3D Node::scale3D() const { return valid() ? kind_->scale(object_) : QVector3D(1, 1, 1); }
void Node::setScale3D(const QVector3D& s) {
  if (valid()) kind_->setScale(object_, s);
}

double Node::rotation() const { return valid() ? kind_->rotationZ(object_) : 0; }
void Node::setRotation(double degreesCcw) {
  if (valid()) kind_->setRotationZ(object_, degreesCcw);
}
QVector3D Node::eulerRotation() const { return valid() ? kind_->eulerRotation(object_) : QVector3D(); }
void Node::setEulerRotation(const QVector3D& degrees) {
  if (valid()) kind_->setEulerRotation(object_, degrees);
}
QQuaternion Node::orientation() const { return valid() ? kind_->orientation(object_) : QQuaternion(); }
void Node::setOrientation(const QQuaternion& q) {
  if (valid()) kind_->setOrientation(object_, q);
}
// The new turn is the right-hand factor, so it is applied before the present orientation, that is,
// about the object's own axes. Swapping the factors would turn it about its parent's axes.
void Node::rotate(const QVector3D& degrees) { setOrientation(orientation() * QQuaternion::fromEulerAngles(degrees)); }

QString Node::text() const { return property("text").toString(); }
void Node::setText(const QString& t) { setProperty("text", t); }
void Node::setImage(const QUrl& source) { setProperty("source", source); }
QUrl Node::image() const { return property("source").toUrl(); }
void Node::setFill(double f) { setProperty("fill", f); }
double Node::fill() const { return property("fill").toDouble(); }
void Node::focus() {
  // The cast gives null for an empty handle and for a 3D node, so both are ignored.
  if (auto* item = qobject_cast<QQuickItem*>(object_.data())) item->forceActiveFocus();
}

void Node::setContentHeight(double h) {
  if (!valid()) return;
  // On an object without a content size this changes its real height, and contentHeight() reads
  // the same one back.
  setProperty(hasContentSize(object_, "contentHeight") ? "contentHeight" : "height", h);
}
double Node::contentHeight() const {
  if (!valid()) return 0;
  return hasContentSize(object_, "contentHeight") ? property("contentHeight").toDouble() : height();
}

void Node::setVerticalScroll(double normalised) {
  if (!valid()) return;
  const double range = std::max(0.0, contentHeight() - height());
  // contentY counts down from the top while the normalised value is 1 there, hence the inversion:
  // content 1000 high in a view of 400 has a range of 600, and 0.25 gives contentY 450. Content
  // that fits has range 0 and stays at 0.
  setProperty("contentY", (1.0 - normalised) * range);
}

double Node::verticalScroll() const {
  if (!valid()) return 0;
  const double range = std::max(0.0, contentHeight() - height());
  // Content that fits counts as scrolled to the top, which also avoids dividing by zero.
  return range <= 0 ? 1.0 : 1.0 - property("contentY").toDouble() / range;
}

void Node::setContentWidth(double w) {
  if (!valid()) return;
  setProperty(hasContentSize(object_, "contentWidth") ? "contentWidth" : "width", w);
}
double Node::contentWidth() const {
  if (!valid()) return 0;
  return hasContentSize(object_, "contentWidth") ? property("contentWidth").toDouble() : width();
}

void Node::setHorizontalScroll(double normalised) {
  if (!valid()) return;
  const double range = std::max(0.0, contentWidth() - width());
  // Not inverted, unlike the vertical case: with a range of 600, 0.25 gives contentX 150.
  setProperty("contentX", normalised * range);
}

double Node::horizontalScroll() const {
  if (!valid()) return 0;
  const double range = std::max(0.0, contentWidth() - width());
  return range <= 0 ? 0.0 : property("contentX").toDouble() / range;
}

QStringList Node::entries() const { return property("entries").toStringList(); }
void Node::clearEntries() { setProperty("entries", QStringList()); }
// The list is read, extended and written back whole, so each call is one property change; adding
// many entries at once is cheaper than one by one.
void Node::addEntries(const QStringList& more) { setProperty("entries", entries() + more); }
int Node::selected() const { return property("selection").toInt(); }
QString Node::selectedText() const {
  const QStringList e = entries();
  const int i = selected();
  // An index outside the list, such as -1 or one left over after the entries were cleared, gives
  // an empty string.
  return i >= 0 && i < e.size() ? e[i] : QString();
}
void Node::select(int index) { setProperty("selection", index); }

bool Node::onSelected(QObject* owner, std::function<void(int)> handler) {
  if (!valid() || object_->property("_facetsSelectionBound").toBool()) return false;
  // The mark sits on the object, not in this handle, so a second Node for the same list sees it
  // too. It is set directly on the QObject because Node::setProperty() refuses undeclared names.
  object_->setProperty("_facetsSelectionBound", true);
  // The handler holds a guarded pointer rather than this Node, which may be a short-lived
  // temporary.
  QPointer<QObject> self = object_;
  return detail::connectSignal(object_, "selectionChanged()", owner, [self, handler] {
    if (self) handler(self->property("selection").toInt());
  });
}

void Node::onClicked(QObject* owner, std::function<void()> handler) {
  if (!valid()) return;
  if (is3D()) detail::scene3D()->onNodeTapped(object_, owner, std::move(handler));
  else (void)detail::connectSignal(object_, "clicked()", owner, std::move(handler));
}

void Node::setParameter(const char* name, int value) { setProperty(name, value); }
int Node::parameter(const char* name) const { return property(name).toInt(); }

QVariant Node::property(const char* name) const { return valid() ? object_->property(name) : QVariant(); }
void Node::setProperty(const char* name, const QVariant& value) {
  if (!valid()) return;
  // QObject::setProperty() would quietly create a dynamic property for an unknown name; the check
  // turns a misspelt name into a log line instead.
  if (object_->metaObject()->indexOfProperty(name) < 0) {
    log::write(QStringLiteral("<facets>%1 has no property %2").arg(this->name(), QLatin1String(name)));
    return;
  }
  object_->setProperty(name, value);
}

Node Node::instantiate(const Node& parent) const {
  auto* tmpl = qobject_cast<TemplateItem*>(object_.data());
  if (!tmpl || !tmpl->delegate()) {
    log::write(QStringLiteral("<facets>%1 is not a template").arg(this->name()));
    return {};
  }
  // An empty `parent` falls back to the item that holds the template.
  QObject* holder = parent.valid() ? parent.object() : tmpl->parentItem();
  // Creation is split in two so that the copy has its parent before completeCreate() finishes its
  // bindings and runs Component.onCompleted. Placing it afterwards would let those run without a
  // parent.
  QObject* obj = tmpl->delegate()->beginCreate(qmlContext(tmpl));
  const detail::NodeKind* kind = detail::kindOf(obj);
  const bool placed = kind && holder && kind->attach(obj, holder);
  // Keeps the JavaScript garbage collector from deleting a copy that C++ still refers to.
  if (placed) QQmlEngine::setObjectOwnership(obj, QQmlEngine::CppOwnership);
  // Every successful beginCreate() needs its completeCreate(), so this runs even for a copy that
  // found no place and is deleted just below.
  if (obj) tmpl->delegate()->completeCreate();
  if (!placed) {
    log::write(QStringLiteral("<facets>no place for a copy of %1").arg(this->name()));
    delete obj;
    return {};
  }
  return Node(obj);
}

Node Node::instantiate(const Node& parent, QPointF position) const {
  Node copy = instantiate(parent);
  // A failed copy is an empty Node, on which the move does nothing.
  copy.setPosition(position);
  return copy;
}

void Node::setParent(const Node& parent) {
  if (!valid() || !parent.valid()) return;
  // The moved object's kind decides whether the new parent suits it; on refusal only a log line is
  // written.
  if (!kind_->adopt(object_, parent.object()))
    log::write(QStringLiteral("<facets>%1 cannot move under %2").arg(name(), parent.name()));
}

void Node::destroy() {
  // Deletion waits for the event loop, so an object may destroy itself from its own handler. Until
  // then this handle stays valid and searches can still find the object.
  if (valid()) object_->deleteLater();
}

}  // namespace facets

#include "platform/node.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/log.h"
#include "platform/template_item.h"

namespace facets {
namespace {

// Calls a std::function when the signal it is connected to fires, for as
// long as its owner lives.
class Relay : public QObject {
  Q_OBJECT
 public:
  Relay(QObject* parent, QObject* owner, std::function<void()> fn)
      : QObject(parent), owner_(owner), fn_(std::move(fn)) {}
 public slots:
  void fire() {
    if (owner_) fn_();
  }

 private:
  QPointer<QObject> owner_;
  std::function<void()> fn_;
};

double screenHeight(const QQuickItem* item) {
  if (QQuickWindow* w = item->window()) return w->height();
  const QQuickItem* root = item;
  while (root->parentItem()) root = root->parentItem();
  return root->height();
}

bool connectSignal(QQuickItem* item, const char* signature, QObject* owner, std::function<void()> fn) {
  const QMetaObject* mo = item->metaObject();
  const int index = mo->indexOfSignal(signature);
  if (index < 0) {
    log::write(QStringLiteral("<facets>object %1 has no signal %2")
                   .arg(item->objectName(), QLatin1String(signature)));
    return false;
  }
  auto* relay = new Relay(item, owner, std::move(fn));
  QObject::connect(item, mo->method(index), relay,
                   relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")));
  return true;
}

QQuickItem* findIn(QQuickItem* root, const QString& name, bool shownOnly) {
  for (QQuickItem* c : root->childItems()) {
    if (shownOnly && !c->isVisible()) continue;
    if (c->objectName() == name) return c;
    if (QQuickItem* f = findIn(c, name, shownOnly)) return f;
  }
  return nullptr;
}

}  // namespace

Node::Node(QQuickItem* item) : item_(item) {}

QString Node::name() const { return valid() ? item_->objectName() : QString(); }
void Node::setName(const QString& n) {
  if (valid()) item_->setObjectName(n);
}

void Node::setActive(bool on) {
  if (valid()) item_->setVisible(on);
}
bool Node::shown() const { return valid() && item_->isVisible(); }

// A scroll view's declared children live in its content item.
static QQuickItem* declaredParent(QQuickItem* item) {
  if (item->inherits("QQuickFlickable"))
    if (auto* content = item->property("contentItem").value<QQuickItem*>()) return content;
  return item;
}

int Node::childCount() const { return valid() ? int(declaredParent(item_)->childItems().size()) : 0; }

Node Node::child(int index) const {
  if (!valid()) return {};
  const auto kids = declaredParent(item_)->childItems();
  if (index < 0 || index >= kids.size()) return {};
  return Node(kids[index]);
}

Node Node::parent() const { return valid() ? Node(item_->parentItem()) : Node(); }

Node Node::findShown(const QString& name) const {
  return valid() && item_->isVisible() ? Node(findIn(item_, name, true)) : Node();
}
Node Node::find(const QString& name) const { return valid() ? Node(findIn(item_, name, false)) : Node(); }

QPointF Node::position() const {
  if (!valid()) return {};
  const QPointF c = item_->mapToScene(QPointF(item_->width() / 2, item_->height() / 2));
  return {c.x(), screenHeight(item_) - c.y()};
}

void Node::setPosition(QPointF p) {
  if (!valid()) return;
  const QPointF scene(p.x(), screenHeight(item_) - p.y());
  QQuickItem* parentItem = item_->parentItem();
  const QPointF local = parentItem ? parentItem->mapFromScene(scene) : scene;
  item_->setPosition(local - QPointF(item_->width() / 2, item_->height() / 2));
}

double Node::width() const { return valid() ? item_->width() : 0; }
double Node::height() const { return valid() ? item_->height() : 0; }

double Node::scale() const { return valid() ? item_->scale() : 1; }
void Node::setScale(double s) {
  if (valid()) item_->setScale(s);
}
double Node::rotation() const { return valid() ? -item_->rotation() : 0; }
void Node::setRotation(double degreesCcw) {
  if (valid()) item_->setRotation(-degreesCcw);
}

QString Node::text() const { return property("text").toString(); }
void Node::setText(const QString& t) { setProperty("text", t); }
void Node::setImage(const QUrl& source) { setProperty("source", source); }
QUrl Node::image() const { return property("source").toUrl(); }
void Node::setFill(double f) { setProperty("fill", f); }
double Node::fill() const { return property("fill").toDouble(); }

// A scroll view has its own content size; any other object's size is it.
static bool hasContentSize(const QQuickItem* item, const char* property) {
  return item->metaObject()->indexOfProperty(property) >= 0;
}

void Node::setContentHeight(double h) {
  if (!valid()) return;
  if (hasContentSize(item_, "contentHeight")) setProperty("contentHeight", h);
  else item_->setHeight(h);
}
double Node::contentHeight() const {
  if (!valid()) return 0;
  return hasContentSize(item_, "contentHeight") ? property("contentHeight").toDouble() : item_->height();
}

void Node::setVerticalScroll(double normalised) {
  if (!valid()) return;
  const double range = std::max(0.0, contentHeight() - item_->height());
  setProperty("contentY", (1.0 - normalised) * range);
}

double Node::verticalScroll() const {
  if (!valid()) return 0;
  const double range = std::max(0.0, contentHeight() - item_->height());
  return range <= 0 ? 1.0 : 1.0 - property("contentY").toDouble() / range;
}

void Node::setContentWidth(double w) {
  if (!valid()) return;
  if (hasContentSize(item_, "contentWidth")) setProperty("contentWidth", w);
  else item_->setWidth(w);
}
double Node::contentWidth() const {
  if (!valid()) return 0;
  return hasContentSize(item_, "contentWidth") ? property("contentWidth").toDouble() : item_->width();
}

void Node::setHorizontalScroll(double normalised) {
  if (!valid()) return;
  const double range = std::max(0.0, contentWidth() - item_->width());
  setProperty("contentX", normalised * range);
}

double Node::horizontalScroll() const {
  if (!valid()) return 0;
  const double range = std::max(0.0, contentWidth() - item_->width());
  return range <= 0 ? 0.0 : property("contentX").toDouble() / range;
}

QStringList Node::entries() const { return property("entries").toStringList(); }
void Node::clearEntries() { setProperty("entries", QStringList()); }
void Node::addEntries(const QStringList& more) { setProperty("entries", entries() + more); }
int Node::selected() const { return property("selection").toInt(); }
QString Node::selectedText() const {
  const QStringList e = entries();
  const int i = selected();
  return i >= 0 && i < e.size() ? e[i] : QString();
}
void Node::select(int index) { setProperty("selection", index); }

bool Node::onSelected(QObject* owner, std::function<void(int)> handler) {
  if (!valid() || item_->property("_facetsSelectionBound").toBool()) return false;
  item_->setProperty("_facetsSelectionBound", true);
  QPointer<QQuickItem> self = item_;
  return connectSignal(item_, "selectionChanged()", owner, [self, handler] {
    if (self) handler(self->property("selection").toInt());
  });
}

void Node::onClicked(QObject* owner, std::function<void()> handler) {
  if (valid()) connectSignal(item_, "clicked()", owner, std::move(handler));
}

void Node::setParameter(const char* name, int value) { setProperty(name, value); }
int Node::parameter(const char* name) const { return property(name).toInt(); }

QVariant Node::property(const char* name) const { return valid() ? item_->property(name) : QVariant(); }
void Node::setProperty(const char* name, const QVariant& value) {
  if (valid()) item_->setProperty(name, value);
}

Node Node::instantiate(const Node& parent, QPointF position) const {
  auto* tmpl = qobject_cast<TemplateItem*>(item_.data());
  if (!tmpl || !tmpl->delegate()) {
    log::write(QStringLiteral("<facets>%1 is not a template").arg(name()));
    return {};
  }
  QQuickItem* newParent = parent.valid() ? parent.item() : tmpl->parentItem();
  QQmlContext* ctx = qmlContext(tmpl);
  QObject* obj = tmpl->delegate()->beginCreate(ctx);
  auto* copy = qobject_cast<QQuickItem*>(obj);
  if (!copy) {
    delete obj;
    return {};
  }
  QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
  copy->setParent(newParent);
  copy->setParentItem(newParent);
  tmpl->delegate()->completeCreate();
  Node n(copy);
  n.setPosition(position);
  return n;
}

void Node::setParent(const Node& parent) {
  if (!valid() || !parent.valid()) return;
  const QPointF world = position();
  item_->setParent(parent.item());
  item_->setParentItem(parent.item());
  setPosition(world);
}

void Node::destroy() {
  if (valid()) item_->deleteLater();
}

}  // namespace facets

#include "node.moc"

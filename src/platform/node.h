#pragma once
// A controller's handle on one object of a screen's layout.
//
// Coordinates are screen pixels with the origin at the bottom-left corner of
// the window and y growing upwards, measured at the object's centre; rotation
// is in degrees, positive counter-clockwise. Node converts to and from Qt
// Quick's top-left, y-down, clockwise convention inside. A default Node refers
// to nothing: every operation on it is a no-op and every query gives a neutral
// value, so a layout that lacks an object never crashes a controller.
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>

class QQuickItem;
class QObject;

namespace facets {

class Node {
 public:
  Node() = default;
  explicit Node(QQuickItem* item);

  bool valid() const { return !item_.isNull(); }
  explicit operator bool() const { return valid(); }
  bool operator==(const Node& o) const { return item_ == o.item_; }

  QString name() const;
  void setName(const QString& name);

  // Visibility: show/hide set the object's own flag; shown() is true when the
  // object and all its ancestors are shown.
  void show() { setActive(true); }
  void hide() { setActive(false); }
  void setActive(bool on);
  bool shown() const;

  // Children in declaration order; copies of templates are appended.
  int childCount() const;
  Node child(int index) const;
  Node parent() const;
  // A shown descendant (at any depth) with this name, or nothing.
  Node findShown(const QString& name) const;
  // Any descendant with this name, shown or not.
  Node find(const QString& name) const;

  // World position (see the convention above); depth is ignored.
  QPointF position() const;
  void setPosition(QPointF p);
  void moveBy(double dx, double dy) { setPosition(position() + QPointF(dx, dy)); }
  double width() const;
  double height() const;

  double scale() const;
  void setScale(double s);
  double rotation() const;
  void setRotation(double degreesCcw);

  QString text() const;
  void setText(const QString& text);
  void setImage(const QUrl& source);
  QUrl image() const;
  void setFill(double fill);
  double fill() const;

  // Scroll views: the height of the content area and the normalised vertical
  // scroll position (1 = top, 0 = bottom).
  void setContentHeight(double h);
  double contentHeight() const;
  void setVerticalScroll(double normalised);
  double verticalScroll() const;
  // The same across: the width of the content area and the normalised
  // horizontal scroll position (0 = start, 1 = end).
  void setContentWidth(double w);
  double contentWidth() const;
  void setHorizontalScroll(double normalised);
  double horizontalScroll() const;

  // Drop-down lists.
  QStringList entries() const;
  void clearEntries();
  void addEntries(const QStringList& entries);
  int selected() const;
  QString selectedText() const;
  void select(int index);  // runs the list's change handler when connected
  // Connects `handler(newIndex)` to selection changes; a second call on the
  // same list replaces nothing and returns false.
  bool onSelected(QObject* owner, std::function<void(int)> handler);

  // Buttons: `handler` runs on each click while `owner` is alive.
  void onClicked(QObject* owner, std::function<void()> handler);

  // Animation parameters and other named properties of the layout object.
  void setParameter(const char* name, int value);
  int parameter(const char* name) const;
  QVariant property(const char* name) const;
  void setProperty(const char* name, const QVariant& value);

  // A new copy of this template (a layout `Template`) placed at `position`,
  // made a child of `parent` (the template's own parent when `parent` is
  // empty). Returns nothing when this object is not a template.
  Node instantiate(const Node& parent, QPointF position) const;
  // Re-parents this object; its world position is kept.
  void setParent(const Node& parent);
  void destroy();

  QQuickItem* item() const { return item_.data(); }

 private:
  QPointer<QQuickItem> item_;
};

}  // namespace facets

#pragma once
// A behaviour's handle on one object of a screen: an item of its layout or a
// node of a 3D scene (the content of a View3D), one handle for both.
//
// 2D objects speak screen pixels with the origin at the bottom-left corner
// of the window and y growing upwards, measured at the object's centre;
// rotation is in degrees, positive counter-clockwise. Node converts to and
// from Qt Quick's top-left, y-down, clockwise convention inside.
//
// 3D nodes speak the scene's units, y up, as Qt Quick 3D does: position3D()
// is the world position, rotations are local Euler angles in degrees
// (eulerRotation, applied about z, then x, then y) or quaternions
// (orientation). The two meet where they overlap: a 2D object's position3D()
// is (x, y, 0), its eulerRotation() (0, 0, rotation()), its scale3D()
// (s, s, 1); a 3D node's position() is the x and y of its position3D(). The
// tree runs through both: a View3D's children are its scene's top nodes,
// whose parent is the View3D, so find() and findShown() search 3D scenes too.
//
//   Node ball = object("Ball");                      // any kind, by name
//   ball.setPosition3D(ball.position3D() + QVector3D(0, 0, -10));
//   pippa.rotate({0, 45, 0});                        // about its own y axis
//   ball.push({0, 0, -50000}, Node::Push::Acceleration);
//   host().onClicked(this, [this] { tapped(); });    // a 2D button or a 3D model
//   host().onContact(this, [](Node other) { ... });  // a body starts touching
//   chess.setParameter("chess_anim", 1);             // an int property for states
//
// A default Node refers to nothing: every operation on it is a no-op and
// every query gives a neutral value, so a layout that lacks an object never
// crashes a behaviour.
#include <QPointF>
#include <QPointer>
#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector3D>
#include <functional>

class QObject;

namespace facets {

namespace detail {
class NodeKind;
}

class Node {
 public:
  Node() = default;
  // A layout item or a 3D scene node; any other object gives an empty Node.
  explicit Node(QObject* object);

  bool valid() const { return !object_.isNull(); }
  explicit operator bool() const { return valid(); }
  bool operator==(const Node& o) const { return object_ == o.object_; }
  // A node of a 3D scene (not a layout item).
  bool is3D() const;

  QString name() const;
  void setName(const QString& name);

  // Visibility: show/hide set the object's own flag (active()); shown() is
  // true when the object and all its ancestors are shown (for a 3D node, its
  // View3D too). Under a hidden parent Qt Quick tells a 2D item's own flag no
  // more: its active() is false there.
  void show() { setActive(true); }
  void hide() { setActive(false); }
  void setActive(bool on);
  bool active() const;
  bool shown() const;

  // Children in declaration order; copies of templates are appended.
  int childCount() const;
  Node child(int index) const;
  Node parent() const;
  // A shown descendant (at any depth) with this name, or nothing.
  Node findShown(const QString& name) const;
  // Any descendant with this name, shown or not.
  Node find(const QString& name) const;

  // World position (see the conventions above).
  QPointF position() const;
  void setPosition(QPointF p);  // keeps a 3D node's z
  void moveBy(double dx, double dy) { setPosition(position() + QPointF(dx, dy)); }
  QVector3D position3D() const;
  void setPosition3D(const QVector3D& p);  // a 2D object ignores z
  // Where the student sees the object's centre: screen pixels, y up (a 3D
  // node through its view's camera).
  QPointF screenPosition() const;
  double width() const;   // 2D only; 0 for a 3D node
  double height() const;

  // Uniform scale; a 3D node's x scale, and setScale sets all three.
  double scale() const;
  void setScale(double s);
  QVector3D scale3D() const;
  void setScale3D(const QVector3D& s);  // a 2D object takes x

  // Rotation about the axis facing the viewer (z), counter-clockwise.
  double rotation() const;
  void setRotation(double degreesCcw);
  QVector3D eulerRotation() const;
  void setEulerRotation(const QVector3D& degrees);
  QQuaternion orientation() const;
  void setOrientation(const QQuaternion& q);
  // Turns by Euler angles in the object's own frame (after its rotation).
  void rotate(const QVector3D& degrees);

  QString text() const;
  void setText(const QString& text);
  void setImage(const QUrl& source);
  QUrl image() const;
  void setFill(double fill);
  double fill() const;
  // Text fields: takes the keyboard focus.
  void focus();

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

  // Buttons: `handler` runs on each click while `owner` is alive. A 3D
  // node is clicked by a tap that hits one of its models (made pickable
  // here), unless a node inside it with click handlers of its own takes it.
  void onClicked(QObject* owner, std::function<void()> handler);

  // Physics bodies (Qt Quick 3D Physics). A push acts through a dynamic
  // body's centre for the next physics step: a force, an impulse, or an
  // acceleration that ignores the mass (the force of the body's own mass:
  // such a body declares `massMode: DynamicRigidBody.Mass`).
  enum class Push { Force, Impulse, Acceleration };
  void push(const QVector3D& v, Push how = Push::Force);
  // Runs `handler(other)` each time this body starts touching another
  // while `owner` lives. It turns this body's contact reports on; bodies it
  // should hear declare `sendContactReports: true`.
  void onContact(QObject* owner, std::function<void(Node other)> handler);

  // Animation parameters (an int property that the layout's states and
  // animations follow, "kick" = 1) and other named properties. Writing a
  // property the object lacks writes a log line.
  void setParameter(const char* name, int value);
  int parameter(const char* name) const;
  QVariant property(const char* name) const;
  void setProperty(const char* name, const QVariant& value);

  // A new copy of this template (a layout `Template`), made a child of
  // `parent` (the template's own parent when `parent` is empty; the scene of
  // the View3D the template stands in, for a copy of 3D nodes), at the place
  // its delegate declares or moved to `position`. Nothing when this object is
  // not a template.
  Node instantiate() const { return instantiate(Node()); }
  Node instantiate(const Node& parent) const;
  Node instantiate(const Node& parent, QPointF position) const;
  // Re-parents this object; its world position (3D: its world transform) is
  // kept. A 3D node moves only into a 3D scene, an item only under items.
  void setParent(const Node& parent);
  void destroy();

  // The object itself, for platform code.
  QObject* object() const { return object_.data(); }

 private:
  QPointer<QObject> object_;
  const detail::NodeKind* kind_ = nullptr;
};

}  // namespace facets

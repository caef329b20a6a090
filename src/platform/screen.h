#pragma once
// One loaded screen: its layout's root object and its behaviours in creation
// order. Destroying a screen ends its tasks first, then its objects.
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <vector>

#include "platform/node.h"

namespace facets {

class Behaviour;

class Screen {
 public:
  Screen(QString name, int position);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const QString& name() const { return name_; }
  int position() const { return position_; }
  Node root() const { return Node(root_.data()); }
  QQuickItem* rootItem() const { return root_.data(); }
  void setRoot(QQuickItem* root) { root_ = root; }

  // The screen whose layout is being created, else the current one.
  static Screen* active();
  static void setBuilding(Screen* s);
  static void setCurrent(Screen* s);

  void add(Behaviour* b);
  void remove(Behaviour* b);
  const std::vector<QPointer<Behaviour>>& behaviours() const { return behaviours_; }

  template <class T>
  T* component() const {
    for (const auto& b : behaviours_)
      if (auto* t = qobject_cast<T*>(b.data())) return t;
    return nullptr;
  }

  void start();
  // Every behaviour's update(dt), then afterUpdate (`timerDt`).
  void update(float dt, float timerDt);
  void toBackground();

  // Ends the screen's tasks and lets go of its behaviours, as destruction
  // would, but hands its layout to the caller instead of destroying it.
  QQuickItem* release();

 private:
  QString name_;
  int position_;
  QPointer<QQuickItem> root_;
  std::vector<QPointer<Behaviour>> behaviours_;
};

}  // namespace facets

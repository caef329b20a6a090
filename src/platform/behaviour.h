#pragma once
// Base of every controller and component placed in a screen's layout.
//
// A behaviour registers with the screen being built when the layout creates
// it. Once the whole layout is complete the stage calls start() (the opening
// steps) on every behaviour in creation order; then each frame update(dt),
// afterUpdate(dt) (the activity timers), and the tasks resume. Its tasks end
// with it.
//
// Its host is the object it is declared in: a layout item or a node of a 3D
// scene (`Model { FlyingScript { } }`); sceneView() reaches the 3D view
// around it (picking, the camera), pointer() the finger or mouse.
#include <QObject>
#include <QSize>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "platform/node.h"
#include "platform/scene_view.h"
#include "platform/stage_input.h"
#include "platform/task.h"

namespace facets {

class Screen;

class Behaviour : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS
 public:
  explicit Behaviour(QObject* parent = nullptr);
  ~Behaviour() override;

  void classBegin() override;
  void componentComplete() override {}

  virtual void start() {}
  virtual void update(float dt) { (void)dt; }
  virtual void afterUpdate(float dt) { (void)dt; }
  // The app went to the background, where the system may end it without
  // another word: keep what must not be lost.
  virtual void toBackground() {}

  // The layout object or 3D node this behaviour is declared in.
  Node host() const;
  // Any object of this behaviour's screen, by name, shown or not.
  Node object(const QString& name) const;
  // A shown object of this behaviour's screen, by name.
  Node shownObject(const QString& name) const;
  Screen* screen() const { return screen_; }
  TaskScope& tasks() { return tasks_; }
  // The 3D view that shows the host, else the first of the screen.
  SceneView sceneView() const;

  // Asks the stage for a screen; it loads at the end of the frame.
  static void loadScreen(const QString& name);
  // The screen size in pixels (the window's); empty without a stage.
  static QSize screenSize();
  // The primary pointer as this frame sees it.
  static Pointer pointer();

  // Another behaviour of the same screen, the first of its type.
  template <class T>
  T* component() const;

 private:
  friend class Screen;
  Screen* screen_ = nullptr;
  TaskScope tasks_;
};

}  // namespace facets

#include "platform/screen.h"

template <class T>
T* facets::Behaviour::component() const {
  return screen_ ? screen_->template component<T>() : nullptr;
}

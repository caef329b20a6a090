#pragma once
// The window's content: the table of screens, the current screen, loading by
// name or position (applied at the end of the frame), the frame order and the
// back key.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/screen.h"
#include "platform/stage_input.h"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace facets {

struct ScreenEntry {
  ScreenEntry(QString name, QUrl layout, QUrl missing = {})
      : name(std::move(name)), layout(std::move(layout)), missing(std::move(missing)) {}
  QString name;
  QUrl layout;
  // Shown instead when the layout's library does not load (scene_3d.h).
  QUrl missing;
};

class Stage : public QObject {
  Q_OBJECT
 public:
  Stage(QQmlEngine& engine, QQuickWindow& window, std::vector<ScreenEntry> table);
  ~Stage() override;

  static Stage* instance();

  // Asks for a screen; the load happens at the end of the current frame.
  // An unknown name or position is logged and ignored.
  void load(const QString& name);
  void load(int position);
  // Applies a pending load at once (start-up, tests).
  void applyPendingLoad();
  // Compiles a screen's layout ahead of its load (kept while the stage
  // lives), so that its first frame does not wait for the compiler.
  void prepare(const QString& name);

  Screen* current() const { return current_.get(); }
  QString currentName() const { return current_ ? current_->name() : QString(); }
  int currentPosition() const { return current_ ? current_->position() : -1; }
  int positionOf(const QString& name) const;
  const std::vector<ScreenEntry>& table() const { return table_; }

  // One frame: behaviours' update, activity timers, due tasks, pending load.
  void frame(double dt);

  // The app is in use (in front, not under a system dialog); while it is
  // not, the activity timers stand still. Active until told otherwise.
  void setActive(bool active) { active_ = active; }
  bool active() const { return active_; }
  // The app went to the background: the current screen keeps what the
  // system, ending the app there, would lose (Behaviour::toBackground).
  void toBackground();

  // Screen size in pixels: the window's logical size.
  QSize screenSize() const;
  QQuickWindow& window() const { return window_; }
  // The window as the student sees it now (its layout brought up to date,
  // as a drawn frame would).
  QImage grab() const;
  QQmlEngine& engine() const { return engine_; }

  // The back key (Escape on desktop) was pressed since the last frame. A
  // key held down is one press, however often the system repeats it.
  // While a box or a form of the screen is open, the key closes that
  // instead: the topmost shown object whose property `closesOnBack` is true
  // has its `closeByBack()` called, and the screen does not see the key.
  bool backPressed() const { return backPressed_; }
  void pressBack();
  // A system window over the screen (the gallery picker's dialog) that the
  // back key closes before anything of the screen, while `owner` lives:
  // `close` is called once, and when it closed something (true) the screen
  // does not see the key. The one added last is closed first.
  void closeFirstOnBack(QObject* owner, std::function<bool()> close);
  // Such windows open now.
  int openOverScreen() const;

  // Taps (pointer presses and releases, touches) that arrive within this
  // many seconds of frame time after a screen is shown are dropped, so that
  // the second tap of a double tap does not reach the new screen. The time
  // counts from the first frame after the load. Default 0.3.
  void setTapGuard(double seconds) { tapGuard_ = seconds; }
  double tapGuard() const { return tapGuard_; }
  bool takesTaps() const { return shownFor_ >= tapGuard_; }

  const Pointer& pointer() const { return pointer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(int position);
  // Destroys the current screen: its tasks, then its layout (see dispose).
  void closeCurrent();
  void dispose(QQuickItem* layout);
  void fitRoot();
  void backKey(const class QKeyEvent& key);
  void trackPointer(const QEvent& event);

  QQmlEngine& engine_;
  QQuickWindow& window_;
  std::vector<ScreenEntry> table_;
  std::unique_ptr<Screen> current_;
  std::optional<int> pending_;
  std::vector<std::unique_ptr<QQmlComponent>> prepared_;
  bool backPressed_ = false;
  std::vector<std::pair<QPointer<QObject>, std::function<bool()>>> overScreen_;
  bool active_ = true;
  double tapGuard_ = 0.3;
  double shownFor_ = 0;     // frame time since the current screen was shown
  bool freshScreen_ = false;  // no frame has run since the load
  bool backHeld_ = false;
  Pointer pointer_;
};

}  // namespace facets

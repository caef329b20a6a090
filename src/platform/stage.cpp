/*
 * Shows one screen at a time in the window and drives it frame by frame. load() only notes a
 * position; the switch happens at the end of frame(), after the screen's update and the due tasks
 * have run, so a screen is not deleted under its own code. The event filter gathers back presses
 * and pointer state between frames, and frame() clears the one-frame flags once the screen has
 * seen them. Back goes first to registered closers, then to the topmost overlay in the layout, and
 * last to the screen as a flag.
 */
#include "platform/stage.h"

#include <QKeyEvent>
#include <algorithm>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/log.h"
#include "platform/scene_3d.h"
#include "platform/scene_view.h"
#include "platform/task.h"

namespace facets {
namespace {
Stage* theStage = nullptr;

// Where an item is drawn among the shown ones: for each level from the
// root, its z and its place among its siblings; a greater key is on top.
using StackKey = std::vector<std::pair<double, int>>;

// Walks the visible tree depth first, with `key` holding the path to the current item. A hidden
// item hides its whole subtree, so the walk stops there.
void collectClosesOnBack(QQuickItem* item, StackKey& key, std::vector<std::pair<StackKey, QQuickItem*>>& found) {
  if (!item->isVisible()) return;
  if (item->property("closesOnBack").toBool()) found.emplace_back(key, item);
  const QList<QQuickItem*> children = item->childItems();
  for (int k = 0; k < children.size(); ++k) {
    key.emplace_back(children[k]->z(), k);
    collectClosesOnBack(children[k], key, found);
    key.pop_back();
  }
}

QQuickItem* topmostClosesOnBack(QQuickItem* root) {
  if (!root) return nullptr;
  StackKey key;
  std::vector<std::pair<StackKey, QQuickItem*>> found;
  collectClosesOnBack(root, key, found);
  if (found.empty()) return nullptr;
  // Keys compare level by level, and a path that merely extends another is greater. So a child at
  // (0,2),(1,0) beats its parent at (0,2), and a sibling with a higher z beats both.
  return std::max_element(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; })
      ->second;
}

// The layout to load for `entry`: its own, once the library it comes with
// is in (loaded the first time one of its screens is asked for).
QUrl layoutOf(const ScreenEntry& entry) {
  if (scene3d::inLibrary(entry.layout) && !scene3d::load()) return entry.missing;
  return entry.layout;
}

}  // namespace

Stage::Stage(QQmlEngine& engine, QQuickWindow& window, std::vector<ScreenEntry> table)
    : engine_(engine), window_(window), table_(std::move(table)) {
  theStage = this;
  window_.installEventFilter(this);
  connect(&window_, &QWindow::widthChanged, this, &Stage::fitRoot);
  connect(&window_, &QWindow::heightChanged, this, &Stage::fitRoot);
}

Stage::~Stage() {
  closeCurrent();
  // Cleared only if it still points here, so a stage created later keeps its place.
  if (theStage == this) theStage = nullptr;
}

Stage* Stage::instance() { return theStage; }

int Stage::positionOf(const QString& name) const {
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (table_[i].name == name) return int(i);
  return -1;
}

void Stage::load(const QString& name) {
  const int p = positionOf(name);
  if (p < 0) {
    log::write(QStringLiteral("<facets>no screen named \"%1\"").arg(name));
    return;
  }
  pending_ = p;
}

void Stage::load(int position) {
  if (position < 0 || position >= int(table_.size())) {
    log::write(QStringLiteral("<facets>no screen at position %1").arg(position));
    return;
  }
  pending_ = position;
}

// Loads the component ahead of time and keeps it alive, so that the later apply() of the same
// address has less to do. An unknown name or a layout already prepared is skipped.
void Stage::prepare(const QString& name) {
  const int p = positionOf(name);
  if (p < 0) return;
  const QUrl layout = layoutOf(table_[std::size_t(p)]);
  if (layout.isEmpty()) return;
  for (const auto& c : prepared_)
    if (c->url() == layout) return;
  prepared_.push_back(std::make_unique<QQmlComponent>(&engine_, layout, QQmlComponent::PreferSynchronous));
}

void Stage::applyPendingLoad() {
  if (!pending_) return;
  const int p = *pending_;
  // Reset before apply(), so that a load() made while the new screen is built or started is kept
  // for the next frame.
  pending_.reset();
  apply(p);
}

void Stage::frame(double dt) {
  // The load itself is not time the student saw the screen.
  if (freshScreen_)
    freshScreen_ = false;
  else
    shownFor_ += dt;
  Scheduler::instance().beginFrame(dt);
  // The second time stands still at 0 while active_ is false; the first goes on.
  if (current_) current_->update(float(dt), active_ ? float(dt) : 0.0f);
  Scheduler::instance().resumeDue();
  applyPendingLoad();
  backPressed_ = false;
  pointer_.pressed = pointer_.released = false;
}

void Stage::toBackground() {
  if (current_) current_->toBackground();
}

QSize Stage::screenSize() const { return window_.size(); }

QImage Stage::grab() const { return window_.grabWindow(); }

// Closes the old screen before building the new one, so two layouts do not exist side by side. If
// the layout fails to load, the screen still becomes current and starts, only without a root item.
void Stage::apply(int position) {
  const ScreenEntry& entry = table_[std::size_t(position)];
  closeCurrent();

  auto screen = std::make_unique<Screen>(entry.name, position);
  Screen::setBuilding(screen.get());
  QQmlComponent component(&engine_, layoutOf(entry));
  // Creation is split in two so that the name, parent and size are set before completeCreate()
  // runs the layout's completion handlers.
  QObject* obj = component.isError() ? nullptr : component.beginCreate(engine_.rootContext());
  auto* root = qobject_cast<QQuickItem*>(obj);
  if (root) {
    if (root->metaObject()->indexOfProperty("screenName") >= 0) root->setProperty("screenName", entry.name);
    root->setParentItem(window_.contentItem());
    root->setSize(QSizeF(window_.width(), window_.height()));
    component.completeCreate();
  } else {
    // Reached with an object when the root is not an item; a creation that was begun must be
    // completed before the object is deleted.
    if (obj) component.completeCreate();
    delete obj;
    log::write(QStringLiteral("<facets>screen \"%1\" failed to load: %2").arg(entry.name, component.errorString()));
  }
  Screen::setBuilding(nullptr);
  if (root) {
    // The stage deletes the layout itself in dispose(), so the QML garbage collector must not.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    screen->setRoot(root);
  }
  current_ = std::move(screen);
  Screen::setCurrent(current_.get());
  shownFor_ = 0;
  freshScreen_ = true;
  fitRoot();
  log::write(QStringLiteral("<facets>screen: %1").arg(entry.name));
  current_->start();
}

void Stage::closeCurrent() {
  if (!current_) return;
  // The layout is taken out first, so that it outlives the screen object and is deleted last.
  QQuickItem* layout = current_->release();
  current_.reset();
  Screen::setCurrent(nullptr);
  dispose(layout);
}

// Qt Quick 3D frees a view's scene (meshes, textures) on the thread that
// deletes the view, while the render thread may still be preparing the frame
// it last synchronised, which holds that scene. So a layout with a 3D view
// first leaves the window, and the window synchronises without it (a grab
// waits for the render thread to do so) before the layout is deleted.
void Stage::dispose(QQuickItem* layout) {
  if (!layout) return;
  const bool hasView3D = SceneView::findIn(Node(layout)).valid();
  layout->setParentItem(nullptr);
  if (hasView3D && window_.isExposed() && window_.isSceneGraphInitialized()) window_.grabWindow();
  delete layout;
}

void Stage::fitRoot() {
  if (!current_) return;
  if (QQuickItem* root = current_->rootItem()) {
    root->setSize(QSizeF(window_.width(), window_.height()));
  }
}

void Stage::closeFirstOnBack(QObject* owner, std::function<bool()> close) {
  overScreen_.emplace_back(owner, std::move(close));
}

int Stage::openOverScreen() const {
  // Entries whose owner has died stay in the list until pressBack() pops them, so they are left
  // out of the count.
  return int(std::count_if(overScreen_.begin(), overScreen_.end(), [](const auto& w) { return !w.first.isNull(); }));
}

void Stage::pressBack() {
  // Newest first. Each entry is removed before its closer runs, so the closer may register another
  // one. A closer that returns false lets the press go on to the next entry.
  while (!overScreen_.empty()) {
    const bool open = !overScreen_.back().first.isNull();
    const std::function<bool()> close = std::move(overScreen_.back().second);
    overScreen_.pop_back();
    if (open && close()) return;
  }
  QQuickItem* root = current_ ? current_->rootItem() : nullptr;
  if (QQuickItem* overlay = topmostClosesOnBack(root)) {
    QMetaObject::invokeMethod(overlay, "closeByBack");
    return;
  }
  // Nothing took the press, so the screen can read it during the next frame(), which clears it at
  // its end.
  backPressed_ = true;
}

bool Stage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Both press and release are consumed, so the layout's items do not see these keys.
      if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape) break;
      backKey(*key);
      event->accept();
      return true;
    }
    case QEvent::FocusOut:
      backHeld_ = false;  // its release goes elsewhere
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      // Shields a new screen from taps meant for the old one. The first frame after a load adds no
      // time: with a guard of 0.5 and frames of 0.25, shownFor_ reads 0, 0.25, 0.5, and taps pass
      // after the third frame.
      if (shownFor_ < tapGuard_) {
        event->accept();
        return true;
      }
      trackPointer(*event);
      break;
    case QEvent::MouseMove:
    case QEvent::TouchCancel:
      trackPointer(*event);
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void Stage::backKey(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return;
  if (key.type() == QEvent::KeyRelease) {
    backHeld_ = false;
    return;
  }
  // Some systems repeat a held key without marking the repeats.
  if (!backHeld_) pressBack();
  backHeld_ = true;
}

void Stage::trackPointer(const QEvent& event) {
  const QEvent::Type type = event.type();
  const bool down = type == QEvent::MouseButtonPress || type == QEvent::TouchBegin;
  const bool up = type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd || type == QEvent::TouchCancel;
  if (!down && !up && type != QEvent::MouseMove && type != QEvent::TouchUpdate) return;
  const auto& e = static_cast<const QPointerEvent&>(event);
  if (e.points().isEmpty()) return;
  // Only the left mouse button counts. Touch events are not single-point events, so they skip this
  // test.
  if ((down || up) && e.isSinglePointEvent() && static_cast<const QSinglePointEvent&>(e).button() != Qt::LeftButton)
    return;
  const QPointF at = e.points().first().position();
  // Flips y to count upward from the bottom edge: in a window 600 high, y 100 becomes 500.
  pointer_.position = QPointF(at.x(), window_.height() - at.y());
  // `pressed` and `released` last until the end of the frame, while `held` lasts until the
  // release. A quick tap inside one frame therefore leaves both flags set for the screen to see.
  if (down) pointer_.pressed = pointer_.held = true;
  if (up) {
    pointer_.released = true;
    pointer_.held = false;
  }
}

}  // namespace facets

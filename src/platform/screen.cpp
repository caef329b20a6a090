/*
 * Passes start, update and background calls on to a screen's behaviours in the order they were
 * added. Two process-wide pointers name the screen being built and the current one; the destructor
 * clears those that point to it. Behaviours and layout are held by guarded pointers, so they may
 * be destroyed elsewhere.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/behaviour.h"

namespace facets {
namespace {
Screen* building = nullptr;
Screen* current = nullptr;
}  // namespace

Screen::Screen(QString name, int position) : name_(std::move(name)), position_(position) {}

Screen::~Screen() {
  // After an earlier release() this deletes nullptr, which does nothing.
  delete release();
  if (current == this) current = nullptr;
  if (building == this) building = nullptr;
}

QQuickItem* Screen::release() {
  // The tasks of all behaviours end before any of them loses its screen_.
  for (auto& b : behaviours_)
    if (b) b->tasks().clear();
  for (auto& b : behaviours_)
    if (b) b->screen_ = nullptr;
  behaviours_.clear();
  QQuickItem* root = root_.data();
  root_.clear();
  return root;
}

Screen* Screen::active() { return building ? building : current; }
void Screen::setBuilding(Screen* s) { building = s; }
void Screen::setCurrent(Screen* s) { current = s; }

void Screen::add(Behaviour* b) {
  b->screen_ = this;
  behaviours_.emplace_back(b);
}

void Screen::remove(Behaviour* b) {
  std::erase_if(behaviours_, [b](const QPointer<Behaviour>& p) { return p.isNull() || p.data() == b; });
}

void Screen::start() {
  // A copy, so that a behaviour may add or remove others meanwhile; those added are not started by
  // this call.
  const auto snapshot = behaviours_;
  for (const auto& b : snapshot)
    if (b) b->start();
}

void Screen::update(float dt, float timerDt) {
  const auto snapshot = behaviours_;
  for (const auto& b : snapshot)
    if (b) b->update(dt);
  // A second pass, so that afterUpdate() runs once all the updates are done.
  for (const auto& b : snapshot)
    if (b) b->afterUpdate(timerDt);
}

void Screen::toBackground() {
  const auto snapshot = behaviours_;
  for (const auto& b : snapshot)
    if (b) b->toBackground();
}

}  // namespace facets

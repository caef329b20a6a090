/*
 * Keeps adopted coroutines and resumes those whose wait is over. A co_await stores its condition
 * in the task's promise, and resumeDue tests it against the clock and frame count that beginFrame
 * advances, so beginFrame comes first in a frame. An adopted handle belongs to the scheduler,
 * which destroys it when the task finishes, its owner ends or reset runs.
 */
#include "platform/task.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace facets {

// Ends the exception here, so the coroutine goes on to its final suspension and is swept as done,
// and the frame continues.
void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::write(QStringLiteral("task ended by an exception: %1").arg(QString::fromUtf8(e.what())));
  } catch (...) {
    log::write(QStringLiteral("task ended by an unknown exception"));
  }
}

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

Scheduler& Scheduler::instance() {
  static Scheduler s;
  return s;
}

void Scheduler::beginFrame(double dt) {
  now_ += dt;
  ++frame_;
}

static bool isDue(const Task::Wait& w, double now, std::uint64_t frame) {
  switch (w.kind) {
    case Task::Wait::None: return true;
    case Task::Wait::Until: return now >= w.until;
    // A wait made in frame 5 is first due in frame 6, so a loop on nextFrame runs once per frame.
    case Task::Wait::Frame: return frame > w.afterFrame;
    case Task::Wait::Predicate: return !w.check || w.check(w.subject, w.test);
  }
  return true;
}

void Scheduler::resumeDue() {
  resuming_ = true;
  // Tasks started while resuming join the end of the list and are checked in
  // this same pass, as their own first wait allows.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    // Copied, and the list indexed afresh each time, because resumed code may start tasks and move
    // the vector's storage.
    Task::Handle h = tasks_[i].handle;
    if (!h || h.done()) continue;
    if (!isDue(h.promise().wait, now_, frame_)) continue;
    // Cleared before resuming, since the task's next co_await writes its new wait here during
    // resume().
    h.promise().wait = {};
    h.resume();
  }
  resuming_ = false;
  std::erase_if(tasks_, [](Entry& e) {
    if (!e.handle) return true;
    if (e.handle.done()) {
      e.handle.destroy();
      return true;
    }
    return false;
  });
}

void Scheduler::reset() {
  for (auto& e : tasks_)
    if (e.handle) e.handle.destroy();
  tasks_.clear();
  now_ = 0;
  frame_ = 0;
}

void Scheduler::adopt(Task::Handle h, const void* owner) {
  if (!h) return;
  // A task that never suspended has already finished when it is started.
  if (h.done()) {
    h.destroy();
    return;
  }
  h.promise().scheduler = this;
  tasks_.push_back({h, owner});
}

void Scheduler::destroyOwned(const void* owner) {
  for (auto& e : tasks_) {
    if (e.owner == owner && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  // Erasing while resumeDue walks the list would shift its indices; it skips the emptied entries
  // and sweeps them at its end.
  if (!resuming_) std::erase_if(tasks_, [](const Entry& e) { return !e.handle; });
}

std::size_t Scheduler::liveCount(const void* owner) const {
  return std::size_t(std::count_if(tasks_.begin(), tasks_.end(), [owner](const Entry& e) {
    return e.owner == owner && e.handle && !e.handle.done();
  }));
}

void TaskScope::start(Task task) { Scheduler::instance().adopt(task.release(), this); }

WaitAwaiter seconds(double s) {
  Task::Wait w;
  w.kind = Task::Wait::Until;
  // seconds(2) called at clock time 1.5 is due from 3.5.
  w.until = Scheduler::instance().now() + s;
  return {w};
}

WaitAwaiter nextFrame() {
  Task::Wait w;
  w.kind = Task::Wait::Frame;
  w.afterFrame = Scheduler::instance().frame();
  return {w};
}

}  // namespace facets

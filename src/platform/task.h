#pragma once
// Resumable tasks: C++20 coroutines stepped once per frame by a Scheduler.
//
//   Task wait(TaskScope&) { co_await seconds(2); ... }
//   scope.start(wait(scope));
//
// A task runs at once up to its first co_await. Every wait is checked in the
// "tasks" phase of a frame, in start order. A task belongs to a TaskScope (a
// screen, a controller or a component); destroying the scope destroys its
// tasks wherever they are suspended.
#include <coroutine>
#include <utility>
#include <cstdint>
#include <type_traits>
#include <memory>
#include <vector>

namespace facets {

class Scheduler;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What a suspended task waits for. Trivially destructible on purpose:
  // awaiters are temporaries of co_await expressions, and GCC 12 has been
  // seen to destroy such temporaries twice.
  struct Wait {
    enum Kind { None, Until, Frame, Predicate } kind = None;
    double until = 0;                        // clock time to resume at (Until)
    std::uint64_t afterFrame = 0;            // resume in a later frame (Frame)
    const void* subject = nullptr;           // resume once check(subject, test) (Predicate)
    void (*test)() = nullptr;                // the typed test, as a plain pointer
    bool (*check)(const void* subject, void (*test)()) = nullptr;  // calls it with its types
  };

  struct promise_type {
    Wait wait;
    Scheduler* scheduler = nullptr;
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// The frame clock and the list of live tasks, in start order.
class Scheduler {
 public:
  static Scheduler& instance();

  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }

  // Advances the clock at the start of a frame.
  void beginFrame(double dt);
  // Resumes every due task, in start order.
  void resumeDue();

  // Back to time zero with no task; tests use it between cases.
  void reset();

  struct Entry {
    Task::Handle handle;
    const void* owner;
  };
  void adopt(Task::Handle h, const void* owner);
  void destroyOwned(const void* owner);
  std::size_t liveCount(const void* owner) const;

 private:
  double now_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<Entry> tasks_;
  bool resuming_ = false;
};

// Owns tasks; its destructor ends them.
class TaskScope {
 public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope() { clear(); }

  void start(Task task);
  void clear() { Scheduler::instance().destroyOwned(this); }
  std::size_t running() const { return Scheduler::instance().liveCount(this); }
};

// --- awaitables -------------------------------------------------------------

struct WaitAwaiter {
  Task::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose clock is at least `s` seconds later.
WaitAwaiter seconds(double s);
// Resumes in the next frame.
WaitAwaiter nextFrame();
// Resumes in the first frame in which `test(subject)` is true. The subject
// must outlive the wait (the behaviour itself, or a local of the task):
//   co_await until(*this, [](const classroomObjs& self) { return !self.storing(); });
template <class T>
WaitAwaiter until(const T& subject, std::type_identity_t<bool (*)(const T&)> test) {
  Task::Wait w;
  w.kind = Task::Wait::Predicate;
  w.subject = &subject;
  w.test = reinterpret_cast<void (*)()>(test);
  w.check = [](const void* s, void (*t)()) { return reinterpret_cast<bool (*)(const T&)>(t)(*static_cast<const T*>(s)); };
  return {w};
}

// Resumes in the first frame in which `thing->done()` is true (a request, a
// background job).
template <class T>
WaitAwaiter untilDone(const T* thing) {
  return until(*thing, [](const T& t) { return t.done(); });
}

}  // namespace facets

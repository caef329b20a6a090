#pragma once
// Work done on a few threads away from the main thread. A job's result is
// picked up on the main thread by a task that waits for it:
//
//   auto job = background::run<QImage>([path] { return decode(path); });
//   co_await untilDone(job.get());
//   use(job->result());
//
// The work must not touch the app state or any layout object: it gets copies
// and returns a value. A job whose last reference is dropped before it
// starts is skipped.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace facets {

template <class R>
class Job {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Only once done().
  const R& result() const { return *result_; }
  // Only once done(), and once: moves the result out.
  R take() { return std::move(*result_); }

  void finish(R value) {
    result_.emplace(std::move(value));
    done_.store(true, std::memory_order_release);
  }

 private:
  std::optional<R> result_;
  std::atomic<bool> done_{false};
};

namespace background {

// The cores this process may run on: its affinity mask (as `nproc` shows
// under taskset), not every core of the machine.
int usableCores();
// At most this many jobs run at once (default: usableCores()).
void setMaxThreads(int n);
int maxThreads();
// Jobs queued or running (virtual time waits for them in real time).
int inFlight();
// Blocks until no job is queued or running, or `msecs` have passed; true
// when idle (tests and benchmarks).
bool waitForIdle(int msecs);

// Queues `work`; internal.
void post(std::function<void()> work);
// Queues `work` on threads that yield to the main thread where cores are
// few (long streams of work, such as a board's pictures); counted by
// inFlight() and waitForIdle() alike.
void postBehindFrames(std::function<void()> work);

template <class R>
std::shared_ptr<Job<R>> run(std::function<R()> work) {
  auto job = std::make_shared<Job<R>>();
  post([weak = std::weak_ptr<Job<R>>(job), work = std::move(work)] {
    if (auto held = weak.lock()) held->finish(work());
  });
  return job;
}

}  // namespace background
}  // namespace facets

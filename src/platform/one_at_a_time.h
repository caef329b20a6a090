#pragma once
// One run at a time of what a button starts (a request, an opening of the
// browser): while a run holds it, further taps are refused.
//
//   if (upload_.busy()) return;            // the earlier tap's run goes on
//   tasks().start(send(upload_.hold()));   // Task send(OneAtATime::Hold);
//
// The hold is a parameter or a local of the task, so it ends with the task
// however the task ends: finished, or destroyed with its screen. The state
// is shared, so a hold may outlive its OneAtATime.
#include <memory>
#include <utility>

#include "platform/task.h"

namespace facets {

class OneAtATime {
 public:
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& o) noexcept : held_(std::exchange(o.held_, nullptr)) {}
    Hold& operator=(Hold&& o) noexcept {
      if (this != &o) {
        release();
        held_ = std::exchange(o.held_, nullptr);
      }
      return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { release(); }

   private:
    friend class OneAtATime;
    explicit Hold(std::shared_ptr<bool> held) : held_(std::move(held)) { *held_ = true; }
    void release() {
      if (held_) *held_ = false;
      held_.reset();
    }
    std::shared_ptr<bool> held_;
  };

  bool busy() const { return *held_; }
  // Marks a run as started; only while not busy().
  Hold hold() { return Hold(held_); }

 private:
  std::shared_ptr<bool> held_ = std::make_shared<bool>(false);
};

// How long an opening of the browser counts as running: the browser takes
// over the screen meanwhile.
inline constexpr double kBrowserOpening = 2;

// Keeps `hold` for `s` seconds: a run with no end the app can see (the
// browser taking over) counts as running that long.
inline Task holdFor([[maybe_unused]] OneAtATime::Hold hold, double s) { co_await seconds(s); }

}  // namespace facets

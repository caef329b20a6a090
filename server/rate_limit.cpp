/*
 * Keeps a bucket per address and works out its refill from the time passed whenever it is looked
 * at, so no timer is needed. Only take() stores a new level; the public methods share one mutex.
 */
#include "rate_limit.h"

#include <algorithm>
#include <cmath>

namespace facets::service {

// Both inputs are raised to at least 1. An allowance of 30 over 60 seconds refills 0.5 a second.
RateLimit::RateLimit(int allowance, std::chrono::seconds period)
    : allowance_(std::max(1, allowance)),
      perSecond_(allowance_ / static_cast<double>(std::max<std::chrono::seconds::rep>(1, period.count()))) {}

double RateLimit::leftAt(const Bucket& b, Clock::time_point now) const {
  const double seconds = std::chrono::duration<double>(now - b.at).count();
  return std::min(allowance_, b.left + std::max(0.0, seconds) * perSecond_);
}

// Needs the mutex held. Dropping a full bucket loses nothing, since a new one starts full.
void RateLimit::forgetFull(Clock::time_point now) {
  // At most once a period's worth of refill, so the sweep costs little per event.
  if (now - lastSweep_ < std::chrono::duration<double>(allowance_ / perSecond_)) return;
  lastSweep_ = now;
  std::erase_if(buckets_, [&](const auto& entry) { return leftAt(entry.second, now) >= allowance_; });
}

bool RateLimit::take(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  forgetFull(now);
  auto [it, added] = buckets_.try_emplace(address, Bucket{allowance_, now});
  Bucket& b = it->second;
  // Stored before the test, so a refused event keeps the fraction refilled so far.
  b.left = leftAt(b, now);
  b.at = now;
  if (b.left < 1.0) return false;
  b.left -= 1.0;
  return true;
}

bool RateLimit::exhausted(const std::string& address, Clock::time_point now) const {
  std::lock_guard lock(mutex_);
  const auto it = buckets_.find(address);
  return it != buckets_.end() && leftAt(it->second, now) < 1.0;
}

int RateLimit::retryAfterSeconds(const std::string& address, Clock::time_point now) const {
  std::lock_guard lock(mutex_);
  const auto it = buckets_.find(address);
  const double left = it == buckets_.end() ? allowance_ : leftAt(it->second, now);
  // With 0.25 left at 0.5 a second, 0.75 / 0.5 = 1.5 is rounded up to 2.
  return std::max(1, static_cast<int>(std::ceil((1.0 - left) / perSecond_)));
}

}  // namespace facets::service

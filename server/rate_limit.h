#pragma once
// A limit of events per client address: each address has a bucket of
// `allowance` that refills evenly over `period`; an event takes one from it.
// Addresses whose buckets are full again are forgotten.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace facets::service {

class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimit(int allowance, std::chrono::seconds period);

  // Takes one event for `address`; false when its bucket is empty.
  bool take(const std::string& address, Clock::time_point now = Clock::now());
  // Whether `address` has nothing left, without taking anything.
  bool exhausted(const std::string& address, Clock::time_point now = Clock::now()) const;
  // Seconds until `address` has one event again (at least 1).
  int retryAfterSeconds(const std::string& address, Clock::time_point now = Clock::now()) const;

 private:
  struct Bucket {
    double left;
    Clock::time_point at;
  };
  double leftAt(const Bucket& b, Clock::time_point now) const;
  void forgetFull(Clock::time_point now);

  const double allowance_;
  const double perSecond_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
};

}  // namespace facets::service

#include "platform/background.h"

#include <QThreadPool>

namespace facets::background {
namespace {

std::atomic<int> pending{0};

// Its destructor, at exit, waits for the jobs that still run.
QThreadPool& pool() {
  static QThreadPool p;
  return p;
}

}  // namespace

void setMaxThreads(int n) { pool().setMaxThreadCount(std::max(1, n)); }
int maxThreads() { return pool().maxThreadCount(); }
int inFlight() { return pending.load(); }
bool waitForIdle(int msecs) { return pool().waitForDone(msecs); }

void post(std::function<void()> work) {
  ++pending;
  pool().start([work = std::move(work)] {
    work();
    --pending;
  });
}

}  // namespace facets::background

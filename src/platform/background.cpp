#include "platform/background.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace facets::background {
namespace {

std::atomic<int> pending{0};

// glibc gives each thread an allocator arena of its own and, once a large
// block is freed, serves blocks up to that size from the arenas, where freed
// ones stay: the pictures decoded on these threads would keep tens of MiB
// (more, the more cores). Blocks of 1 MiB and more are mapped apart and given
// back when freed.
void mapLargeBlocksApart() {
#ifdef __GLIBC__
  static const bool set = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
  (void)set;
#endif
}

// Their destructors, at exit, wait for the jobs that still run.
QThreadPool& pool() {
  static QThreadPool p;
  return p;
}
// The threads of work that may wait behind the frames.
QThreadPool& behindPool() {
  static QThreadPool p;
  return p;
}

// Lowers the calling thread below the main thread, once: where cores are
// few, the frames are drawn first.
void lowerThisThread() {
#ifdef __linux__
  thread_local const bool lowered = [] {
    (void)setpriority(PRIO_PROCESS, id_t(gettid()), 5);  // Linux: a thread's own niceness
    return true;
  }();
  (void)lowered;
#endif
}

}  // namespace

// Qt 6 reads the affinity mask on Linux (sched_getaffinity), the processors
// online elsewhere.
int usableCores() { return std::max(1, QThread::idealThreadCount()); }

void setMaxThreads(int n) {
  pool().setMaxThreadCount(std::max(1, n));
  behindPool().setMaxThreadCount(std::max(1, n));
}
int maxThreads() { return pool().maxThreadCount(); }
int inFlight() { return pending.load(); }
bool waitForIdle(int msecs) {
  const QDeadlineTimer deadline(msecs < 0 ? QDeadlineTimer::Forever : msecs);
  const bool front = pool().waitForDone(msecs);
  const int left = msecs < 0 ? -1 : int(std::max<qint64>(0, deadline.remainingTime()));
  return behindPool().waitForDone(left) && front;
}

void post(std::function<void()> work) {
  mapLargeBlocksApart();
  ++pending;
  pool().start([work = std::move(work)] {
    work();
    --pending;
  });
}

void postBehindFrames(std::function<void()> work) {
  mapLargeBlocksApart();
  ++pending;
  behindPool().start([work = std::move(work)] {
    lowerThisThread();
    work();
    --pending;
  });
}

}  // namespace facets::background

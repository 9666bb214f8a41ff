#include "Base/Tasks/ThreadPlacement.h"

namespace sys::detail {

ThreadPlacement::ThreadPlacement() { known_ = sched_getaffinity(0, sizeof allowed_, &allowed_) == 0; }

void ThreadPlacement::Place(pthread_t thread) {
  const int here = sched_getcpu();
  cpu_set_t elsewhere = allowed_;
  if (here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &elsewhere);
  if (known_ && CPU_COUNT(&elsewhere) > 0 && CPU_COUNT(&elsewhere) < CPU_COUNT(&allowed_) &&
      pthread_setaffinity_np(thread, sizeof elsewhere, &elsewhere) == 0) {
    int expected = None;
    // The thread already runs and will not look again: the whole set goes back from here.
    if (!step_.compare_exchange_strong(expected, Moved)) pthread_setaffinity_np(thread, sizeof allowed_, &allowed_);
  }
  placed_.store(true);
  placed_.notify_one();
}

void ThreadPlacement::Started() {
  int expected = None;
  if (!step_.compare_exchange_strong(expected, Running)) sched_setaffinity(0, sizeof allowed_, &allowed_);
}

void ThreadPlacement::Finished() { placed_.wait(false); }

}  // namespace sys::detail

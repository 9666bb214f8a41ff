#include "Base/Tasks/ThreadPlacement.h"

namespace sys::detail {

ThreadPlacement::ThreadPlacement() {
  known_ = sched_getaffinity(0, sizeof allowed_, &allowed_) == 0;
  creatorProcessor_ = sched_getcpu();
}

bool ThreadPlacement::Elsewhere(cpu_set_t& elsewhere) const {
  elsewhere = allowed_;
  if (creatorProcessor_ >= 0 && creatorProcessor_ < CPU_SETSIZE) CPU_CLR(creatorProcessor_, &elsewhere);
  return known_ && CPU_COUNT(&elsewhere) > 0 && CPU_COUNT(&elsewhere) < CPU_COUNT(&allowed_);
}

void ThreadPlacement::Place(pthread_t thread) {
  cpu_set_t elsewhere;
  if (Elsewhere(elsewhere) && pthread_setaffinity_np(thread, sizeof elsewhere, &elsewhere) == 0) {
    int expected = None;
    // The thread already runs and will not look again: the whole set goes back from here.
    if (!step_.compare_exchange_strong(expected, Moved)) pthread_setaffinity_np(thread, sizeof allowed_, &allowed_);
  }
  placed_.store(true);
  placed_.notify_one();
}

void ThreadPlacement::Started() {
  int expected = None;
  if (!step_.compare_exchange_strong(expected, Running)) {
    sched_setaffinity(0, sizeof allowed_, &allowed_);
    return;
  }
  cpu_set_t elsewhere;
  // Setting its own set moves the thread before the call returns; it then stays where it was moved.
  if (sched_getcpu() == creatorProcessor_ && Elsewhere(elsewhere) &&
      sched_setaffinity(0, sizeof elsewhere, &elsewhere) == 0) {
    sched_setaffinity(0, sizeof allowed_, &allowed_);
  }
}

void ThreadPlacement::Finished() { placed_.wait(false); }

}  // namespace sys::detail

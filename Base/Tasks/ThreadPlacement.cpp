#include "Base/Tasks/ThreadPlacement.h"

namespace sys::detail {

ThreadPlacement::ThreadPlacement() : processors_(ProcessorsOfCaller()) {}

void ThreadPlacement::Place(pthread_t thread) {
  if (processors_ && processors_->beside &&
      pthread_setaffinity_np(thread, sizeof *processors_->beside, &*processors_->beside) == 0) {
    int expected = None;
    // The thread already runs and will not look again: the whole set goes back from here.
    if (!step_.compare_exchange_strong(expected, Moved)) {
      pthread_setaffinity_np(thread, sizeof processors_->allowed, &processors_->allowed);
    }
  }
  placed_.store(true);
  placed_.notify_one();
}

void ThreadPlacement::Started() {
  if (!processors_) return;
  int expected = None;
  if (!step_.compare_exchange_strong(expected, Running)) {
    sched_setaffinity(0, sizeof processors_->allowed, &processors_->allowed);
    return;
  }
  const std::optional<cpu_set_t>& beside = processors_->beside;
  const int here = sched_getcpu();
  // Started with the creator's set, it is on the creator's processor when not on one beside it. Setting
  // its own set moves the thread before the call returns; it then stays where it was moved.
  if (beside && here >= 0 && here < CPU_SETSIZE && !CPU_ISSET(here, &*beside) &&
      sched_setaffinity(0, sizeof *beside, &*beside) == 0) {
    sched_setaffinity(0, sizeof processors_->allowed, &processors_->allowed);
  }
}

void ThreadPlacement::Finished() { placed_.wait(false); }

}  // namespace sys::detail

#pragma once
// Where a new thread first runs. A new thread is queued on its creator's processor, and on some
// machines (virtual processors among them) it waits there for milliseconds while its creator stays
// busy, though other processors are idle: the work handed to it does not overlap the creator's. A
// placement moves the new thread to another processor of the creator's set before it runs, and gives
// it back the whole set once it runs, so that the placement holds only for its start. On others the
// new thread runs at once on its creator's processor and the creator waits behind it for a whole time
// slice: a thread that runs before it was placed moves itself off its creator's processor first.
//
// The creator calls Place with the new thread's handle, the new thread calls Started first thing and
// Finished last, in any order with Place: whichever of Place and Started comes second gives the
// thread the whole set back, and Finished waits for Place, so that Place never names an ended thread.
// A placement that fails leaves the thread where the system put it.

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <optional>

#include "Base/Tasks/CallerProcessors.h"

namespace sys::detail {

class ThreadPlacement {
 public:
  // On the creator, before the thread starts: takes the creator's set of processors.
  ThreadPlacement();
  ThreadPlacement(const ThreadPlacement&) = delete;
  ThreadPlacement& operator=(const ThreadPlacement&) = delete;

  // On the creator, once the thread exists.
  void Place(pthread_t thread);
  // On the new thread, before its work.
  void Started();
  // On the new thread, after its work.
  void Finished();

 private:
  enum Step : int { None, Moved, Running };

  // The creator's, taken as it makes the thread.
  std::optional<CallerProcessors> processors_;
  std::atomic<int> step_{None};
  std::atomic<bool> placed_{false};
};

}  // namespace sys::detail

/*
 * Collects work under a lock and runs it in batches outside it, with two vectors trading places.
 */
#include "Engine/Core/MainThreadQueue.h"

#include <exception>

#include "Engine/Core/Console.h"

namespace stavo {

void MainThreadQueue::Post(Work work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    // The items run after the lock is released, so one may itself call Post without deadlock.
    running_.swap(pending_);
  }
  for (auto& work : running_) {
    try {
      work();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  running_.clear();
}

std::size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace stavo

/*
 * Hands actions to the recorded main thread: calls made there run inline, other threads append to
 * the write queue, and Drain swaps that queue in and runs the batch without holding the lock.
 */
#include "Sdk/Core/Threading/Stavo/StavoDispatchQueue.h"

#include <utility>

#include "Sdk/Core/Threading/GuardedAction.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"

namespace Qalvi::Core::StavoUtil {

void StavoDispatchQueue::SetIsStavoThread(bool isStavoThread) {
  stavoThread_.store(isStavoThread ? std::this_thread::get_id() : std::thread::id(), std::memory_order_release);
}

void StavoDispatchQueue::Invoke(Action action) {
  if (IsStavoThread()) {
    Threading::RunGuarded<StavoThreadDispatcher>(action);
    return;
  }
  if (IsDestroyed()) return;  // nobody would ever drain it
  std::lock_guard lock(lock_);
  writeQueue_.push_back(std::move(action));
}

void StavoDispatchQueue::Drain() {
  {
    std::lock_guard lock(lock_);
    if (!writeQueue_.empty()) std::swap(writeQueue_, readQueue_);
  }
  // Tested before each action, since one of them may destroy the component; the rest of the batch
  // is then left unrun.
  while (!readQueue_.empty() && !IsDestroyed()) {
    const Action action = std::move(readQueue_.front());
    readQueue_.pop_front();
    Threading::RunGuarded<StavoThreadDispatcher>(action);
  }
}

}  // namespace Qalvi::Core::StavoUtil

/*
 * Sends an action one of two ways: on the recorded owner thread it runs inside Invoke, while on
 * other threads it joins a locked deque that ProcessQueue empties on the thread that calls it. The
 * atomic count is rewritten under the same lock at each push and pop, so HasQueuedActions can poll
 * without locking.
 */
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"

#include <utility>

#include "Sdk/Core/Threading/GuardedAction.h"

namespace Qalvi::Core::Threading {

ManualThreadDispatcher::ManualThreadDispatcher(bool invokeOnThisThread)
    : ManualThreadDispatcher(invokeOnThisThread, nullptr, nullptr) {}

ManualThreadDispatcher::ManualThreadDispatcher(bool invokeOnThisThread, std::shared_ptr<ITimerFactory> timerFactory,
                                               std::shared_ptr<IHeartBeatFactory> heartBeatFactory)
    : FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory)),
      thread_(invokeOnThisThread ? std::this_thread::get_id() : std::thread::id()) {}

void ManualThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  // Without an owner, thread_ is the default id, which equals no running thread's id, so every
  // action is queued.
  if (thread_ == std::this_thread::get_id()) {
    RunGuarded<ManualThreadDispatcher>(action);
    return;
  }
  std::lock_guard lock(lock_);
  queuedActions_.push_back(std::move(action));
  queuedCount_.store(queuedActions_.size(), std::memory_order_release);
}

bool ManualThreadDispatcher::TryDequeue(Action& action) {
  std::lock_guard lock(lock_);
  if (queuedActions_.empty()) return false;
  // Moved out under the lock but run by ProcessQueue after its release, so a running action can
  // Invoke again without deadlock.
  action = std::move(queuedActions_.front());
  queuedActions_.pop_front();
  queuedCount_.store(queuedActions_.size(), std::memory_order_release);
  return true;
}

void ManualThreadDispatcher::ProcessQueue() {
  if (!CheckNotDisposed()) return;
  Action action;
  while (TryDequeue(action)) RunGuarded<ManualThreadDispatcher>(action);
}

void ManualThreadDispatcher::Dispose(bool /*disposing*/) { MarkDisposed(); }

}  // namespace Qalvi::Core::Threading

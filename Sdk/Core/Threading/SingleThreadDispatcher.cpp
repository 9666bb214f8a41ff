/*
 * Serialises actions by chaining pool tasks. Invoke appends to the shared queue and, unless a work
 * item is still waiting to start, continues the last task with a new one whose RunQueued takes the
 * whole queue. The work items share ownership of the Chain, so they never need the dispatcher
 * itself. WaitToFinish waits on the newest task.
 */
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"

#include <exception>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Threading/GuardedAction.h"
#include "Sdk/Core/Threading/PoolContext.h"

namespace Qalvi::Core::Threading {

SingleThreadDispatcher::SingleThreadDispatcher() : SingleThreadDispatcher(DefaultMaxQueueSize) {}

SingleThreadDispatcher::SingleThreadDispatcher(std::int32_t maxQueueSize)
    : SingleThreadDispatcher(maxQueueSize, nullptr, nullptr) {}

SingleThreadDispatcher::SingleThreadDispatcher(std::int32_t maxQueueSize, std::shared_ptr<ITimerFactory> timerFactory,
                                               std::shared_ptr<IHeartBeatFactory> heartBeatFactory)
    : FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory)),
      chain_(std::make_shared<Chain>(maxQueueSize)) {}

SingleThreadDispatcher::SingleThreadDispatcher(std::shared_ptr<ITimerFactory> timerFactory,
                                               std::shared_ptr<IHeartBeatFactory> heartBeatFactory)
    : SingleThreadDispatcher(DefaultMaxQueueSize, std::move(timerFactory), std::move(heartBeatFactory)) {}

bool SingleThreadDispatcher::Chain::IsRunningOnThisThread() {
  std::lock_guard guard(lock);
  return threadRunning == std::this_thread::get_id();
}

void SingleThreadDispatcher::Chain::RunQueued() {
  std::unique_lock guard(lock);
  std::deque<Action> taken;
  taken.swap(queued);
  // Cleared in the same critical section as the swap: an action accepted later is not in this
  // batch, so Invoke must see false and chain another work item for it.
  lastTaskWaiting = false;
  threadRunning = std::this_thread::get_id();
  guard.unlock();
  while (!taken.empty()) {
    RunGuarded<SingleThreadDispatcher>(taken.front());
    taken.pop_front();
    // Lowered only after the run, so a running action still counts toward the cap: with a cap of
    // 2, one running and one queued, a third offered with Drop is refused.
    --queueSize;
  }
  guard.lock();
  threadRunning = std::thread::id();
}

void SingleThreadDispatcher::Invoke(Action action) { Invoke(std::move(action), WhenFull::Drop); }

bool SingleThreadDispatcher::Invoke(Action action, WhenFull whenFull) {
  if (!CheckNotDisposed()) return false;
  std::unique_lock guard(chain_->lock);
  if (chain_->threadRunning == std::this_thread::get_id()) {
    // The mutex is not recursive, so a nested Invoke would deadlock if the action ran under it.
    guard.unlock();
    RunGuarded<SingleThreadDispatcher>(action);
    return true;
  }
  if (whenFull == WhenFull::Drop && chain_->queueSize.load() >= chain_->maxQueueSize) {
    return false;
  }
  ++chain_->queueSize;
  chain_->queued.push_back(std::move(action));
  // Of three actions offered before the work item starts, the first schedules it and the other two
  // only append.
  if (chain_->lastTaskWaiting) return true;
  chain_->lastTaskWaiting = true;
  // The continuation must go to the pool: run inline on an already completed task, RunQueued would
  // block on the lock held here.
  chain_->lastTask =
      chain_->lastTask.ContinueWith([chain = chain_](const sys::Task<>&) { chain->RunQueued(); }, PoolContext());
  return true;
}

void SingleThreadDispatcher::WaitToFinish() {
  sys::Task<> last;
  {
    // Only the copy is made under the lock, as the work item needs that lock to take its queue and
    // finish.
    std::lock_guard guard(chain_->lock);
    last = chain_->lastTask;
  }
  if (last.IsCompleted() || chain_->IsRunningOnThisThread()) return;
  try {
    last.Wait();
  } catch (...) {
    const auto error = std::current_exception();
    const std::string trace = sys::ExceptionStackTrace(error);
    QLogger::Log<SingleThreadDispatcher>::Error("Exception thrown during lastTask.Wait().  {0} {1}",
                                                sys::ExceptionMessage(error), trace.empty() ? "Unknown" : trace);
  }
}

void SingleThreadDispatcher::Dispose(bool disposing) {
  if (IsDisposed()) return;
  if (disposing) WaitToFinish();
  // Marked after the wait, so that actions still running can make nested Invoke calls.
  MarkDisposed();
}

}  // namespace Qalvi::Core::Threading

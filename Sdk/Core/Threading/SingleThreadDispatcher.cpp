#include "Sdk/Core/Threading/SingleThreadDispatcher.h"

#include <algorithm>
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
  std::lock_guard lock(threadRunningLock);
  return threadRunning == std::this_thread::get_id();
}

void SingleThreadDispatcher::Chain::Run(const Action& action) {
  {
    std::lock_guard lock(threadRunningLock);
    threadRunning = std::this_thread::get_id();
  }
  RunGuarded<SingleThreadDispatcher>(action);
  {
    std::lock_guard lock(threadRunningLock);
    threadRunning = std::thread::id();
  }
  {
    std::lock_guard lock(queueSizeLock);
    --queueSize;
  }
  roomFreed.notify_all();
}

void SingleThreadDispatcher::Invoke(Action action) { Invoke(std::move(action), WhenFull::Drop); }

bool SingleThreadDispatcher::Invoke(Action action, WhenFull whenFull) {
  if (!CheckNotDisposed()) return false;
  if (chain_->IsRunningOnThisThread()) {
    RunGuarded<SingleThreadDispatcher>(action);
    return true;
  }
  {
    std::unique_lock lock(chain_->queueSizeLock);
    if (whenFull == WhenFull::WaitForRoom) {
      // A cap below one would never make room: such a queue still takes one action at a time.
      const std::int32_t cap = std::max(chain_->maxQueueSize, 1);
      chain_->roomFreed.wait(lock, [&] { return chain_->queueSize < cap; });
    } else if (whenFull == WhenFull::Drop && chain_->queueSize >= chain_->maxQueueSize) {
      return false;
    }
    ++chain_->queueSize;
  }
  std::lock_guard lock(chain_->lastTaskLock);
  chain_->lastTask = chain_->lastTask.ContinueWith(
      [chain = chain_, action = std::move(action)](const sys::Task<>&) { chain->Run(action); }, PoolContext());
  return true;
}

void SingleThreadDispatcher::WaitToFinish() {
  sys::Task<> last;
  {
    std::lock_guard lock(chain_->lastTaskLock);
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
  MarkDisposed();
}

}  // namespace Qalvi::Core::Threading

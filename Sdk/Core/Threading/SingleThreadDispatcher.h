#pragma once
// A serial executor on the thread pool: actions run one at a time, in the order they were accepted,
// each possibly on another pool thread. At most `maxQueueSize` accepted actions wait or run at once;
// Invoke drops more silently, while a caller that must not lose its action can wait for room or pass
// the cap. An action invoked from an action of this dispatcher runs inline.
// Accepted actions run even when the dispatcher object is released first.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Threading/FactoryDispatcher.h"

namespace Qalvi::Core::Threading {

class SingleThreadDispatcher : public FactoryDispatcher {
 public:
  static constexpr std::int32_t DefaultMaxQueueSize = 1000;

  SingleThreadDispatcher();
  explicit SingleThreadDispatcher(std::int32_t maxQueueSize);
  SingleThreadDispatcher(std::int32_t maxQueueSize, std::shared_ptr<ITimerFactory> timerFactory,
                         std::shared_ptr<IHeartBeatFactory> heartBeatFactory);
  SingleThreadDispatcher(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IHeartBeatFactory> heartBeatFactory);

  // What happens to an action offered while `maxQueueSize` actions are accepted.
  enum class WhenFull {
    Drop,
    // Blocks the caller until an accepted action has run.
    WaitForRoom,
    // Accepted beyond the cap: for the few actions that keep what the queued ones wrote consistent.
    Exceed,
  };

  using ThreadDispatcherBase::Dispose;
  // Drops the action when the queue is full.
  void Invoke(Action action) override;
  // Whether the action was accepted (or run inline); never when the dispatcher is disposed.
  bool Invoke(Action action, WhenFull whenFull);

  // Blocks until every action accepted so far has run; from one of this dispatcher's own actions it
  // returns at once, since that wait could never end.
  virtual void WaitToFinish();

 protected:
  // Waits for the accepted actions first when `disposing`.
  void Dispose(bool disposing) override;

 private:
  // Shared with the queued work items.
  struct Chain {
    explicit Chain(std::int32_t cap) : maxQueueSize(cap) {}

    void Run(const Action& action);
    bool IsRunningOnThisThread();

    const std::int32_t maxQueueSize;
    std::mutex threadRunningLock;
    std::thread::id threadRunning;  // none: the default id
    std::mutex lastTaskLock;
    sys::Task<> lastTask = sys::Task<>::CompletedTask();
    std::mutex queueSizeLock;
    std::condition_variable roomFreed;
    std::int32_t queueSize = 0;
  };

  const std::shared_ptr<Chain> chain_;
};

}  // namespace Qalvi::Core::Threading

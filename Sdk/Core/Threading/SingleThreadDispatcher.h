#pragma once
// A serial executor on the thread pool: actions run one at a time, in the order they were accepted,
// each possibly on another pool thread. At most `maxQueueSize` accepted actions wait or run at once;
// Invoke drops more silently, while a caller that must not lose its action can pass the cap. An
// action invoked from an action of this dispatcher runs inline.
// Accepted actions run even when the dispatcher object is released first.
//
// A pool work item takes every action queued when it starts and runs them in a row, so a burst of
// actions costs a few hand-overs to the pool rather than one per action.

#include <atomic>
#include <cstdint>
#include <deque>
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
  // Whether the caller is one of this dispatcher's actions.
  bool IsRunningOnThisThread() const { return chain_->IsRunningOnThisThread(); }

 protected:
  // Waits for the accepted actions first when `disposing`.
  void Dispose(bool disposing) override;

 private:
  // Shared with the pool work item that runs the queue.
  struct Chain {
    explicit Chain(std::int32_t cap) : maxQueueSize(cap) {}

    // Takes the queued actions and runs them in order.
    void RunQueued();
    bool IsRunningOnThisThread();

    const std::int32_t maxQueueSize;
    // Guards everything below but the counter.
    std::mutex lock;
    std::deque<Action> queued;
    // Accepted actions not yet finished: the queued ones and those running. Raised only under the lock;
    // lowered without it as each action ends, so that the work item takes the lock once per batch.
    std::atomic<std::int32_t> queueSize = 0;
    std::thread::id threadRunning;  // none: the default id
    // The last work item: it takes whatever is queued when it starts, and starts when the one before
    // it has ended.
    sys::Task<> lastTask = sys::Task<>::CompletedTask();
    // lastTask has not started taking the queue yet.
    bool lastTaskWaiting = false;
  };

  const std::shared_ptr<Chain> chain_;
};

}  // namespace Qalvi::Core::Threading

#pragma once
// Queues actions until its owner drains them with ProcessQueue; actions invoked from the owner thread
// (when it has one) run at once.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Sdk/Core/Threading/FactoryDispatcher.h"

namespace Qalvi::Core::Threading {

class ManualThreadDispatcher : public FactoryDispatcher {
 public:
  // `invokeOnThisThread`: the constructing thread becomes the owner thread.
  explicit ManualThreadDispatcher(bool invokeOnThisThread);
  ManualThreadDispatcher(bool invokeOnThisThread, std::shared_ptr<ITimerFactory> timerFactory,
                         std::shared_ptr<IHeartBeatFactory> heartBeatFactory);

  using ThreadDispatcherBase::Dispose;
  void Invoke(Action action) override;

  bool HasQueuedActions() const { return queuedCount_.load(std::memory_order_acquire) > 0; }
  // Runs queued actions, oldest first, until the queue is empty (actions queued meanwhile included).
  void ProcessQueue();

 protected:
  // Queued actions stay queued and are never run.
  void Dispose(bool disposing) override;

 private:
  bool TryDequeue(Action& action);

  const std::thread::id thread_;  // none: the default id
  std::mutex lock_;
  std::deque<Action> queuedActions_;
  std::atomic<std::size_t> queuedCount_{0};
};

}  // namespace Qalvi::Core::Threading

#pragma once
// Runs actions on the thread it stands for, starts one-shot timers whose action runs there and hands
// out heart-beats that beat there. After the first Dispose every operation is a logged failed
// "disposed" precondition that does nothing (StartTimer and GenerateHeartBeat answer null).
//
// Dispatchers are owned through std::shared_ptr: the timers and heart-beats they make reach them
// weakly, so an action due after the dispatcher is gone is dropped.

#include <atomic>
#include <functional>
#include <memory>

#include "Base/DateTime.h"
#include "Sdk/Core/Preconditions/PreconditionsResult.h"
#include "Sdk/Core/Timers/IHeartBeat.h"
#include "Sdk/Core/Timers/ITimer.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Threading {

class ThreadDispatcherBase : public Util::IDisposable, public std::enable_shared_from_this<ThreadDispatcherBase> {
 public:
  using Action = std::function<void()>;

  ThreadDispatcherBase() = default;
  ThreadDispatcherBase(const ThreadDispatcherBase&) = delete;
  ThreadDispatcherBase& operator=(const ThreadDispatcherBase&) = delete;
  ~ThreadDispatcherBase() override = default;

  bool IsDisposed() const { return isDisposed_.load(std::memory_order_acquire); }

  // Any thread. An error the action raises is logged, never handed to the caller.
  virtual void Invoke(Action action) = 0;
  virtual std::shared_ptr<ITimer> StartTimer(sys::TimeSpan delay, Action action) = 0;
  virtual std::shared_ptr<IHeartBeat> GenerateHeartBeat() = 0;

  void Dispose() override { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) = 0;

  void MarkDisposed() { isDisposed_.store(true, std::memory_order_release); }
  // The "disposed" check every operation makes first.
  ErrorHandling::PreconditionsResult CheckNotDisposed() const;
  // An action that hands `action` to this dispatcher's Invoke while the dispatcher exists.
  Action InvokeLater(Action action);

 private:
  std::atomic<bool> isDisposed_{false};
};

}  // namespace Qalvi::Core::Threading

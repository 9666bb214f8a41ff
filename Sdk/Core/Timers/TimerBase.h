#pragma once
// The common ground of the timers that run on system timers or by hand: the action, the "disposed"
// check of every operation, and restarting as cancel-then-start. Each subclass constructor starts its
// timer.

#include <atomic>
#include <functional>

#include "Base/DateTime.h"
#include "Sdk/Core/Timers/ITimer.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Threading {

class TimerBase : public ITimer, public Util::IDisposable {
 public:
  using Action = std::function<void()>;

  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;
  ~TimerBase() override = default;

  void Cancel() override;
  void RestartWithTime(sys::TimeSpan newTime) final;
  void RestartWithTime(float newTimeSeconds);

  void Dispose() override { Dispose(true); }

 protected:
  // Only the action is kept; the subclass starts itself with the delay.
  TimerBase(sys::TimeSpan delay, Action action);

  virtual void StartTimer(sys::TimeSpan newDelay) = 0;
  virtual void Dispose(bool disposing);

  bool IsDisposed() const { return disposed_.load(std::memory_order_acquire); }
  const Action& TimerAction() const { return action_; }

 private:
  const Action action_;
  std::atomic<bool> disposed_{false};
};

}  // namespace Qalvi::Core::Threading

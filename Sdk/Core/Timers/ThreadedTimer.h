#pragma once
// A one-shot timer over the system's timer: the action runs once on a pool thread after the delay; an
// error it raises is logged by the serial dispatcher's logger. Cancel releases the pending delay.

#include <mutex>

#include "Base/Tasks/CancellationToken.h"
#include "Sdk/Core/Timers/TimerBase.h"

namespace Qalvi::Core::Threading {

class ThreadedTimer final : public TimerBase {
 public:
  // Raises the platform's argument error for a delay outside −1 ms (never) … 2147483647 ms.
  ThreadedTimer(sys::TimeSpan delay, Action action);
  ~ThreadedTimer() override = default;

  void Cancel() override;

 protected:
  void StartTimer(sys::TimeSpan newDelay) override;

 private:
  void ReleaseSystemTimer();

  std::mutex timerLock_;
  sys::CancellationTokenSource systemTimer_;  // cancels the pending delay
};

}  // namespace Qalvi::Core::Threading

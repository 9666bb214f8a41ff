#pragma once
// A timer driven by hand, for tests of timer users: FakeUpdateDelay adds elapsed time, and once the
// total passes the delay every further feed runs the action, until the timer is cancelled or restarted.

#include "Sdk/Core/Timers/TimerBase.h"

namespace Qalvi::Core::Threading {

class MockTimer final : public TimerBase {
 public:
  // Marks a stopped timer.
  static constexpr sys::TimeSpan TimerDisposed = sys::TimeSpan(-sys::TimeSpan::TicksPerMillisecond);

  // Stays stopped when `action` is empty (a logged failed precondition).
  MockTimer(sys::TimeSpan delay, Action action);

  void Cancel() override;
  void FakeUpdateDelay(sys::TimeSpan elapsedTime);

  sys::TimeSpan Delay() const { return delay_; }
  sys::TimeSpan ElapsedTime() const { return elapsedTime_; }

 protected:
  void StartTimer(sys::TimeSpan newDelay) override;

 private:
  sys::TimeSpan delay_ = TimerDisposed;
  sys::TimeSpan elapsedTime_;
};

}  // namespace Qalvi::Core::Threading

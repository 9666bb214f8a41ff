/*
 * Keeps a delay and a running total in place of a real clock; the action runs inside the caller's
 * FakeUpdateDelay.
 */
#include "Sdk/Core/Timers/MockTimer.h"

#include <utility>

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::Threading {

using ErrorHandling::Preconditions;

MockTimer::MockTimer(sys::TimeSpan delay, Action action) : TimerBase(delay, std::move(action)) {
  // Tests the stored action, because the parameter has already been moved from.
  if (Preconditions::NotNull(TimerAction(), "action")) StartTimer(delay);
}

void MockTimer::StartTimer(sys::TimeSpan newDelay) {
  delay_ = newDelay;
  elapsedTime_ = sys::TimeSpan();
}

void MockTimer::Cancel() {
  TimerBase::Cancel();
  delay_ = TimerDisposed;
}

void MockTimer::FakeUpdateDelay(sys::TimeSpan elapsedTime) {
  if (!Preconditions::False(IsDisposed(), "disposed")) return;
  if (!Preconditions::False(delay_ == TimerDisposed, "timerStopped")) return;
  elapsedTime_ = elapsedTime_ + elapsedTime;
  // The total must exceed the delay: with 10 ms, two feeds of 5 ms do not fire.
  if (elapsedTime_ > delay_) TimerAction()();
}

}  // namespace Qalvi::Core::Threading

/*
 * Sequences restart and disposal for the subclasses, reaching their own timers through the virtual
 * Cancel and StartTimer; a disposed timer refuses to restart.
 */
#include "Sdk/Core/Timers/TimerBase.h"

#include <utility>

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::Threading {

using ErrorHandling::Preconditions;

TimerBase::TimerBase(sys::TimeSpan /*delay*/, Action action) : action_(std::move(action)) {}

void TimerBase::Cancel() { Preconditions::False(IsDisposed(), "disposed"); }

void TimerBase::RestartWithTime(sys::TimeSpan newTime) {
  if (!Preconditions::False(IsDisposed(), "disposed")) return;
  Cancel();
  StartTimer(newTime);
}

void TimerBase::RestartWithTime(float newTimeSeconds) {
  if (!Preconditions::False(IsDisposed(), "disposed")) return;
  RestartWithTime(sys::TimeSpan::FromSeconds(newTimeSeconds));
}

void TimerBase::Dispose(bool disposing) {
  if (IsDisposed()) return;
  // Cancel must come before the flag is set, since it checks the flag and would report a failed
  // precondition.
  if (disposing) Cancel();
  disposed_.store(true, std::memory_order_release);
}

}  // namespace Qalvi::Core::Threading

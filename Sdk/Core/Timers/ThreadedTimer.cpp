#include "Sdk/Core/Timers/ThreadedTimer.h"

#include <utility>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Threading/GuardedAction.h"
#include "Sdk/Core/Threading/PoolContext.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"

namespace Qalvi::Core::Threading {

ThreadedTimer::ThreadedTimer(sys::TimeSpan delay, Action action) : TimerBase(delay, std::move(action)) {
  StartTimer(delay);
}

void ThreadedTimer::StartTimer(sys::TimeSpan newDelay) {
  sys::CancellationTokenSource timer;
  const sys::Task<> due = sys::Task<>::Delay(newDelay, timer.Token());
  {
    std::lock_guard lock(timerLock_);
    std::swap(systemTimer_, timer);
  }
  timer.Cancel();  // a timer replaced without a Cancel must not fire as well
  // Posted, so that even a zero delay fires on a pool thread rather than inside this call.
  due.ContinueWith([action = TimerAction()](const sys::Task<>&) { RunGuarded<SingleThreadDispatcher>(action); },
                   PoolContext(), sys::TaskContinuationOptions::OnlyOnRanToCompletion);
}

void ThreadedTimer::Cancel() {
  TimerBase::Cancel();
  ReleaseSystemTimer();
}

void ThreadedTimer::ReleaseSystemTimer() {
  sys::CancellationTokenSource released;
  {
    std::lock_guard lock(timerLock_);
    released = systemTimer_;
  }
  released.Cancel();
}

}  // namespace Qalvi::Core::Threading

/*
 * Drives the beat as a chain: a tick passes the raise to the dispatcher, then schedules the next
 * tick through a cancellable delay. The state lives in a shared Beat that pending work holds
 * weakly, so outstanding ticks do not keep it alive.
 */
#include "Sdk/Core/Timers/TimerHeartBeat.h"

#include "Base/Tasks/Task.h"
#include "Base/Tasks/TaskTimeout.h"
#include "Sdk/Core/Threading/PoolContext.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Threading {

TimerHeartBeat::TimerHeartBeat(const std::shared_ptr<ThreadDispatcherBase>& threadDispatcher, sys::TimeSpan delay) {
  beat_->dispatcher = threadDispatcher;
  beat_->periodMilliseconds = sys::detail::ValidatedTimeout(delay, "period");
  const std::weak_ptr<Beat> first = beat_;
  PoolContext()->Post([first] {
    if (const auto beat = first.lock()) Tick(beat);
  });
}

void TimerHeartBeat::Tick(const std::shared_ptr<Beat>& beat) {
  if (beat->systemTimer.IsCancellationRequested()) return;
  const auto dispatcher = beat->dispatcher.lock();
  if (!dispatcher) return;
  // A beat that is still queued when the heart-beat is destroyed finds nothing to lock and does
  // nothing.
  dispatcher->Invoke([weak = std::weak_ptr<Beat>(beat)] {
    const auto alive = weak.lock();
    if (alive && alive->heartBeat.Count() > 0) alive->heartBeat.Raise();
  });
  if (beat->periodMilliseconds <= 0) return;
  const std::weak_ptr<Beat> next = beat;
  // The wait starts after Invoke returns, so time spent in that call adds to the period.
  sys::Task<>::Delay(beat->periodMilliseconds, beat->systemTimer.Token())
      .ContinueWith(
          [next](const sys::Task<>&) {
            if (const auto alive = next.lock()) Tick(alive);
          },
          sys::TaskContinuationOptions::OnlyOnRanToCompletion);
}

void TimerHeartBeat::Dispose() {
  if (disposed_.exchange(true)) return;
  beat_->systemTimer.Cancel();
}

}  // namespace Qalvi::Core::Threading

/*
 * Turns each timer operation into an action on the dispatch queue, which starts or stops a routine
 * on the component. Those actions share ownership of the Routine state, so they still find the
 * latest handle after the timer object is released.
 */
#include "Sdk/Core/Threading/Stavo/StavoTimer.h"

#include <utility>

#include "Engine/Routines/Routine.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcherScript.h"

namespace Qalvi::Core::StavoUtil {

namespace {

// Both parameters are taken by value: the coroutine resumes after Start has returned, when
// references to its arguments could dangle.
stavo::Routine WaitThenRun(float seconds, StavoTimer::Action action) {
  co_yield stavo::WaitForSeconds{seconds};
  action();
}

}  // namespace

StavoTimer::StavoTimer(stavo::Ref<StavoThreadDispatcherScript> script, std::shared_ptr<StavoDispatchQueue> queue,
                       sys::TimeSpan delay, Action action)
    : queue_(std::move(queue)), routine_(std::make_shared<Routine>(Routine{std::move(script), std::move(action), {}})) {
  queue_->Invoke([routine = routine_, delay] { routine->Start(delay); });
}

void StavoTimer::Routine::Start(sys::TimeSpan delay) {
  if (StavoThreadDispatcherScript* host = script.Get()) {
    current = host->StartRoutine(WaitThenRun(static_cast<float>(delay.TotalSeconds()), action));
  }
}

void StavoTimer::Routine::Stop() {
  if (StavoThreadDispatcherScript* host = script.Get()) host->StopRoutine(current);
}

void StavoTimer::Cancel() {
  if (queue_->IsDestroyed()) return;
  queue_->Invoke([routine = routine_] { routine->Stop(); });
}

void StavoTimer::RestartWithTime(sys::TimeSpan newTime) {
  if (queue_->IsDestroyed()) return;
  // Both steps travel in one action, so a Cancel from another thread takes effect before or after
  // the pair, not between them.
  queue_->Invoke([routine = routine_, newTime] {
    routine->Stop();
    routine->Start(newTime);
  });
}

}  // namespace Qalvi::Core::StavoUtil

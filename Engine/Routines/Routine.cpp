/*
 * Gives a Routine sole ownership of its coroutine frame and lets a routine wait for another.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Routines/RoutineScheduler.h"

namespace stavo {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineStepEnd Routine::promise_type::yield_value(RoutineHandle routine) {
  // Read before the move below; a routine already ended lets the yielding one carry on without
  // suspending.
  const bool ended = !routine.IsRunning();
  pending = std::move(routine);
  return {ended};
}

RoutineStepEnd Routine::promise_type::yield_value(Routine nested) {
  return yield_value(scheduler->Start(host, std::move(nested)));
}

}  // namespace stavo

/*
 * A handle counts as running while its state exists and is unfinished.
 */
#include "Engine/Routines/RoutineHandle.h"

#include "Engine/Routines/RoutineState.h"

namespace stavo {

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->finished;
}

}  // namespace stavo

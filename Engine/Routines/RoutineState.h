#pragma once
// The scheduler's record of one started routine (internal to the routine scheduler).

#include <cstdint>
#include <memory>

#include "Engine/Routines/Routine.h"

namespace stavo {

struct RoutineState {
  Routine::Handle coroutine;  // owned; empty once finished
  const Component* host = nullptr;
  RoutineWait wait;
  double deadline = 0;          // for the timed waits
  int waitFrame = 0;            // frame in which the current wait began
  std::uint64_t waitStamp = 0;  // order of the step that set the current wait
  std::weak_ptr<RoutineState> waitingParent;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;

  ~RoutineState() {
    if (coroutine) coroutine.destroy();
  }
};

}  // namespace stavo

#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"

namespace TovelGames::Framework::Core {

// Starts and stops frame routines for code that has no scene object of its own.
class ICoroutineController {
 public:
  virtual ~ICoroutineController() = default;
  virtual stavo::RoutineHandle Start(stavo::Routine routine) = 0;
  virtual void Stop(const stavo::RoutineHandle& routine) = 0;
};

}  // namespace TovelGames::Framework::Core

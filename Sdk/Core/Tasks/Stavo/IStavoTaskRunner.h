#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"

namespace Qalvi::Core::Tasks {

// Starts engine routines on a host that outlives scene loads.
class IStavoTaskRunner {
 public:
  virtual ~IStavoTaskRunner() = default;

  virtual stavo::RoutineHandle RunCoroutine(stavo::Routine coroutine) = 0;
};

}  // namespace Qalvi::Core::Tasks

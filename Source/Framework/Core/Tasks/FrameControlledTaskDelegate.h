#pragma once

#include "Source/Framework/Core/Callbacks/SharedCallback.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskExecutionState.h"

namespace TovelGames::Framework::Core {

// A task given as a function. Keep the value that was pushed to remove or look for it later:
// copies of it are the same task.
using FrameControlledTaskDelegate = SharedCallback<FrameControlledTaskExecutionState()>;

}  // namespace TovelGames::Framework::Core

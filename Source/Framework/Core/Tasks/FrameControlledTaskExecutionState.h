#pragma once

#include <cstdint>

namespace TovelGames::Framework::Core {

// What one run of a frame-controlled task reports.
enum class FrameControlledTaskExecutionState : std::int32_t {
  Retry = 0,       // not done: run again after the next threshold
  InProgress = 1,  // still working: run again after the current threshold
  Done = 2,        // finished: the task leaves the list
  Error = 3,       // failed
  Recurring = 4,   // finished this time: run again after the next threshold
};

}  // namespace TovelGames::Framework::Core

#pragma once

#include <cstdint>

#include "Base/Flags.h"

namespace TovelGames::Framework::Core {

// Flags of a frame-controlled task.
enum class FrameControlledTaskOptions : std::int32_t {
  None = 0,
  RemoveOnError = 1,
  DelayFirstExecution = 2,
  // Thresholds count seconds of frame time instead of frames.
  TimeBasedExecution = 4,
};

SYS_FLAGS(FrameControlledTaskOptions)

}  // namespace TovelGames::Framework::Core

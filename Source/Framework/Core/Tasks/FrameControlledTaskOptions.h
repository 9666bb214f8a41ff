#pragma once

#include <cstdint>

namespace TovelGames::Framework::Core {

// Flags of a frame-controlled task.
enum class FrameControlledTaskOptions : std::int32_t {
  None = 0,
  RemoveOnError = 1,
  DelayFirstExecution = 2,
  // Thresholds count seconds of frame time instead of frames.
  TimeBasedExecution = 4,
};

constexpr FrameControlledTaskOptions operator|(FrameControlledTaskOptions a, FrameControlledTaskOptions b) {
  return static_cast<FrameControlledTaskOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(FrameControlledTaskOptions options, FrameControlledTaskOptions flag) {
  return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

}  // namespace TovelGames::Framework::Core

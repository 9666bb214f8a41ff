#pragma once
// The application's frame loop: real time, paced to the target frame rate.

#include <optional>

namespace stavo {

class Engine;

inline constexpr int kDefaultTargetFrameRate = 60;
// After a stall, at most this much of a frame counts as scaled time (unscaled time keeps it all).
inline constexpr double kMaximumScaledFrameDelta = 1.0 / 3.0;

// Runs frames of the booted engine on the calling thread until it quits or `maxFrames` frames have
// run; returns the number of frames run. The engine must use its own (steady) real-time clock.
int RunRealTime(Engine& engine, std::optional<int> maxFrames = std::nullopt);

}  // namespace stavo

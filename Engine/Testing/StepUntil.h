#pragma once
// Steps a headless host until a condition holds, for tests that wait on work outside the frame loop
// (a local server, a worker thread): against a wall-clock guard, the engine's real time standing still or
// moved on frame by frame. The guard turns a hang into a failure; it is no measure of speed, and a loaded
// machine only takes more frames to get there.

#include <chrono>
#include <functional>

#include "Engine/Host/HeadlessHost.h"

namespace stavo::testing {

// True once `done` holds (checked before the first frame and after every frame); false when the guard
// ran out or the engine quit first.
bool StepUntil(HeadlessHost& host, const std::function<bool()>& done,
               std::chrono::milliseconds guard = std::chrono::seconds(10));

// How StepInRealTime paces its frames.
struct RealTimeSteps {
  // Real time the engine's clocks advance before each frame.
  double frameSeconds = 0.05;
  // Wall time after which the wait gives up.
  std::chrono::milliseconds guard = std::chrono::seconds(20);
  // Wall time after each frame, for the other side's threads and the engine's delayed runs.
  std::chrono::milliseconds pause{1};
};

// Steps frames with the engine's real time advanced between them until `done` holds (checked before
// each frame); answers `done` once the guard has run out.
bool StepInRealTime(HeadlessHost& host, const std::function<bool()>& done, RealTimeSteps steps = {});

}  // namespace stavo::testing

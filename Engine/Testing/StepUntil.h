#pragma once
// Steps a headless host until a condition holds, for tests that wait on work outside the frame loop
// (a local server, a worker thread). The wall-clock guard turns a hang into a failure; it is never a
// measure of speed.

#include <chrono>
#include <functional>

#include "Engine/Host/HeadlessHost.h"

namespace stavo::testing {

// True once `done` holds (checked before the first frame and after every frame); false when the guard
// ran out or the engine quit first.
bool StepUntil(HeadlessHost& host, const std::function<bool()>& done,
               std::chrono::milliseconds guard = std::chrono::seconds(10));

}  // namespace stavo::testing

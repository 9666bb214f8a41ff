#pragma once
// Waits of the window tests: a desktop window's real-time frames run until what a test needs holds,
// never a count of frames, so a loaded machine makes a test slower, not red. The guard is wall time
// long enough for a sanitizer build on a busy machine; it only turns a hang into a failure and is no
// measure of speed. Main thread, with the DesktopHost open.

#include <chrono>
#include <functional>

#include "Engine/Desktop/DesktopHost.h"

namespace stavo::testing {

inline constexpr std::chrono::seconds kWindowWaitGuard{180};

// True once `done` holds (checked before the first frame and after every frame); false when the guard
// ran out or the engine quit first.
bool RunUntil(DesktopHost& host, const std::function<bool()>& done, std::chrono::milliseconds guard = kWindowWaitGuard);

// Frames until the window has read every event pushed into SDL's queue (MouseEvents.h): the frame that
// reads a press or a release also hands it to the UI.
bool RunUntilInputRead(DesktopHost& host);

}  // namespace stavo::testing

/*
 * Runs host frames in a loop until the caller's condition holds, against a steady_clock deadline
 * that changes to the system time cannot move.
 */
#include "Engine/Testing/StepUntil.h"

#include <thread>

namespace stavo::testing {

bool StepUntil(HeadlessHost& host, const std::function<bool()>& done, std::chrono::milliseconds guard) {
  const auto deadline = std::chrono::steady_clock::now() + guard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline || !host.Step()) return false;
    // Leaves the other side's threads room to run.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool StepInRealTime(HeadlessHost& host, const std::function<bool()>& done, RealTimeSteps steps) {
  const auto deadline = std::chrono::steady_clock::now() + steps.guard;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    host.AdvanceRealTime(steps.frameSeconds);
    if (!host.Step()) break;
    std::this_thread::sleep_for(steps.pause);
  }
  // Asked again because the last frame or pause may have fulfilled it, so `done` must bear being
  // called once more after it held.
  return done();
}

}  // namespace stavo::testing

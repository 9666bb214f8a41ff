#pragma once
// What a routine step can wait for: `co_yield` or `co_await` one of these.
// Waits end in the routine phase of a later frame, never inside the step that yielded them,
// except the end of frame (the end-of-frame point of this frame) and another routine's end
// (the waiting routine resumes right after that routine's last step).

#include <functional>
#include <memory>
#include <variant>

#include "Engine/Routines/AsyncOperation.h"
#include "Engine/Routines/RoutineHandle.h"

namespace stavo {

// The next frame. Yielding nullptr means the same.
struct NextFrame {};
// Scaled seconds: time scale 0 holds the wait.
struct WaitForSeconds {
  float seconds;
};
// Real seconds, independent of the time scale.
struct WaitForSecondsRealtime {
  float seconds;
};
// Polled once per frame until the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
};
// Polled once per frame while the predicate holds.
struct WaitWhile {
  std::function<bool()> predicate;
};
// After this frame's rendering.
struct WaitForEndOfFrame {};

// An object that decides for itself how long a routine waits; polled once per frame.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() = 0;
};

using RoutineWait = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
                                 WaitForEndOfFrame, std::shared_ptr<AsyncOperation>, std::shared_ptr<CustomWait>,
                                 RoutineHandle>;

}  // namespace stavo

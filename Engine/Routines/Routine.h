#pragma once
// Frame routines as C++20 coroutines. A function returning Routine is a routine: each `co_yield` (or
// `co_await`) of a wait ends one step, and the scheduler resumes the routine when the wait is over.
//
//   Routine Blink(SceneObject& lamp) {
//     for (;;) {
//       lamp.SetActive(!lamp.ActiveSelf());
//       co_yield WaitForSeconds{0.5f};
//     }
//   }
//   component.StartRoutine(Blink(lamp));
//
// Yielding another Routine starts it on the same host (its first step runs at once) and waits for its
// end; yielding a RoutineHandle waits for that routine's end. A Routine does nothing until started.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Routines/Waits.h"

namespace stavo {

class Component;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// Suspends unless the wait is already over (only possible for a routine that has ended).
struct RoutineStepEnd {
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineWait pending;
  std::exception_ptr error;
  // Set when the routine is started; nested routines start on the same host.
  RoutineScheduler* scheduler = nullptr;
  const Component* host = nullptr;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  RoutineStepEnd yield_value(std::nullptr_t) { return Wait(NextFrame{}); }
  RoutineStepEnd yield_value(NextFrame wait) { return Wait(wait); }
  RoutineStepEnd yield_value(WaitForSeconds wait) { return Wait(wait); }
  RoutineStepEnd yield_value(WaitForSecondsRealtime wait) { return Wait(wait); }
  RoutineStepEnd yield_value(WaitUntil wait) { return Wait(std::move(wait)); }
  RoutineStepEnd yield_value(WaitWhile wait) { return Wait(std::move(wait)); }
  RoutineStepEnd yield_value(WaitForEndOfFrame wait) { return Wait(wait); }
  RoutineStepEnd yield_value(std::shared_ptr<AsyncOperation> operation) { return Wait(std::move(operation)); }
  RoutineStepEnd yield_value(std::shared_ptr<CustomWait> wait) { return Wait(std::move(wait)); }
  RoutineStepEnd yield_value(RoutineHandle routine);
  RoutineStepEnd yield_value(Routine nested);

  template <class W>
  RoutineStepEnd await_transform(W&& wait) {
    return yield_value(std::forward<W>(wait));
  }

 private:
  RoutineStepEnd Wait(RoutineWait wait) {
    pending = std::move(wait);
    return {};
  }
};

}  // namespace stavo

#pragma once
// A routine that someone else steps: a coroutine whose every `co_yield` hands out what the engine
// should wait for before the next step (nullptr or NextFrame: the next frame). MoveNext runs one step
// and says whether the routine yielded again; an error the step raises comes out of MoveNext.
//
//   StavoCoroutine Fetch(std::shared_ptr<stavo::AsyncOperation> request) {
//     co_yield request;
//     co_yield stavo::WaitForSeconds{0.5f};
//   }

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "Engine/Routines/Waits.h"

namespace Qalvi::Core::Tasks {

class StavoCoroutine {
 public:
  struct promise_type {
    stavo::RoutineWait current;
    std::exception_ptr error;

    StavoCoroutine get_return_object() { return StavoCoroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
      current = stavo::NextFrame{};
      return {};
    }
    template <class W>
      requires std::is_constructible_v<stavo::RoutineWait, W&&>
    std::suspend_always yield_value(W&& wait) {
      current = stavo::RoutineWait(std::forward<W>(wait));
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  StavoCoroutine(StavoCoroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  StavoCoroutine& operator=(StavoCoroutine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  StavoCoroutine(const StavoCoroutine&) = delete;
  StavoCoroutine& operator=(const StavoCoroutine&) = delete;
  ~StavoCoroutine() {
    if (handle_) handle_.destroy();
  }

  // One step; false once the routine has ended (and from then on).
  bool MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
  }
  // What the last step yielded.
  const stavo::RoutineWait& Current() const { return handle_.promise().current; }

 private:
  explicit StavoCoroutine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace Qalvi::Core::Tasks

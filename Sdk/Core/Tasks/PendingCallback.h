#pragma once
// The shared machinery of the continuation families: the result task built for a callback, and the
// one synchronous continuation that decides, when the antecedent ends, how that result task ends.

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Tasks/TaskForwarding.h"

namespace Qalvi::Core::Tasks::detail {

// What a callback returns decides its completion source, its result task and the value a target
// completion source receives:
//   nothing (an action)        bool source, plain result task, bool target (true once it returned);
//   a plain task               unwrapped: plain result task, bool target;
//   a task of X                unwrapped: task of X, X target;
//   a value R                  task of R, R target.
template <class Returned>
struct CallbackForm {
  using SourceValue = Returned;
  using TargetValue = Returned;
  static sys::Task<Returned> Finish(const sys::Task<SourceValue>& source) { return source; }
};

template <>
struct CallbackForm<void> {
  using SourceValue = bool;
  using TargetValue = bool;
  static sys::Task<> Finish(const sys::Task<SourceValue>& source) { return source; }
};

template <class X>
struct CallbackForm<sys::Task<X>> {
  using SourceValue = sys::Task<X>;
  using TargetValue = std::conditional_t<std::is_void_v<X>, bool, X>;
  static auto Finish(const sys::Task<SourceValue>& source) { return Unwrap(source); }
};

template <class T, class F>
using CallbackReturn = std::decay_t<std::invoke_result_t<F&, const sys::Task<T>&>>;

template <class T, class F>
using TargetValueOf = typename CallbackForm<CallbackReturn<T, std::decay_t<F>>>::TargetValue;

// One callback waiting for its antecedent, with the completion source of its result task.
template <class T, class F>
class PendingCallback {
 public:
  using Returned = CallbackReturn<T, F>;
  using Form = CallbackForm<Returned>;

  explicit PendingCallback(F function) : function_(std::move(function)) {}
  PendingCallback(const PendingCallback&) = delete;
  PendingCallback& operator=(const PendingCallback&) = delete;

  const auto& ResultTask() const { return result_; }

  // Runs the callback with the antecedent and ends the source with what it returns (true for an
  // action). What the callback raised is returned instead, the source left for the caller to end.
  std::exception_ptr Run(const sys::Task<T>& antecedent) noexcept {
    try {
      if constexpr (std::is_void_v<Returned>) {
        function_(antecedent);
        source_.TrySetResult(true);
      } else {
        source_.TrySetResult(function_(antecedent));
      }
      return nullptr;
    } catch (...) {
      return std::current_exception();
    }
  }

  void Cancel() { source_.TrySetCanceled(); }
  void Fault(std::exception_ptr error) { source_.TrySetException(std::move(error)); }
  // Ends normally without running the callback: false for an action, a plain task ending with false
  // for a function returning a plain task.
  void EndUnsuccessful()
    requires(std::is_void_v<Returned> || std::is_same_v<Returned, sys::Task<>>)
  {
    if constexpr (std::is_void_v<Returned>) {
      source_.TrySetResult(false);
    } else {
      source_.TrySetResult(sys::Task<>::FromResult(false));
    }
  }
  // A fault that was logged is never reported as unobserved.
  void ObserveFault() const {
    source_.GetTask().Exception();
    result_.Exception();
  }

 private:
  F function_;
  sys::TaskCompletionSource<typename Form::SourceValue> source_;
  decltype(Form::Finish(source_.GetTask())) result_{Form::Finish(source_.GetTask())};
};

// Attaches one synchronous continuation to `task` that hands the ended antecedent and the pending
// callback to `decide`, and returns the callback's result task at once.
template <class T, class F, class Decide>
auto Attach(const sys::Task<T>& task, F&& function, Decide decide) {
  auto pending = std::make_shared<PendingCallback<T, std::decay_t<F>>>(std::forward<F>(function));
  auto result = pending->ResultTask();
  task.ContinueWith(
      [pending, decide = std::move(decide)](const sys::Task<T>& ended) mutable { decide(ended, *pending); });
  return result;
}

// Once `obtained` has ended, copies its outcome into `target` unless something else ended the target
// first; returns the target's task.
template <class Obtained, class V>
sys::Task<V> ForwardInto(const Obtained& obtained, sys::TaskCompletionSource<V> target) {
  obtained.ContinueWith([target](const Obtained& ended) mutable {
    if (!target.GetTask().IsCompleted()) Marshal(target, ended, true);
  });
  return target.GetTask();
}

}  // namespace Qalvi::Core::Tasks::detail

#pragma once
// ContinueWith and Result.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#ifndef SYS_TASKS_INCLUDING_PARTS
#error "Part of Base/Tasks/Task.h, which includes it: include Task.h instead."
#endif

namespace sys::detail {

template <class TaskType>
struct TaskValue;
template <class T>
struct TaskValue<Task<T>> {
  using type = T;
};

// Ends `source` with what `function()` returns or raises. An error is handed on only once its catch
// block has ended, so the continuations it triggers run with no exception in flight here.
template <class R, class F>
void EndWith(TaskCompletionSource<R>& source, F&& function) noexcept {
  std::exception_ptr error;
  try {
    if constexpr (std::is_void_v<R>) {
      function();
      source.TrySetResult();
    } else {
      source.TrySetResult(function());
    }
    return;
  } catch (...) {
    error = std::current_exception();
  }
  source.TrySetException(std::move(error));
}

template <class R, class Antecedent, class F>
void RunContinuation(TaskCompletionSource<R>& source, const Antecedent& antecedent, F& continuation) noexcept {
  EndWith(source, [&]() -> decltype(auto) { return continuation(antecedent); });
}

// A continuation handed to a context. A context that discards it unrun (its owner ended) leaves the
// continuation's task canceled rather than running for ever.
template <class R, class Antecedent, class Function>
class PostedContinuation {
 public:
  PostedContinuation(TaskCompletionSource<R> source, Antecedent antecedent, std::shared_ptr<Function> function)
      : source_(std::move(source)), antecedent_(std::move(antecedent)), function_(std::move(function)) {}
  PostedContinuation(const PostedContinuation&) = delete;
  PostedContinuation& operator=(const PostedContinuation&) = delete;
  ~PostedContinuation() { source_.TrySetCanceled(); }

  void Run() { RunContinuation(source_, antecedent_, *function_); }

 private:
  TaskCompletionSource<R> source_;
  Antecedent antecedent_;
  std::shared_ptr<Function> function_;
};

template <class Antecedent, class F>
auto Continue(const Antecedent& antecedent, F&& continuation, std::shared_ptr<SynchronizationContext> context,
              TaskContinuationOptions options) {
  using Function = std::decay_t<F>;
  using R = std::decay_t<std::invoke_result_t<Function&, const Antecedent&>>;
  using Value = typename TaskValue<Antecedent>::type;
  TaskCompletionSource<R> source;
  // Shared, so that a move-only callable fits the copyable continuation.
  auto function = std::make_shared<Function>(std::forward<F>(continuation));
  TaskAccess::CoreOf(antecedent)->OnCompleted(
      [source, function, context = std::move(context), options](const std::shared_ptr<TaskCore>& core) mutable {
        if (!ContinuationRunsAfter(options, core->Status())) {
          source.TrySetCanceled();
          return;
        }
        auto ended = TaskAccess::Wrap<Value>(core);
        if (!context) {
          RunContinuation(source, ended, *function);
          return;
        }
        // Held here too, so that a refused post ends the task with the refusal, not as discarded.
        const auto posted = std::make_shared<PostedContinuation<R, Antecedent, Function>>(source, std::move(ended), function);
        std::exception_ptr refused;
        try {
          context->Post([posted] { posted->Run(); });
          return;
        } catch (...) {
          refused = std::current_exception();
        }
        source.TrySetException(std::move(refused));
      });
  return source.GetTask();
}

}  // namespace sys::detail

namespace sys {

template <class F>
auto Task<void>::ContinueWith(F&& continuation, TaskContinuationOptions options) const {
  return detail::Continue(*this, std::forward<F>(continuation), nullptr, options);
}

template <class F>
auto Task<void>::ContinueWith(F&& continuation, std::shared_ptr<SynchronizationContext> context,
                              TaskContinuationOptions options) const {
  return detail::Continue(*this, std::forward<F>(continuation), std::move(context), options);
}

template <class T>
template <class F>
auto Task<T>::ContinueWith(F&& continuation, TaskContinuationOptions options) const {
  return detail::Continue(*this, std::forward<F>(continuation), nullptr, options);
}

template <class T>
template <class F>
auto Task<T>::ContinueWith(F&& continuation, std::shared_ptr<SynchronizationContext> context,
                           TaskContinuationOptions options) const {
  return detail::Continue(*this, std::forward<F>(continuation), std::move(context), options);
}

template <class T>
const T& Task<T>::Result() const {
  Core().WaitForCompletion();
  Core().ThrowIfUnsuccessful();
  return State().Value();
}

}  // namespace sys

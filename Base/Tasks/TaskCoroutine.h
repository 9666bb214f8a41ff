#pragma once
// Coroutines returning Task<T>, and co_await on a task.
//
// A coroutine runs at once, up to its first suspension, inside the call. It ends its task when it
// finishes: with the co_returned value, canceled when an OperationCanceledException escapes it, or
// faulted with any other exception that escapes it. The task ends after the coroutine's frame is gone.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#ifndef SYS_TASKS_INCLUDING_PARTS
#error "Part of Base/Tasks/Task.h, which includes it: include Task.h instead."
#endif

namespace sys::detail {

bool IsCancellation(const std::exception_ptr& error);

// A resumption handed to a context. A context that discards it unrun (its owner ended) destroys the
// suspended coroutine, which leaves its task canceled.
class PostedResumption {
 public:
  explicit PostedResumption(std::coroutine_handle<> handle) : handle_(handle) {}
  PostedResumption(const PostedResumption&) = delete;
  PostedResumption& operator=(const PostedResumption&) = delete;
  ~PostedResumption() {
    if (handle_) handle_.destroy();
  }

  void Run() { std::exchange(handle_, nullptr).resume(); }

 private:
  std::coroutine_handle<> handle_;
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(Task<T> task) : task_(std::move(task)) {}

  bool await_ready() const { return task_.IsCompleted(); }

  // Resumes through the context current now, or on the thread that ends the task. A task that ended in
  // the meantime resumes at once.
  bool await_suspend(std::coroutine_handle<> handle) {
    return TaskAccess::CoreOf(task_)->TryAddContinuation(
        [this, handle, context = SynchronizationContext::Current()](const std::shared_ptr<TaskCore>&) {
          if (!context) {
            handle.resume();
            return;
          }
          // Held here too, so that a refused post resumes the coroutine rather than destroying it.
          const auto resumption = std::make_shared<PostedResumption>(handle);
          try {
            context->Post([resumption] { resumption->Run(); });
            return;
          } catch (...) {
            resumeError_ = std::current_exception();  // the awaiting code learns at its co_await
          }
          resumption->Run();
        });
  }

  T await_resume() {
    if (resumeError_) std::rethrow_exception(resumeError_);
    if constexpr (std::is_void_v<T>) {
      task_.Wait();
    } else {
      return task_.Result();
    }
  }

 private:
  Task<T> task_;
  std::exception_ptr resumeError_;
};

// What a finished coroutine hands to its task once its frame is gone.
template <class T>
struct CoroutineOutcome {
  TaskCompletionSource<T> source;
  std::exception_ptr error;
  std::optional<T> value;

  void Deliver() {
    if (error) {
      if (IsCancellation(error)) {
        source.TrySetCanceled();
      } else {
        source.TrySetException(error);
      }
    } else {
      source.TrySetResult(std::move(*value));
    }
  }
};

template <>
struct CoroutineOutcome<void> {
  TaskCompletionSource<void> source;
  std::exception_ptr error;

  void Deliver() {
    if (!error) {
      source.TrySetResult();
    } else if (IsCancellation(error)) {
      source.TrySetCanceled();
    } else {
      source.TrySetException(error);
    }
  }
};

template <class T>
class TaskPromiseBase {
 public:
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      auto& finished = handle.promise().outcome_;
      CoroutineOutcome<T> outcome = std::move(*finished);
      finished.reset();
      handle.destroy();
      outcome.Deliver();
    }
    void await_resume() noexcept {}
  };

  TaskPromiseBase() = default;
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  // A coroutine destroyed before it finished (its resumption was discarded) cancels its task; a
  // finished one has handed its outcome on already, so this does nothing.
  ~TaskPromiseBase() {
    if (outcome_) outcome_->source.TrySetCanceled();
  }

  Task<T> get_return_object() { return outcome_->source.GetTask(); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { outcome_->error = std::current_exception(); }

 protected:
  std::optional<CoroutineOutcome<T>> outcome_{std::in_place};
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  void return_value(T value) { this->outcome_->value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  void return_void() {}
};

}  // namespace sys::detail

namespace sys {

inline detail::TaskAwaiter<void> Task<void>::operator co_await() const { return detail::TaskAwaiter<void>(*this); }

template <class T>
detail::TaskAwaiter<T> Task<T>::operator co_await() const {
  return detail::TaskAwaiter<T>(*this);
}

}  // namespace sys

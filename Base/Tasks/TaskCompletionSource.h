#pragma once
// The producer side of a task: whoever holds the source ends its task once. The Set forms raise
// InvalidOperationException when the task has already ended; the TrySet forms leave it unchanged and
// answer false. Copies share one task.

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#ifndef SYS_TASKS_INCLUDING_PARTS
#error "Part of Base/Tasks/Task.h, which includes it: include Task.h instead."
#endif

namespace sys {

namespace detail {

// Builds task handles around states; the task facility's own door into Task.
struct TaskAccess {
  static const std::shared_ptr<TaskCore>& CoreOf(const Task<>& task) {
    task.Core();  // refuses an empty task
    return task.core_;
  }
  template <class T>
  static Task<T> Wrap(std::shared_ptr<TaskCore> core) {
    if constexpr (std::is_void_v<T>) {
      return Task<>(std::move(core));
    } else {
      return Task<T>(std::static_pointer_cast<TaskState<T>>(std::move(core)));
    }
  }
};

[[noreturn]] void ThrowAlreadyCompleted();
// Refuses a null error or an empty list.
std::vector<std::exception_ptr> CheckedErrors(std::vector<std::exception_ptr> errors);

template <class T>
class CompletionSourceBase {
 public:
  CompletionSourceBase() = default;
  // Copies only (a move copies too), so that no source is ever without its task.
  CompletionSourceBase(const CompletionSourceBase&) = default;
  CompletionSourceBase& operator=(const CompletionSourceBase&) = default;

  Task<T> GetTask() const { return TaskAccess::Wrap<T>(state_); }

  bool TrySetCanceled() { return state_->TrySetCanceled(); }
  void SetCanceled() {
    if (!TrySetCanceled()) ThrowAlreadyCompleted();
  }
  bool TrySetException(std::exception_ptr exception) { return TrySetException(std::vector{std::move(exception)}); }
  bool TrySetException(std::vector<std::exception_ptr> exceptions) {
    return state_->TrySetException(CheckedErrors(std::move(exceptions)));
  }
  void SetException(std::exception_ptr exception) { SetException(std::vector{std::move(exception)}); }
  void SetException(std::vector<std::exception_ptr> exceptions) {
    if (!TrySetException(std::move(exceptions))) ThrowAlreadyCompleted();
  }

 protected:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace detail

template <class T>
Task<T> Task<void>::As() const {
  if constexpr (std::is_void_v<T>) {
    return *this;
  } else {
    auto typed = std::dynamic_pointer_cast<detail::TaskState<T>>(detail::TaskAccess::CoreOf(*this));
    return typed ? detail::TaskAccess::Wrap<T>(std::move(typed)) : Task<T>();
  }
}

template <class T>
class TaskCompletionSource : public detail::CompletionSourceBase<T> {
 public:
  bool TrySetResult(T value) { return this->state_->TrySetResult(std::move(value)); }
  void SetResult(T value) {
    if (!TrySetResult(std::move(value))) detail::ThrowAlreadyCompleted();
  }
};

template <>
class TaskCompletionSource<void> : public detail::CompletionSourceBase<void> {
 public:
  bool TrySetResult() { return state_->TrySetResult(); }
  void SetResult() {
    if (!TrySetResult()) detail::ThrowAlreadyCompleted();
  }
};

}  // namespace sys

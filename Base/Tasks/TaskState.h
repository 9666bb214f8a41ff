#pragma once
// The shared state behind a task and its completion source. Internal to the task facility.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Base/Tasks/TaskStatus.h"

namespace sys::detail {

class TaskCore : public std::enable_shared_from_this<TaskCore> {
 public:
  // Handed the ended task's state. Continuations are the facility's own and never throw.
  using Continuation = std::function<void(const std::shared_ptr<TaskCore>&)>;

  TaskCore() = default;
  TaskCore(const TaskCore&) = delete;
  TaskCore& operator=(const TaskCore&) = delete;
  // Reports a fault that nobody observed.
  virtual ~TaskCore();

  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
  bool IsCompleted() const { return Status() != TaskStatus::Running; }

  bool TrySetCanceled();
  // `errors` is not empty and holds no null pointer.
  bool TrySetException(std::vector<std::exception_ptr> errors);

  // Runs `continuation` on the thread that ends the task, or now on this thread when it has ended.
  void OnCompleted(Continuation continuation);
  // Keeps `continuation` for the end of a running task; false (and nothing kept) once it has ended.
  bool TryAddContinuation(Continuation continuation);

  void WaitForCompletion() const;
  // False when the task is still running after `timeout`.
  bool WaitForCompletion(std::chrono::milliseconds timeout) const;

  // These observe the fault. Empty or null unless faulted.
  std::exception_ptr Aggregate() const;
  const std::vector<std::exception_ptr>& Errors() const;
  // Rethrows the first error of a faulted task, or TaskCanceledException for a canceled one.
  void ThrowIfUnsuccessful() const;

 protected:
  // Ends a running task: `store` writes the outcome while the lock is held, then the final state is
  // published, waiters wake and the continuations run on this thread, in registration order.
  template <class Store>
  bool TryComplete(TaskStatus finalStatus, Store&& store) {
    std::vector<Continuation> continuations;
    {
      std::lock_guard lock(mutex_);
      if (Status() != TaskStatus::Running) return false;
      store();
      status_.store(finalStatus, std::memory_order_release);
      continuations.swap(continuations_);
    }
    ended_.notify_all();
    RunContinuations(continuations);
    return true;
  }

 private:
  void RunContinuations(std::vector<Continuation>& continuations) noexcept;
  void MarkFaultObserved() const { faultObserved_.store(true, std::memory_order_relaxed); }

  mutable std::mutex mutex_;
  mutable std::condition_variable ended_;
  std::atomic<TaskStatus> status_{TaskStatus::Running};
  std::vector<std::exception_ptr> errors_;
  std::exception_ptr aggregate_;
  mutable std::atomic<bool> faultObserved_{false};
  std::vector<Continuation> continuations_;
};

template <class T>
class TaskState : public TaskCore {
 public:
  bool TrySetResult(T value) {
    return TryComplete(TaskStatus::RanToCompletion, [&] { value_.emplace(std::move(value)); });
  }
  // Only once the task ran to completion.
  const T& Value() const { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskCore {
 public:
  bool TrySetResult() {
    return TryComplete(TaskStatus::RanToCompletion, [] {});
  }
};

}  // namespace sys::detail

#pragma once
// The system's one task type: the eventual outcome of an operation, shared by everyone holding a copy.
//
// - A task ends once, in one of three final states: ran to completion (with a value for Task<T>),
//   canceled, or faulted with one or more errors (the first of them is "the" error).
// - Reading a fault (Exception, FirstException, Wait, Result, co_await) marks it observed. When the
//   last reference to a faulted task goes and nobody observed the fault, it is raised once on
//   UnobservedTaskExceptions() (nobody listens by default).
// - Continuations run synchronously: on the thread that ends the antecedent, as part of ending it, or
//   on the registering thread before ContinueWith returns when the antecedent has already ended. Given a
//   synchronisation context, a continuation is posted to it instead.
// - A coroutine returning Task<T> starts at once; `co_await task` resumes through the synchronisation
//   context that was current when it suspended, or inline on the ending thread when there was none.
// - Every operation is safe from any thread.
//
// Task<T> is a Task<> (Task<void>), as a typed task is a plain task in the class library.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Event.h"
#include "Base/Tasks/CancellationToken.h"
#include "Base/Tasks/SynchronizationContext.h"
#include "Base/Tasks/TaskExceptions.h"
#include "Base/Tasks/TaskState.h"
#include "Base/Tasks/TaskStatus.h"

namespace sys {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

// Raised with the AggregateException of a faulted task that was released without its fault having
// been observed; on whichever thread released it. Handlers must not throw (what they throw is dropped).
Event<std::exception_ptr>& UnobservedTaskExceptions();

namespace detail {
struct TaskAccess;
template <class T>
class TaskPromise;
template <class T>
class TaskAwaiter;
}  // namespace detail

template <>
class Task<void> {
 public:
  using promise_type = detail::TaskPromise<void>;

  // An empty reference, like a null task: every operation but the comparisons raises
  // InvalidOperationException.
  Task() = default;

  explicit operator bool() const { return core_ != nullptr; }
  friend bool operator==(const Task& a, const Task& b) { return a.core_ == b.core_; }

  TaskStatus Status() const { return Core().Status(); }
  // Ended, in any of the three final states.
  bool IsCompleted() const { return Core().IsCompleted(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

  // The AggregateException of a faulted task, null otherwise. Observes the fault.
  std::exception_ptr Exception() const { return Core().Aggregate(); }
  // The first error of a faulted task, null otherwise. Observes the fault.
  std::exception_ptr FirstException() const;
  // Every error of a faulted task, empty otherwise. Observes the fault.
  const std::vector<std::exception_ptr>& InnerExceptions() const { return Core().Errors(); }

  // Blocks until the task ends; rethrows its first error, or TaskCanceledException when canceled.
  void Wait() const;
  // As Wait, but gives up after `timeout`: false when the task is still running then. −1 ms waits
  // without end; other negative values and more than 2147483647 ms raise ArgumentOutOfRangeException.
  bool Wait(TimeSpan timeout) const;
  bool Wait(std::int64_t milliseconds) const;

  // `continuation(antecedent)` once this task has ended, with the options' choice of final states (a
  // continuation that does not run ends canceled). The returned task ends with what the continuation
  // returns, or faulted with what it throws.
  template <class F>
  auto ContinueWith(F&& continuation, TaskContinuationOptions options = TaskContinuationOptions::None) const;
  // As above, but the continuation is posted to `context` (a null context means synchronously). If the
  // context refuses the post, the returned task faults with its error.
  template <class F>
  auto ContinueWith(F&& continuation, std::shared_ptr<SynchronizationContext> context,
                    TaskContinuationOptions options = TaskContinuationOptions::None) const;

  detail::TaskAwaiter<void> operator co_await() const;

  // This task as a Task<T> when it is one (a typed task handed on as a plain one), else an empty task.
  template <class T>
  Task<T> As() const;

  // --- creating tasks
  static Task CompletedTask();
  template <class T>
  static Task<std::decay_t<T>> FromResult(T&& value);
  // `exception` must not be null (ArgumentNullException).
  template <class T = void>
  static Task<T> FromException(std::exception_ptr exception);
  template <class T = void>
  static Task<T> FromCanceled();

  // `work()` on the thread pool; the task ends with its value or its exception.
  template <class F>
  static auto Run(F&& work);

  // Runs to completion after `milliseconds` (at once for 0), measured on a timer thread, or is canceled
  // when `token` is canceled first (at once when it already is). −1 waits without end; other negative
  // values and more than 2147483647 ms raise ArgumentOutOfRangeException.
  static Task Delay(std::int64_t milliseconds, CancellationToken token = {});
  // The whole milliseconds of `delay`, as above.
  static Task Delay(TimeSpan delay, CancellationToken token = {});

  // Ends once every task has ended: faulted with all their errors (in the order of the tasks, observing
  // them) when any faulted, otherwise canceled when any was canceled, otherwise ran to completion (at
  // once for no tasks). An empty task in the list raises ArgumentException.
  static Task WhenAll(std::vector<Task> tasks);
  // As above, with the values in the order of the tasks.
  template <class T>
  static Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
  // Runs to completion with the first task to end, whatever its final state; among tasks that have
  // already ended, the earliest in the list. No tasks, or an empty task, raise ArgumentException.
  static Task<Task> WhenAny(std::vector<Task> tasks);
  template <class T>
  static Task<Task<T>> WhenAny(std::vector<Task<T>> tasks);

 protected:
  explicit Task(std::shared_ptr<detail::TaskCore> core) : core_(std::move(core)) {}
  detail::TaskCore& Core() const;

  std::shared_ptr<detail::TaskCore> core_;

 private:
  friend struct detail::TaskAccess;
};

template <class T>
class Task : public Task<void> {
  static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "a task carries a plain value");

 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;

  // Blocks until the task ends; its value, or its first error rethrown, or TaskCanceledException.
  const T& Result() const;

  // `continuation(antecedent)`, the antecedent typed as Task<T>; otherwise as Task<>::ContinueWith.
  template <class F>
  auto ContinueWith(F&& continuation, TaskContinuationOptions options = TaskContinuationOptions::None) const;
  template <class F>
  auto ContinueWith(F&& continuation, std::shared_ptr<SynchronizationContext> context,
                    TaskContinuationOptions options = TaskContinuationOptions::None) const;

  detail::TaskAwaiter<T> operator co_await() const;

 private:
  friend struct detail::TaskAccess;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : Task<void>(std::move(state)) {}
  const detail::TaskState<T>& State() const { return static_cast<const detail::TaskState<T>&>(Core()); }
};

}  // namespace sys

// The definitions, in dependency order.
#define SYS_TASKS_INCLUDING_PARTS
#include "Base/Tasks/TaskCompletionSource.h"
#include "Base/Tasks/TaskContinuation.h"
#include "Base/Tasks/TaskCoroutine.h"
#include "Base/Tasks/TaskCombinators.h"
#include "Base/Tasks/TaskFactories.h"
#undef SYS_TASKS_INCLUDING_PARTS

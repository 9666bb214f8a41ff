/*
 * Puts time limits on tasks that carry a value. Timeout and RaceForValue race the task against a
 * delay, tell the winner by task identity and cancel the delay when the task wins;
 * CallbackWithTimeout goes through RaceWithTimeout. Running out of time does not itself stop the
 * task, but WithTimeout and WithTimeoutStruct can request that through the caller's cancellation
 * source.
 */
#pragma once
// The timeout operations of QTaskExtensions. Included by QTaskExtensions.h; include that instead.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Tasks/TimeSpanText.h"

namespace Qalvi::Core::Tasks {

// type_identity_t keeps the action out of template deduction: T comes from the task alone, so a
// plain lambda can be passed.
template <class T>
  requires(!std::is_void_v<T>)
sys::Task<> QTaskExtensions::CallbackWithTimeout(
    const sys::Task<T>& task, std::type_identity_t<std::function<void(const sys::Task<T>&, bool)>> action,
    sys::TimeSpan timeout, ThreadDispatcherPtr threadDispatcher) {
  return RaceWithTimeout(
      task, [task, action = std::move(action)](bool timedOut) { action(task, timedOut); }, timeout,
      std::move(threadDispatcher), std::nullopt);
}

// The outer task tells whether the race was won, the inner one how the task ended. A task that
// faults in time still completes the outer one successfully, so callers must look inside for the
// error.
template <class T>
sys::Task<sys::Task<T>> QTaskExtensions::Timeout(const sys::Task<T>& task, sys::TimeSpan duration,
                                                 ThreadDispatcherPtr threadDispatcher) {
  sys::CancellationTokenSource delaySource;
  const sys::Task<> delay = TaskUtil::Delay(duration, delaySource.Token(), std::move(threadDispatcher));
  sys::TaskCompletionSource<sys::Task<T>> result;
  ContinueWithGeneric(TaskUtil::WhenAny(std::vector<sys::Task<>>{task, delay}),
                      [result, task, delay, delaySource](const sys::Task<sys::Task<>>& race) mutable {
                        if (race.Result() == delay) {
                          result.TrySetCanceled();
                          return;
                        }
                        delaySource.Cancel();
                        result.TrySetResult(task);
                      });
  return result.GetTask();
}

// Takes its parameters by value because it is a coroutine: they live in its frame across the
// co_await, where references could dangle.
template <class Outcome, class T>
sys::Task<Outcome> QTaskExtensions::RaceForValue(sys::Task<T> task, sys::TimeSpan timeout,
                                                 std::optional<sys::CancellationTokenSource> taskCancellationTokenSource,
                                                 ThreadDispatcherPtr threadDispatcher,
                                                 std::function<Outcome(const T&)> made, Outcome none) {
  if (timeout < sys::TimeSpan()) {
    co_return co_await sys::Task<>::FromException<Outcome>(std::make_exception_ptr(
        sys::ArgumentOutOfRangeException("wrong timeout: " + TimeSpanText(timeout) + " (Parameter 'timeout')")));
  }
  // Zero polls without waiting: a task that has already succeeded gives its value, and any other
  // state counts as out of time.
  if (timeout == sys::TimeSpan()) {
    if (task.IsCompletedSuccessfully()) co_return made(task.Result());
  } else {
    sys::CancellationTokenSource delaySource;
    const sys::Task<> delay = TaskUtil::Delay(timeout, delaySource.Token(), std::move(threadDispatcher));
    // Named, since g++ 12 miscompiles a braced list inside a co_await.
    std::vector<sys::Task<>> racers{task, delay};
    const sys::Task<> first = co_await TaskUtil::WhenAny(std::move(racers));
    if (first == task) {
      delaySource.Cancel();
      // A faulted or canceled task falls through like a timeout. With a 5 second limit and a fault
      // after 1 second, the delay and then the caller's source are canceled and the outcome is
      // none, without the error.
      if (task.IsCompletedSuccessfully()) co_return made(task.Result());
    }
  }
  if (taskCancellationTokenSource) taskCancellationTokenSource->Cancel();
  co_return none;
}

template <class T>
sys::Task<Util::Option<T>> QTaskExtensions::WithTimeout(sys::Task<T> task, sys::TimeSpan timeout,
                                                        std::optional<sys::CancellationTokenSource> taskCancellationTokenSource,
                                                        ThreadDispatcherPtr threadDispatcher) {
  return RaceForValue<Util::Option<T>, T>(
      std::move(task), timeout, std::move(taskCancellationTokenSource), std::move(threadDispatcher),
      [](const T& value) { return Util::Option<T>::Create(value); }, Util::Option<T>::None());
}

template <class T>
sys::Task<std::optional<T>> QTaskExtensions::WithTimeoutStruct(
    sys::Task<T> task, sys::TimeSpan timeout, std::optional<sys::CancellationTokenSource> taskCancellationTokenSource,
    ThreadDispatcherPtr threadDispatcher) {
  return RaceForValue<std::optional<T>, T>(
      std::move(task), timeout, std::move(taskCancellationTokenSource), std::move(threadDispatcher),
      [](const T& value) { return std::optional<T>(value); }, std::optional<T>());
}

}  // namespace Qalvi::Core::Tasks

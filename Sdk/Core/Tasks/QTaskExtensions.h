#pragma once
// The parent company's continuation helpers. Each operation attaches one synchronous continuation to
// the antecedent task and returns at once the result task, which ends once the callback has run:
//
//   Callback                     runs the callback whatever the antecedent's end;
//   CallbackOrForwardErrors      runs it only after the antecedent ran to completion, else passes the
//                                cancellation or the antecedent's first error on;
//   CallbackOrLogErrors          the same, logging a cancellation (warning), a fault or a failing
//                                callback (error), and marking the logged faults observed;
//   CallbackOrLogIfUnsuccessful  the same for a task of a Result, also treating an unsuccessful
//                                Result as a logged failure that skips the callback.
//
// A callback is handed the antecedent typed as it was passed. Its return decides the result task: an
// action gives a plain task (a task of bool underneath, true once the action returned); a value R a
// task of R; a plain task or a task of X is unwrapped into a plain task or a task of X that ends as
// the returned task ends. A callback's error ends up in the result task, never in the thread that
// ended the antecedent. The forms with a target completion source (of bool for actions and plain
// tasks, of the value otherwise) copy the outcome into it unless the callback ended it itself, and
// return the target's task.
//
// Nothing here switches threads or takes a lock: a callback runs on the thread that ends the
// antecedent, or on the calling thread before the operation returns when the antecedent has already
// ended. A logger given must outlive the antecedent (Log<T>::Instance() lives as long as the process).

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Options/Option.h"
#include "Sdk/Core/QLogger/LoggerBase.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Core/Tasks/PendingCallback.h"
#include "Sdk/Core/Tasks/TaskForwarding.h"
#include "Sdk/Core/Threading/ThreadDispatcherBase.h"

namespace Qalvi::Core::Tasks {

class QTaskExtensions {
 public:
  using LoggerBase = QLogger::LoggerBase;

  template <class T, class F>
  static auto Callback(const sys::Task<T>& task, F&& callback) {
    return detail::Attach(task, std::forward<F>(callback), [](const sys::Task<T>& ended, auto& pending) {
      if (auto error = pending.Run(ended)) pending.Fault(std::move(error));
    });
  }

  template <class T, class F>
  static auto CallbackOrForwardErrors(const sys::Task<T>& task, F&& ranToCompletionCallback) {
    return detail::Attach(task, std::forward<F>(ranToCompletionCallback), [](const sys::Task<T>& ended, auto& pending) {
      if (ended.IsCanceled()) {
        pending.Cancel();
      } else if (ended.IsFaulted()) {
        pending.Fault(ended.FirstException());
      } else if (auto error = pending.Run(ended)) {
        pending.Fault(std::move(error));
      }
    });
  }

  template <class T, class TTarget, class F>
  static sys::Task<TTarget> CallbackOrForwardErrors(const sys::Task<T>& task,
                                                    sys::TaskCompletionSource<TTarget> targetCompletionSource,
                                                    F&& ranToCompletionCallback) {
    RequireTarget<T, F, TTarget>();
    return detail::ForwardInto(CallbackOrForwardErrors(task, std::forward<F>(ranToCompletionCallback)),
                               std::move(targetCompletionSource));
  }

  template <class T, class F>
  static auto CallbackOrLogErrors(const sys::Task<T>& task, LoggerBase& logger, std::string loggedIfErrors,
                                  F&& ranToCompletionCallback) {
    return detail::Attach(
        task, std::forward<F>(ranToCompletionCallback),
        [&logger, name = std::move(loggedIfErrors)](const sys::Task<T>& ended, auto& pending) {
          if (PassOnLoggedFailure(ended, pending, logger, name)) return;
          if (auto error = pending.Run(ended)) {
            logger.Error(error, "Callback for task '{0}' has faulted.", name);
            pending.Fault(std::move(error));
            pending.ObserveFault();
          }
        });
  }

  template <class T, class TTarget, class F>
  static sys::Task<TTarget> CallbackOrLogErrors(const sys::Task<T>& task, LoggerBase& logger, std::string loggedIfErrors,
                                                sys::TaskCompletionSource<TTarget> targetCompletionSource,
                                                F&& ranToCompletionCallback) {
    RequireTarget<T, F, TTarget>();
    return detail::ForwardInto(
        CallbackOrLogErrors(task, logger, std::move(loggedIfErrors), std::forward<F>(ranToCompletionCallback)),
        std::move(targetCompletionSource));
  }

  // For a task of a Result, with an action or a function returning a plain task. An unsuccessful
  // Result is logged with its error information and ends the result task normally without running the
  // callback (false for an action; a plain task ending with false for a function); a failing callback
  // faults the result task without a log line.
  template <class T, class F>
    requires std::derived_from<T, Util::Result<>>
  static auto CallbackOrLogIfUnsuccessful(const sys::Task<T>& task, LoggerBase& logger, std::string loggedIfErrors,
                                          F&& successfulCallback) {
    using Returned = detail::CallbackReturn<T, std::decay_t<F>>;
    static_assert(std::is_void_v<Returned> || std::is_same_v<Returned, sys::Task<>>,
                  "the callback is an action or returns a plain task");
    return detail::Attach(
        task, std::forward<F>(successfulCallback),
        [&logger, name = std::move(loggedIfErrors)](const sys::Task<T>& ended, auto& pending) {
          if (PassOnLoggedFailure(ended, pending, logger, name)) return;
          const Util::Result<>& result = ended.Result();
          if (!result.IsSuccessful()) {
            const auto& errorInfo = result.ErrorInfo();
            logger.Error("Task '{0}' has completed, but with unsuccessful result. {1}", name,
                         errorInfo ? errorInfo->ToString() : std::string());
            pending.EndUnsuccessful();
          } else if (auto error = pending.Run(ended)) {
            pending.Fault(std::move(error));
            pending.ObserveFault();
          }
        });
  }

  template <class T, class TTarget, class F>
    requires std::derived_from<T, Util::Result<>>
  static sys::Task<TTarget> CallbackOrLogIfUnsuccessful(const sys::Task<T>& task, LoggerBase& logger,
                                                        std::string loggedIfErrors,
                                                        sys::TaskCompletionSource<TTarget> targetCompletionSource,
                                                        F&& successfulCallback) {
    RequireTarget<T, F, TTarget>();
    return detail::ForwardInto(
        CallbackOrLogIfUnsuccessful(task, logger, std::move(loggedIfErrors), std::forward<F>(successfulCallback)),
        std::move(targetCompletionSource));
  }

  // Ends the target with the outcome of the ended `srcTask`: its value when it is a task of T (else
  // T's default), canceled, or its first error. Raises InvalidOperationException "The source task was
  // not completed" for a running source, and the completion source's error for an ended target.
  template <class T>
  static void MarshalResults(sys::TaskCompletionSource<T> targetCompletionSource, const sys::Task<>& srcTask) {
    detail::Marshal(std::move(targetCompletionSource), srcTask, false);
  }

  // One task for a task of a task: the outer task's fault or cancellation, else the inner task's end
  // (true for a plain inner task that ran to completion, the inner value for a task of X).
  template <class X>
  static auto SynchronousUnwrap(const sys::Task<sys::Task<X>>& task) {
    return detail::Unwrap(task);
  }

  // CallbackOrLogErrors with a callback that does nothing: logs, then ends as the antecedent.
  static sys::Task<> LogIfAnyErrors(const sys::Task<>& task, LoggerBase& logger, std::string loggedIfErrors) {
    return CallbackOrLogErrors(task, logger, std::move(loggedIfErrors), [](const sys::Task<>&) {});
  }

  // The same, keeping the antecedent's value; a Result value is marked checked on the way.
  template <class T>
    requires(!std::is_void_v<T>)
  static sys::Task<T> LogIfAnyErrors(const sys::Task<T>& task, LoggerBase& logger, std::string loggedIfErrors) {
    return CallbackOrLogErrors(task, logger, std::move(loggedIfErrors), [](const sys::Task<T>& ended) {
      if constexpr (std::derived_from<T, Util::Result<>>) ended.Result().PreventUncheckedError();
      return ended;
    });
  }

  // Blocks until `task` ends or `timeout` has passed; swallows every error the wait raises (the task's
  // fault or cancellation, a rejected time span).
  static void SafeWait(const sys::Task<>& task, sys::TimeSpan timeout) noexcept;

  // --- timeouts: the time is counted by TaskUtil::Delay on `threadDispatcher` (none: the process-wide
  // choice). A timeout of zero or less means none.
  using ThreadDispatcherPtr = std::shared_ptr<Threading::ThreadDispatcherBase>;

  // Runs `action` once, told whether the time (or `forceTimeout`) ran out first, on the thread that ended
  // the race. The result is canceled when the time ran out, else ends as `task` (its first error when it
  // faulted); an error of `action` faults it. Without a timeout the result ends normally after the action.
  static sys::Task<> CallbackWithTimeout(const sys::Task<>& task, std::function<void(const sys::Task<>&, bool)> action,
                                         sys::TimeSpan timeout, ThreadDispatcherPtr threadDispatcher = nullptr,
                                         sys::CancellationToken forceTimeout = {});
  template <class T>
    requires(!std::is_void_v<T>)
  static sys::Task<> CallbackWithTimeout(const sys::Task<T>& task,
                                         std::type_identity_t<std::function<void(const sys::Task<T>&, bool)>> action,
                                         sys::TimeSpan timeout, ThreadDispatcherPtr threadDispatcher = nullptr);

  // A task whose value is `task` itself when it ended within `duration`, canceled otherwise.
  template <class T>
  static sys::Task<sys::Task<T>> Timeout(const sys::Task<T>& task, sys::TimeSpan duration,
                                         ThreadDispatcherPtr threadDispatcher = nullptr);

  // Some value when `task` ran to completion in time with a value; none when it had none, faulted, was
  // canceled or the time ran out (then `taskCancellationTokenSource`, when given, is canceled). A
  // negative timeout faults the result with sys::ArgumentOutOfRangeException "wrong timeout: …".
  template <class T>
  static sys::Task<Util::Option<T>> WithTimeout(sys::Task<T> task, sys::TimeSpan timeout,
                                                std::optional<sys::CancellationTokenSource> taskCancellationTokenSource = {},
                                                ThreadDispatcherPtr threadDispatcher = nullptr);
  // The same for a value type, with an optional value.
  template <class T>
  static sys::Task<std::optional<T>> WithTimeoutStruct(sys::Task<T> task, sys::TimeSpan timeout,
                                                       std::optional<sys::CancellationTokenSource> taskCancellationTokenSource = {},
                                                       ThreadDispatcherPtr threadDispatcher = nullptr);

  // The platform's own continuation, with the options passed through unchanged.
  template <class T, class F>
  static auto ContinueWithGeneric(const sys::Task<T>& task, F&& continuationFunction,
                                  sys::TaskContinuationOptions options = sys::TaskContinuationOptions::None) {
    return task.ContinueWith(std::forward<F>(continuationFunction), options);
  }

 private:
  // The race of CallbackWithTimeout, with `action` told only whether the time ran out.
  static sys::Task<> RaceWithTimeout(const sys::Task<>& task, std::function<void(bool)> action, sys::TimeSpan timeout,
                                     ThreadDispatcherPtr threadDispatcher, std::optional<sys::CancellationToken> forceTimeout);
  // WithTimeout's routine; `made(value)` builds the outcome, `none` is the empty one.
  template <class Outcome, class T>
  static sys::Task<Outcome> RaceForValue(sys::Task<T> task, sys::TimeSpan timeout,
                                         std::optional<sys::CancellationTokenSource> taskCancellationTokenSource,
                                         ThreadDispatcherPtr threadDispatcher, std::function<Outcome(const T&)> made,
                                         Outcome none);

  template <class T, class F, class TTarget>
  static constexpr void RequireTarget() {
    static_assert(std::is_same_v<TTarget, detail::TargetValueOf<T, F>>,
                  "the target holds bool for an action or a plain task, else the callback's value");
  }

  // Logs and passes on a cancellation (warning) or a fault (error, then marked observed); false when
  // the antecedent ran to completion.
  template <class T, class Pending>
  static bool PassOnLoggedFailure(const sys::Task<T>& ended, Pending& pending, LoggerBase& logger,
                                  const std::string& name) {
    if (ended.IsCanceled()) {
      logger.Warn("Task '{0}' has been canceled.", name);
      pending.Cancel();
      return true;
    }
    if (ended.IsFaulted()) {
      const auto error = ended.FirstException();
      logger.Error(error, "Task '{0}' has faulted.", name);
      pending.Fault(error);
      pending.ObserveFault();
      return true;
    }
    return false;
  }
};

}  // namespace Qalvi::Core::Tasks

#include "Sdk/Core/Tasks/QTaskTimeouts.h"

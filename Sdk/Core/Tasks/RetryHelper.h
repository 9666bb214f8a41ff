#pragma once
// Repeats an operation whose outcome is a Result until one attempt succeeds, waiting between attempts
// with a delay that grows geometrically up to a cap. An attempt fails when its task faults or ends with
// an unsuccessful Result; a canceled attempt ends the run. The run's task ends as the last attempt did.
// ForceRetryNow cuts the wait in progress short; Stop lets no retry start after the attempt in progress.
//
// The operation's name in the log lines ("Shop.Store.Fetch") is given with the task function, for
// example NameOfFunction<&Store::Fetch>().

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Base/Tasks/Task.h"
#include "Base/TypeName.h"
#include "Sdk/Core/Preconditions/MultiPreconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Results/ErrorInfo.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Core/Tasks/FunctionName.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Tasks/TimeSpanText.h"

namespace Qalvi::Core::Tasks {

template <class T = void>
class RetryHelper;

// Names the default logger of every RetryHelper<T>.
template <>
class RetryHelper<void> {
 public:
  RetryHelper() = default;
};

}  // namespace Qalvi::Core::Tasks

// The non-generic class's own name, as its logger's category.
template <>
struct sys::TypeNameOf<Qalvi::Core::Tasks::RetryHelper<void>> {
  static std::string Get() { return "Qalvi.Core.Tasks.RetryHelper"; }
};

namespace Qalvi::Core::Tasks {

template <class T>
class RetryHelper {
  static_assert(std::derived_from<T, Util::Result<>>, "an attempt's outcome is a Result");

 public:
  using TaskFunction = std::function<sys::Task<T>()>;
  using ThreadDispatcherPtr = std::shared_ptr<Threading::ThreadDispatcherBase>;
  using TaskDelayer = std::function<sys::Task<>(sys::TimeSpan, sys::CancellationToken, ThreadDispatcherPtr)>;

  // Bad values are logged as failed preconditions and kept. Without a log, the logger of RetryHelper<>;
  // without a delayer, TaskUtil::Delay.
  RetryHelper(TaskFunction task, FunctionName taskName, std::int32_t maxRetries, sys::TimeSpan initialDelay,
              double retryIntervalMultiplier, sys::TimeSpan maxRetryDelay, QLogger::LoggerBase* log = nullptr,
              ThreadDispatcherPtr threadDispatcher = nullptr, TaskDelayer taskDelayer = nullptr)
      : run_(std::make_shared<Run>(std::move(task), std::move(taskName), maxRetries, initialDelay,
                                   retryIntervalMultiplier, maxRetryDelay,
                                   log ? *log : QLogger::Log<RetryHelper<>>::Instance(), std::move(threadDispatcher),
                                   taskDelayer ? std::move(taskDelayer) : DefaultDelayer())) {
    ErrorHandling::MultiPreconditions checks;
    checks.True(retryIntervalMultiplier >= 1.0);
    checks.True(maxRetryDelay.TotalSeconds() >= 0);
    checks.True(maxRetries >= 0, "For infinite retries, set maxRetries to int.MaxValue");
    checks.True(initialDelay >= sys::TimeSpan());
    if (retryIntervalMultiplier == 1.0) run_->log.Warn("Linear back-off is not recommended");
    if (initialDelay.TotalSeconds() == 0) run_->log.Warn("Initial retry delay should not be zero");
  }

  bool IsStopped() const { return run_->isStopped.load(std::memory_order_acquire); }

  // An error the task function raises for the first attempt reaches the caller.
  sys::Task<T> RunTask() { return TryTask(run_, 0, run_->initialDelay); }
  void ForceRetryNow() {
    std::optional<sys::CancellationTokenSource> wait;
    {
      std::lock_guard lock(run_->delayLock);
      wait = run_->retryDelayCancellationSource;
    }
    if (wait) wait->Cancel();
  }
  void Stop() { run_->isStopped.store(true, std::memory_order_release); }

 private:
  // Shared with the continuations of every run.
  struct Run {
    Run(TaskFunction task, FunctionName taskName, std::int32_t maxRetries, sys::TimeSpan initialDelay,
        double multiplier, sys::TimeSpan maxRetryDelay, QLogger::LoggerBase& log, ThreadDispatcherPtr threadDispatcher,
        TaskDelayer taskDelayer)
        : task(std::move(task)), taskName(std::move(taskName)), maxRetries(maxRetries), initialDelay(initialDelay),
          retryIntervalMultiplier(multiplier), maxRetryDelay(maxRetryDelay), log(log),
          threadDispatcher(std::move(threadDispatcher)), taskDelayer(std::move(taskDelayer)) {}

    const TaskFunction task;
    const FunctionName taskName;
    const std::int32_t maxRetries;
    const sys::TimeSpan initialDelay;
    const double retryIntervalMultiplier;
    const sys::TimeSpan maxRetryDelay;
    QLogger::LoggerBase& log;
    const ThreadDispatcherPtr threadDispatcher;
    const TaskDelayer taskDelayer;
    std::atomic<bool> isStopped{false};
    std::mutex delayLock;
    std::optional<sys::CancellationTokenSource> retryDelayCancellationSource;
  };

  static TaskDelayer DefaultDelayer() {
    return [](sys::TimeSpan delay, sys::CancellationToken token, ThreadDispatcherPtr dispatcher) {
      return TaskUtil::Delay(delay, std::move(token), std::move(dispatcher));
    };
  }

  // The result's error information, or the error inside it when that is itself error information.
  static sys::Object ErrorText(const T& result) {
    const auto& info = result.ErrorInfo();
    if (!info) return {};
    if (const auto* inner = info->Error().template As<std::shared_ptr<const Util::ErrorInfo<>>>(); inner && *inner) {
      return (*inner)->Error();
    }
    return info->ToString();
  }

  static sys::TimeSpan NextDelay(const Run& run, sys::TimeSpan currentDelay) {
    const sys::TimeSpan next(
        static_cast<std::int64_t>(static_cast<double>(currentDelay.Ticks()) * run.retryIntervalMultiplier));
    return next >= run.maxRetryDelay ? run.maxRetryDelay : next;
  }

  static sys::Task<T> TryTask(const std::shared_ptr<Run>& run, std::int32_t retries, sys::TimeSpan currentDelay) {
    return QTaskExtensions::Callback(run->task(), [run, retries, currentDelay](const sys::Task<T>& attempt) {
      if (run->isStopped.load(std::memory_order_acquire) || retries >= run->maxRetries || attempt.IsCanceled() ||
          (attempt.IsCompletedSuccessfully() && attempt.Result().IsSuccessful())) {
        return attempt;
      }
      const sys::Object type = run->taskName.DeclaringType;
      const sys::Object name = run->taskName.Name;
      if (attempt.IsFaulted()) {
        std::vector<sys::Object> args{type, name, currentDelay.TotalSeconds()};
        run->log.WarnParams(attempt.Exception(), "{0}.{1}: Faulted, will retry in {2} seconds.", args);
      } else {
        std::vector<sys::Object> args{type, name, currentDelay.TotalSeconds(), ErrorText(attempt.Result())};
        run->log.WarnParams("{0}.{1}: Failed, will retry in {2} seconds.  Error: {3}", args);
      }
      sys::CancellationTokenSource waitSource;
      {
        std::lock_guard lock(run->delayLock);
        run->retryDelayCancellationSource = waitSource;
      }
      const sys::Task<> wait = run->taskDelayer(currentDelay, waitSource.Token(), run->threadDispatcher);
      return QTaskExtensions::Callback(wait, [run, retries, currentDelay, type, name](const sys::Task<>&) {
        {
          std::lock_guard lock(run->delayLock);
          run->retryDelayCancellationSource.reset();
        }
        std::vector<sys::Object> args{type, name, retries + 1, TimeSpanText(currentDelay)};
        run->log.InfoParams("{0}.{1}: retrying number {2} with delay time of {3}", args);
        return TryTask(run, retries + 1, NextDelay(*run, currentDelay));
      });
    });
  }

  std::shared_ptr<Run> run_;
};

}  // namespace Qalvi::Core::Tasks

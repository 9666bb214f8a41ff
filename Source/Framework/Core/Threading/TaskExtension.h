#pragma once
// Learning on the main thread how an asynchronous task ended: the continuation runs on the
// synchronisation context current at the call (the main thread's, during a later frame, when called
// there), logs a fault or a cancellation, and tells the completer whether the task succeeded.

#include <exception>
#include <functional>
#include <utility>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core {

class TaskExtension {
 public:
  using Completer = std::function<void(bool success)>;
  template <class T>
  using ResultCompleter = std::function<void(const sys::Task<T>& task, bool success)>;

  // `logger` must outlive the task (the framework's loggers live as long as the process). Without a
  // current context the continuation runs on the thread that ends the task. The returned task ends
  // once the completer has run (faulted when it throws).
  static sys::Task<> ContinueOnMainThread(const sys::Task<>& task, const Logging::Logger& logger,
                                          Completer completer = {}) {
    return Continue(task, logger, [completer = std::move(completer)](const sys::Task<>&, bool success) {
      if (completer) completer(success);
    });
  }

  template <class T>
  static sys::Task<> ContinueOnMainThread(const sys::Task<T>& task, const Logging::Logger& logger,
                                          ResultCompleter<T> completer = {}) {
    return Continue(task, logger, [completer = std::move(completer)](const sys::Task<T>& ended, bool success) {
      if (completer) completer(ended, success);
    });
  }

  // The task `start` gives; a start that throws or gives no task ends as a faulted task, so that a
  // continuation always runs and nobody is left waiting.
  template <class T, class Start>
  static sys::Task<T> Started(Start&& start) {
    try {
      sys::Task<T> task = start();
      if (!task) throw sys::InvalidOperationException("No task was started.");
      return task;
    } catch (...) {
      return sys::Task<>::FromException<T>(std::current_exception());
    }
  }

 private:
  // Logs how `ended` ended; true exactly when it carries no exception and was not canceled.
  static bool LogOutcome(const sys::Task<>& ended, const Logging::Logger& logger);

  template <class T, class Notify>
  static sys::Task<> Continue(const sys::Task<T>& task, const Logging::Logger& logger, Notify notify) {
    return task.ContinueWith(
        [&logger, notify = std::move(notify)](const sys::Task<T>& ended) { notify(ended, LogOutcome(ended, logger)); },
        sys::SynchronizationContext::Current());
  }
};

}  // namespace TovelGames::Framework::Core

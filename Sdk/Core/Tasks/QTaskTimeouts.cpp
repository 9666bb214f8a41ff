/*
 * Runs a callback when a task ends or its time runs out, whichever comes first, and returns a task
 * for the whole operation. CallbackWithTimeout binds the task to the action and leaves the work to
 * RaceWithTimeout, which races the task against a delay and, when given, a token that forces the
 * timeout early. The callback runs before the returned task ends.
 */
#include <utility>
#include <vector>

#include "Sdk/Core/Tasks/QTaskExtensions.h"

namespace Qalvi::Core::Tasks {

sys::Task<> QTaskExtensions::CallbackWithTimeout(const sys::Task<>& task,
                                                 std::function<void(const sys::Task<>&, bool)> action,
                                                 sys::TimeSpan timeout, ThreadDispatcherPtr threadDispatcher,
                                                 sys::CancellationToken forceTimeout) {
  return RaceWithTimeout(
      task, [task, action = std::move(action)](bool timedOut) { action(task, timedOut); }, timeout,
      std::move(threadDispatcher), std::move(forceTimeout));
}

sys::Task<> QTaskExtensions::RaceWithTimeout(const sys::Task<>& task, std::function<void(bool)> action,
                                             sys::TimeSpan timeout, ThreadDispatcherPtr threadDispatcher,
                                             std::optional<sys::CancellationToken> forceTimeout) {
  // Zero or less means no limit: the action gets false once the task ends, and neither a delay nor
  // forceTimeout comes into play.
  if (timeout.TotalSeconds() <= 0) {
    return Callback(task, [action = std::move(action)](const sys::Task<>&) { action(false); });
  }
  sys::TaskCompletionSource<> result;
  sys::CancellationTokenSource delaySource;
  const sys::Task<> delay = TaskUtil::Delay(timeout, delaySource.Token(), std::move(threadDispatcher));
  sys::Task<> timeoutTask = delay;
  if (forceTimeout) {
    sys::TaskCompletionSource<bool> forced;
    // Stays registered after the race: a later cancellation only ends `forced`.
    forceTimeout->Register([forced]() mutable { forced.TrySetResult(true); });
    // Folds both causes of a timeout into one task, so the continuation has a single identity to
    // compare with the winner.
    timeoutTask = TaskUtil::WhenAny(std::vector<sys::Task<>>{forced.GetTask(), delay});
  }
  TaskUtil::WhenAny(std::vector<sys::Task<>>{task, timeoutTask})
      .ContinueWith([result, task, timeoutTask, delaySource, action = std::move(action)](
                        const sys::Task<sys::Task<>>& race) mutable {
        const bool timedOut = race.Result() == timeoutTask;
        if (!timedOut) delaySource.Cancel();
        std::exception_ptr error;
        try {
          action(timedOut);
          // A timeout cancels the returned task even though the action ran normally; an error from
          // the action becomes the returned task's error instead.
          if (timedOut) {
            result.TrySetCanceled();
          } else if (task.IsFaulted()) {
            result.TrySetException(task.FirstException());
          } else {
            MarshalResults(result, task);
          }
          return;
        } catch (...) {
          error = std::current_exception();
        }
        result.TrySetException(error);
      });
  return result.GetTask();
}

}  // namespace Qalvi::Core::Tasks

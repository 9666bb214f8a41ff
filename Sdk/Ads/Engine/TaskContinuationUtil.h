#pragma once
// Brings the results of background tasks back to the engine's main thread and makes sure a failing
// task is logged. Initialize captures the main thread's synchronisation context; it runs as a load-time
// hook before the first scene loads, so every later caller finds it. Continuations attached here run
// on the main thread in a later frame; the fault logger runs on the thread that ended the task and
// writes one error line with the error's full text, inner errors included.
//
// Any thread may attach continuations. Before Initialize there is no main thread to come back to, and
// the attaching calls raise sys::InvalidOperationException.

#include <memory>
#include <utility>

#include "Base/Tasks/SynchronizationContext.h"
#include "Base/Tasks/Task.h"

namespace Qalvi::QADE {

class TaskContinuationUtil {
 public:
  TaskContinuationUtil() = delete;

  // Captures the calling thread's synchronisation context, replacing an earlier one.
  static void Initialize();

  // `continuation(task)` on the main thread once the task has ended, whatever its final state; the
  // returned task is the continuation's, with the fault logger attached.
  template <class AntecedentTask, class Continuation>
  static auto ContinueWithOnMainThread(const AntecedentTask& task, Continuation&& continuation) {
    auto next = task.ContinueWith(std::forward<Continuation>(continuation), MainThreadContext());
    AppendExceptionLogging(next);
    return next;
  }

  // Runs `function` on the main thread in a later frame, with the fault logger attached.
  template <class Function>
  static void MainThreadTask(Function&& function) {
    ContinueWithOnMainThread(sys::Task<>::CompletedTask(),
                             [work = std::forward<Function>(function)](const sys::Task<>& /*started*/) { work(); });
  }

  // Writes the full error text of the task as an error line if it faults.
  static void AppendExceptionLogging(const sys::Task<>& task);

 private:
  static std::shared_ptr<sys::SynchronizationContext> MainThreadContext();
};

}  // namespace Qalvi::QADE

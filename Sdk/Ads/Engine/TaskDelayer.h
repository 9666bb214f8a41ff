#pragma once
// Runs an action once, after a delay, on the thread that made the delayer (through its
// synchronisation context; the ad engine makes them on the main thread, so the action runs there in a
// later frame, even for a delay of 0 s). Cancel stops a pending run; a delayer is used for one run.
//
// The delayer owns the pending run: destroying it cancels the run, since the action may use what its
// owner is dropping. A failing action is written as an error line.

#include <functional>
#include <memory>
#include <optional>

#include "Base/Tasks/CancellationToken.h"

namespace Qalvi::QADE {

class TaskDelayer {
 public:
  TaskDelayer(double delaySeconds, std::function<void()> action);
  TaskDelayer(const TaskDelayer&) = delete;
  TaskDelayer& operator=(const TaskDelayer&) = delete;
  ~TaskDelayer();

  // Stops a pending run for good, then disposes; nothing once the run happened or after Dispose.
  void Cancel();
  // Releases the pending run's cancellation; later calls do nothing.
  void Dispose();

 private:
  // Shared with the pending run, which disposes the delayer after its action; empty once the run has
  // happened, has been cancelled or the delayer disposed.
  struct Pending {
    std::optional<sys::CancellationTokenSource> cancelTokenSource;
  };

  // The run's cancellation (copies share it), kept for the destructor after Dispose.
  sys::CancellationTokenSource run_;
  std::shared_ptr<Pending> pending_;
};

}  // namespace Qalvi::QADE

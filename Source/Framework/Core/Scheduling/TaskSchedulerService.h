#pragma once
// Each call waits in a frame routine on the persistent SceneAttachment host, so the action never runs
// inside the scheduling call (a delay of 0 or less means a later frame), and waiting calls outlive the
// service. Main thread only.

#include "Source/Framework/Core/Scheduling/ITaskSchedulerService.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace TovelGames::Framework::Core {

class TaskSchedulerService final : public AbstractService, public ITaskSchedulerService {
 public:
  // One scheduled call.
  struct Task {
    float Delay;  // milliseconds
    Action Callback;
    bool Cancelled = false;
  };

  TaskSchedulerService() = default;

  // The cancel action does nothing once the call has run, or a second time.
  Action ScheduleTask(float delayTime, Action task) override;
  Action ScheduleTaskRealtime(float delayTime, Action task) override;

 private:
  static Action Schedule(float delayTime, Action task, bool realtime);
};

}  // namespace TovelGames::Framework::Core

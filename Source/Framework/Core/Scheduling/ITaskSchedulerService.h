#pragma once

#include <functional>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Core {

// Calls an action once after a delay and hands back an action that cancels the call.
class ITaskSchedulerService : public virtual IService {
 public:
  using Action = std::function<void()>;

  // `delayTime` in milliseconds of game time, which stands still while the time scale is 0.
  virtual Action ScheduleTask(float delayTime, Action task) = 0;
  // `delayTime` in milliseconds of real time.
  virtual Action ScheduleTaskRealtime(float delayTime, Action task) = 0;
};

}  // namespace TovelGames::Framework::Core

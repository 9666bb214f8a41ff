#pragma once
// The main-thread dispatcher's one-shot timer: a frame routine on the dispatcher's component that waits
// the delay in scaled game time and then runs the action. Every operation may come from any thread and
// takes effect on the main thread (at once there, otherwise in the next frame). Once the component is
// destroyed, Cancel and RestartWithTime do nothing. The action's error is reported by the engine's
// routine runner.

#include <functional>
#include <memory>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Core/Threading/Stavo/StavoDispatchQueue.h"
#include "Sdk/Core/Timers/ITimer.h"

namespace Qalvi::Core::StavoUtil {

class StavoThreadDispatcherScript;

class StavoTimer final : public Threading::ITimer {
 public:
  using Action = std::function<void()>;

  // Reads neither handle's target here, so any thread may make one.
  StavoTimer(stavo::Ref<StavoThreadDispatcherScript> script, std::shared_ptr<StavoDispatchQueue> queue,
             sys::TimeSpan delay, Action action);

  void Cancel() override;
  void RestartWithTime(sys::TimeSpan newTime) override;
  void RestartWithTime(float newTimeSeconds) { RestartWithTime(sys::TimeSpan::FromSeconds(newTimeSeconds)); }

 private:
  // Shared with the actions handed to the main thread; touched only there.
  struct Routine {
    stavo::Ref<StavoThreadDispatcherScript> script;
    Action action;
    stavo::RoutineHandle current;

    void Start(sys::TimeSpan delay);
    void Stop();
  };

  const std::shared_ptr<StavoDispatchQueue> queue_;
  const std::shared_ptr<Routine> routine_;
};

}  // namespace Qalvi::Core::StavoUtil

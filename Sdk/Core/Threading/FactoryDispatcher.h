#pragma once
// The dispatchers that take their timers and heart-beats from factories: timers whose action comes
// back through this dispatcher's Invoke (unless the dispatcher says otherwise), and a new heart-beat
// of period 0.1 s over this dispatcher on every call.

#include <memory>

#include "Sdk/Core/Threading/ThreadDispatcherBase.h"
#include "Sdk/Core/Timers/IHeartBeatFactory.h"
#include "Sdk/Core/Timers/ITimerFactory.h"

namespace Qalvi::Core::Threading {

class FactoryDispatcher : public ThreadDispatcherBase {
 public:
  static constexpr sys::TimeSpan HeartBeatPeriod = sys::TimeSpan(sys::TimeSpan::TicksPerSecond / 10);

  std::shared_ptr<ITimer> StartTimer(sys::TimeSpan delay, Action action) override;
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

 protected:
  // Empty factories mean a ThreadedTimerFactory and a TimerHeartBeatFactory.
  FactoryDispatcher(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IHeartBeatFactory> heartBeatFactory);

  // What the timer runs when it fires; by default the action handed back to Invoke.
  virtual Action TimerActionFor(Action action) { return InvokeLater(std::move(action)); }

 private:
  const std::shared_ptr<ITimerFactory> timerFactory_;
  const std::shared_ptr<IHeartBeatFactory> heartBeatFactory_;
};

}  // namespace Qalvi::Core::Threading

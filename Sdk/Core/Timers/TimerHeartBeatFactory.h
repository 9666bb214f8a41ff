/*
 * Lets code that knows just IHeartBeatFactory obtain a system-timer beat for a dispatcher, with
 * the period chosen for each heart-beat it creates.
 */
#pragma once

#include "Sdk/Core/Timers/IHeartBeatFactory.h"

namespace Qalvi::Core::Threading {

// Makes TimerHeartBeats.
class TimerHeartBeatFactory final : public IHeartBeatFactory {
 public:
  std::shared_ptr<IHeartBeat> CreateTimerHeartBeat(const std::shared_ptr<ThreadDispatcherBase>& threadDispatcher,
                                                   sys::TimeSpan delay) override;
};

}  // namespace Qalvi::Core::Threading

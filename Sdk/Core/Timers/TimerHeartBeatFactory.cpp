/*
 * Builds shared TimerHeartBeats and returns them as IHeartBeat; the constructor posts the first
 * tick, so no separate start call is needed.
 */
#include "Sdk/Core/Timers/TimerHeartBeatFactory.h"

#include "Sdk/Core/Timers/TimerHeartBeat.h"

namespace Qalvi::Core::Threading {

std::shared_ptr<IHeartBeat> TimerHeartBeatFactory::CreateTimerHeartBeat(
    const std::shared_ptr<ThreadDispatcherBase>& threadDispatcher, sys::TimeSpan delay) {
  return std::make_shared<TimerHeartBeat>(threadDispatcher, delay);
}

}  // namespace Qalvi::Core::Threading

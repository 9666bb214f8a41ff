#include "Sdk/Core/Threading/FactoryDispatcher.h"

#include <utility>

#include "Sdk/Core/Timers/ThreadedTimerFactory.h"
#include "Sdk/Core/Timers/TimerHeartBeatFactory.h"

namespace Qalvi::Core::Threading {

FactoryDispatcher::FactoryDispatcher(std::shared_ptr<ITimerFactory> timerFactory,
                                     std::shared_ptr<IHeartBeatFactory> heartBeatFactory)
    : timerFactory_(timerFactory ? std::move(timerFactory) : std::make_shared<ThreadedTimerFactory>()),
      heartBeatFactory_(heartBeatFactory ? std::move(heartBeatFactory) : std::make_shared<TimerHeartBeatFactory>()) {}

std::shared_ptr<ITimer> FactoryDispatcher::StartTimer(sys::TimeSpan delay, Action action) {
  if (!CheckNotDisposed()) return nullptr;
  return timerFactory_->CreateTimerBase(delay, TimerActionFor(std::move(action)));
}

std::shared_ptr<IHeartBeat> FactoryDispatcher::GenerateHeartBeat() {
  if (!CheckNotDisposed()) return nullptr;
  return heartBeatFactory_->CreateTimerHeartBeat(shared_from_this(), HeartBeatPeriod);
}

}  // namespace Qalvi::Core::Threading

#pragma once

#include <memory>

#include "Base/DateTime.h"
#include "Sdk/Core/Timers/IHeartBeat.h"

namespace Qalvi::Core::Threading {

class ThreadDispatcherBase;

class IHeartBeatFactory {
 public:
  virtual ~IHeartBeatFactory() = default;

  // A beat every `delay` whose handlers run on `threadDispatcher`, which it does not keep alive.
  virtual std::shared_ptr<IHeartBeat> CreateTimerHeartBeat(const std::shared_ptr<ThreadDispatcherBase>& threadDispatcher,
                                                           sys::TimeSpan delay) = 0;
};

}  // namespace Qalvi::Core::Threading

#pragma once

#include <functional>
#include <memory>

#include "Base/DateTime.h"
#include "Sdk/Core/Timers/ITimer.h"

namespace Qalvi::Core::Threading {

class ITimerFactory {
 public:
  virtual ~ITimerFactory() = default;

  // A timer that is already running.
  virtual std::shared_ptr<ITimer> CreateTimerBase(sys::TimeSpan delay, std::function<void()> action) = 0;
};

}  // namespace Qalvi::Core::Threading

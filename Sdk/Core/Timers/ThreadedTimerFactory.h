/*
 * Lets code that knows just ITimerFactory obtain one-shot timers whose action runs on a pool
 * thread.
 */
#pragma once

#include "Sdk/Core/Timers/ITimerFactory.h"

namespace Qalvi::Core::Threading {

// Makes ThreadedTimers.
class ThreadedTimerFactory final : public ITimerFactory {
 public:
  std::shared_ptr<ITimer> CreateTimerBase(sys::TimeSpan delay, std::function<void()> action) override;
};

}  // namespace Qalvi::Core::Threading

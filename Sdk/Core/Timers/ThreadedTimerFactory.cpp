/*
 * Hands out shared ThreadedTimers through the ITimer interface; the constructor starts each one,
 * so it is returned already running.
 */
#include "Sdk/Core/Timers/ThreadedTimerFactory.h"

#include <utility>

#include "Sdk/Core/Timers/ThreadedTimer.h"

namespace Qalvi::Core::Threading {

std::shared_ptr<ITimer> ThreadedTimerFactory::CreateTimerBase(sys::TimeSpan delay, std::function<void()> action) {
  return std::make_shared<ThreadedTimer>(delay, std::move(action));
}

}  // namespace Qalvi::Core::Threading

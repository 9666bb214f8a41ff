/*
 * Raises the beat on the caller's stack and hands whatever a handler throws to the log instead of
 * the pumping code.
 */
#include "Sdk/Core/Timers/ManualHeartBeat.h"

#include <exception>

#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Threading {

void ManualHeartBeat::Pump() {
  if (heartBeat_.Count() == 0) return;
  try {
    heartBeat_.Raise();
  } catch (...) {
    QLogger::Log<ManualHeartBeat>::Error(std::current_exception(), "Encountered exception in event handler: HeartBeat.");
  }
}

}  // namespace Qalvi::Core::Threading

#include "Sdk/Core/Tasks/QTaskExtensions.h"

namespace Qalvi::Core::Tasks {

void QTaskExtensions::SafeWait(const sys::Task<>& task, sys::TimeSpan timeout) noexcept {
  try {
    task.Wait(timeout);
  } catch (...) {
    // A wait that fails is a wait that ended.
  }
}

}  // namespace Qalvi::Core::Tasks

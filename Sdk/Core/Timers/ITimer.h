#pragma once
// A one-shot timer: runs its action once after a delay, on whichever thread its maker chose.

#include "Base/DateTime.h"

namespace Qalvi::Core::Threading {

class ITimer {
 public:
  virtual ~ITimer() = default;

  virtual void Cancel() = 0;
  // Runs the action once more after `newTime`, whether or not it has fired already.
  virtual void RestartWithTime(sys::TimeSpan newTime) = 0;
};

}  // namespace Qalvi::Core::Threading

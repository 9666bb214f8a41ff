/*
 * Implements the waits and error reads of the plain task on top of its shared core. They all go
 * through Core, which turns an empty task into an exception instead of a null dereference.
 */
#include "Base/Tasks/Task.h"

#include <chrono>

#include "Base/Tasks/TaskTimeout.h"

namespace sys {

Event<std::exception_ptr>& UnobservedTaskExceptions() {
  // Never destroyed: tasks may be released while the process shuts down.
  static auto* const event = new Event<std::exception_ptr>();
  return *event;
}

detail::TaskCore& Task<void>::Core() const {
  if (!core_) throw InvalidOperationException("The task is empty.");
  return *core_;
}

std::exception_ptr Task<void>::FirstException() const {
  const auto& errors = Core().Errors();
  return errors.empty() ? nullptr : errors.front();
}

void Task<void>::Wait() const {
  Core().WaitForCompletion();
  Core().ThrowIfUnsuccessful();
}

bool Task<void>::Wait(TimeSpan timeout) const {
  // Converted to whole milliseconds here; the other overload does the waiting.
  return Wait(detail::ValidatedTimeout(timeout, "timeout"));
}

bool Task<void>::Wait(std::int64_t milliseconds) const {
  // Infinite is split off because it is a marker value, not a length of time to wait for.
  if (detail::ValidatedTimeout(milliseconds, "millisecondsTimeout") == detail::kInfiniteTimeout) {
    Wait();
    return true;
  }
  // Giving up returns before the outcome is looked at, so false never comes with the task's error.
  if (!Core().WaitForCompletion(std::chrono::milliseconds(milliseconds))) return false;
  Core().ThrowIfUnsuccessful();
  return true;
}

}  // namespace sys

#include "Source/Framework/Core/Threading/TaskExtension.h"

namespace TovelGames::Framework::Core {

bool TaskExtension::LogOutcome(const sys::Task<>& ended, const Logging::Logger& logger) {
  if (const auto exception = ended.Exception()) {
    logger.Error("Task execution result in exception", exception);
  }
  if (ended.IsFaulted()) {
    logger.Error("The Task has been faulted.");
    return false;
  }
  if (ended.IsCanceled()) {
    logger.Error("The Task has been cancelled.");
    return false;
  }
  logger.Debug(
      "The Task has been completed. But that doesn't mean the process result in success. Please check the logs.");
  return true;
}

}  // namespace TovelGames::Framework::Core

#pragma once
// The SDK's small logging helpers, and a bridge to the crash reporter service that stays silent until
// Initialize has found the service.

#include <exception>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class DebugUtils {
 public:
  using Logger = Core::Logging::Logger;

  // Debug.
  static void DebugExtended(const Logger& logger, std::string_view message);
  // Debug as well: the SDK's informational lines stay out of the running system's log.
  static void InfoExtended(const Logger& logger, std::string_view message);
  static void WarnExtended(const Logger& logger, std::string_view message);
  // Error.
  static void CustomException(const Logger& logger, std::string_view message);
  // Error and Fatal, with the exception as the only argument when there is one.
  static void ErrorExtended(const Logger& logger, std::string_view message, const std::exception_ptr& e);
  static void FatalExtended(const Logger& logger, std::string_view message, const std::exception_ptr& e);
  // "An exception occurred with message: " + the message, then the exception, to the engine's console.
  static void DebugException(const std::exception_ptr& e);

  // Asks the service container for the crash reporter service; keeps it (weakly) once it has started.
  static void Initialize();
  static void CrashReporterLog(const std::string& message);
  static void CrashReporterLogException(const std::exception_ptr& exception);
  // Metadata under `key`: a one-entry map of the key to the value.
  static void CrashReporterSetKey(const std::string& key, const std::string& value);
  static void CrashReporterSetUserId(const std::string& userId);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

/*
 * Fills a LogConfig from already separated values and decides what happens when that fails.
 * Without safeMode the exception goes on to the caller, which is how a bad line can fail a whole
 * load. With it, the object becomes the default configuration and the error is reported to the
 * engine console, if one can be resolved.
 */
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"
#include "Sdk/Core/QLogger/TextRules.h"

namespace Qalvi::Core::QLogger {

Config::LogConfig::LogConfig(bool enable, LogLevel level, std::string_view pattern,
                             const std::set<std::string>& appenderNames, std::set<std::string> playerIds,
                             bool safeMode) {
  try {
    Create(enable, level, pattern, appenderNames, std::move(playerIds));
  } catch (...) {
    // Create assigns field by field and may have stopped halfway, so the whole object is replaced
    // rather than left with a mix of new and default values.
    if (!safeMode) throw;
    *this = LogConfig();
    LogException(std::current_exception());
  }
}

std::shared_ptr<Config::LogConfig> Config::LogConfig::CreateDefault() {
  return std::shared_ptr<LogConfig>(new LogConfig());
}

void Config::LogConfig::Create(bool enable, LogLevel level, std::string_view pattern,
                               const std::set<std::string>& appenderNames, std::set<std::string> playerIds) {
  pattern_ = CategoryPattern(pattern);
  enable_ = enable;
  level_ = level;
  appenders_ = Sanitize(appenderNames);
  playerIds_ = std::move(playerIds);
}

// ParseLine passes names that are already sanitized; this covers callers that construct a
// LogConfig directly. Names that become equal merge into one entry.
std::set<std::string> Config::LogConfig::Sanitize(const std::set<std::string>& names) {
  std::set<std::string> sanitized;
  for (const auto& name : names) sanitized.insert(SanitizedName(name));
  return sanitized;
}

void Config::LogConfig::LogException(const std::exception_ptr& exception) {
  std::function<void(const std::string&)> logError;
  if (!QLoggerReflectionHelper::TryResolveStaticMethod(QLoggerReflectionHelper::kEngineConsole, "LogError", logError)) {
    return;  // no engine console in this program
  }
  logError("Error while creating LogConfig instance: " + sys::ExceptionMessage(exception) +
           " Default empty log config was created.");
}

}  // namespace Qalvi::Core::QLogger

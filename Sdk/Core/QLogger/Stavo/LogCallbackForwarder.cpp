/*
 * Passes engine log messages on to a QLogger logger, choosing the record's level from the engine's
 * message kind. The constructors all end in the one that takes a logger, which may be null; the
 * handler then does nothing.
 */
#include "Sdk/Core/QLogger/Stavo/LogCallbackForwarder.h"

#include <utility>

#include "Base/TypeName.h"
#include "Sdk/Core/QLogger/LoggerFactory.h"

namespace Qalvi::Core::StavoUtil {

LogCallbackForwarder::LogCallbackForwarder() : LogCallbackForwarder(sys::TypeName<LogCallbackForwarder>(), true) {}

LogCallbackForwarder::LogCallbackForwarder(std::shared_ptr<QLogger::LoggerBase> logger, bool preventRecursion)
    : logger(std::move(logger)), preventRecursion(preventRecursion) {}

LogCallbackForwarder::LogCallbackForwarder(std::string_view categoryName, bool preventRecursion)
    : LogCallbackForwarder(QLogger::LoggerFactory::Instance()->ForName(categoryName), preventRecursion) {}

// A case-sensitive search anywhere in the trace, so "StavoConsoleAppender" matches through
// "ConsoleAppender". An empty trace matches nothing and is forwarded.
bool LogCallbackForwarder::ContainsRecursion(std::string_view stackTrace) {
  for (std::string_view part : {"ConsoleAppender", "QLogger", "LogCallbackForwarder"}) {
    if (stackTrace.find(part) != std::string_view::npos) return true;
  }
  return false;
}

void LogCallbackForwarder::Handler(std::string_view condition, std::string_view stackTrace, stavo::LogType kind) {
  if (!logger) return;
  // A record written to the engine console can come back here as an engine message; without this
  // test it would be logged again, and so on without end.
  if (preventRecursion && ContainsRecursion(stackTrace)) return;
  switch (kind) {
    case stavo::LogType::Warning:
      logger->Warn(Format, condition, stackTrace);
      break;
    case stavo::LogType::Log:
      logger->Info(Format, condition, stackTrace);
      break;
    case stavo::LogType::Error:
    case stavo::LogType::Assert:
    case stavo::LogType::Exception:
      logger->Error(Format, condition, stackTrace);
      break;
  }
}

}  // namespace Qalvi::Core::StavoUtil

#pragma once
// Raises events so that every handler runs even when one of them throws: the exception is logged at
// error level through the given logger, naming the handler, and the next handler runs. A missing
// logger is a failed precondition, and then nothing is called.
//
//   EventsUtil::SafeInvoke(onDone, &Log<Uploader>::Instance(), result);   // one handler
//   SafeEvent<bool> paused;  paused.Raise(&log, true);                    // every handler, one by one

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::Util::EventsUtil {

namespace detail {

// The handler's description in the error line: the type of the callable it holds.
std::string HandlerDescription(const std::type_info& callable);

// Logs the failed precondition that the logger is set.
void ReportMissingLog();

template <class... Params, class... Args>
void InvokeLoggingFailure(const std::function<void(Params...)>& handler, QLogger::LoggerBase& log, Args&&... args) {
  try {
    handler(std::forward<Args>(args)...);
  } catch (...) {
    log.Error(std::current_exception(), "Encountered exception in event handler: {0}.",
              HandlerDescription(handler.target_type()));
  }
}

}  // namespace detail

// Calls `handler` with `args` unless it or `log` is missing; its exception is logged, never thrown.
template <class... Params, class... Args>
void SafeInvoke(const std::function<void(Params...)>& handler, QLogger::LoggerBase* log, Args&&... args) {
  if (log == nullptr) return detail::ReportMissingLog();
  if (!handler) return;
  detail::InvokeLoggingFailure(handler, *log, std::forward<Args>(args)...);
}

}  // namespace Qalvi::Core::Util::EventsUtil

#pragma once
// Turns the engine's own log messages into QLogger records: meant to be subscribed to the engine's
// log-message event. Messages whose stack trace passes through the logger itself are ignored when
// recursion is prevented.

#include <memory>
#include <string_view>

#include "Engine/Core/Console.h"
#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::StavoUtil {

class LogCallbackForwarder {
 public:
  // The record's message: the condition, a line feed and the stack trace.
  static constexpr std::string_view Format = "{0}\n{1}";

  // Under the category of this class, with recursion prevented.
  LogCallbackForwarder();
  LogCallbackForwarder(std::shared_ptr<QLogger::LoggerBase> logger, bool preventRecursion);
  LogCallbackForwarder(std::string_view categoryName, bool preventRecursion);

  // Engine warnings become Warn records, plain logs Info, errors, asserts and exceptions Error; other
  // kinds are ignored.
  void Handler(std::string_view condition, std::string_view stackTrace, stavo::LogType kind);

 private:
  static bool ContainsRecursion(std::string_view stackTrace);

  std::shared_ptr<QLogger::LoggerBase> logger;
  bool preventRecursion;
};

}  // namespace Qalvi::Core::StavoUtil

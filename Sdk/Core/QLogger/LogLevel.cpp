/*
 * Converts log levels to text and back through one table, so the printed word, the member name and
 * the parser cannot drift apart. A new level needs a row here as well as its enum value.
 */
#include "Sdk/Core/QLogger/LogLevel.h"

#include <charconv>
#include <string>

#include "Base/WhiteSpace.h"
#include "Sdk/Core/QLogger/TextRules.h"

namespace Qalvi::Core::QLogger {

namespace {

struct LevelName {
  LogLevel level;
  std::string_view member;
  std::string_view indicator;
};

constexpr LevelName kLevelNames[] = {
    {LogLevel::Trace, "Trace", "TRACE"}, {LogLevel::Debug, "Debug", "DEBUG"}, {LogLevel::Info, "Info", "INFO"},
    {LogLevel::Warn, "Warn", "WARN"},    {LogLevel::Error, "Error", "ERROR"},
};

}  // namespace

std::string_view LevelIndicator(LogLevel level) {
  for (const auto& entry : kLevelNames) {
    if (entry.level == level) return entry.indicator;
  }
  return {};
}

std::optional<LogLevel> ParseLogLevel(std::string_view text) {
  text = sys::Trim(text);
  const std::string lower = LowerCased(text);
  for (const auto& entry : kLevelNames) {
    if (lower == LowerCased(entry.member)) return entry.level;
  }
  // from_chars accepts a minus sign but no plus, so one plus is dropped: "+3" gives 3. "+-3" keeps
  // its plus and is therefore refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing text such as "3x".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The range is not checked: "7" gives a level outside the named ones, for which
  // Logger::GetAppenders returns no appenders.
  return static_cast<LogLevel>(value);
}

}  // namespace Qalvi::Core::QLogger

std::string_view sys::EnumNames<Qalvi::Core::QLogger::LogLevel>::Name(Qalvi::Core::QLogger::LogLevel level) {
  for (const auto& entry : Qalvi::Core::QLogger::kLevelNames) {
    if (entry.level == level) return entry.member;
  }
  return {};
}

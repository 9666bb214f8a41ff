/*
 * Builds a log line from left to right: the fixed prefix, then level, time and category unless the
 * options hide them, then the message and possibly a short form of the exception.
 */
#include "Source/Framework/Core/Logging/DefaultFormatter.h"

#include <span>

#include "Base/Exception.h"
#include "Base/Format.h"

namespace TovelGames::Framework::Core::Logging {

namespace {

// A log call must never fail on its own text, so a malformed format is written as it stands.
std::string FormatOrRaw(std::string_view format, std::span<const sys::Object> args) {
  try {
    return sys::Format(format, args);
  } catch (const sys::FormatException&) {
    return std::string(format);
  }
}

std::string LevelField(LogLevel level, bool shortName) {
  std::string name(LogLevelName(level));
  // The check for an empty name matters, since resize(1) would add a null character to it.
  if (shortName && !name.empty()) name.resize(1);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

}  // namespace

std::string DefaultFormatter::Build(const LogData& data) const {
  const FormatOptions options = Options();
  std::string line = "[TV]";
  if (!HasFlag(options, FormatOptions::HideLogLevel)) {
    line += " [" + LevelField(data.logLevel, HasFlag(options, FormatOptions::ShortLogLevel)) + "]";
  }
  if (!HasFlag(options, FormatOptions::HideTime) && !TimeFormat().empty()) {
    const sys::Object time(data.time);
    // The brackets become part of the format, so "{0:HH:mm}" gives " [13:45]". An empty time
    // format skips the field, brackets included.
    line += FormatOrRaw(" [" + TimeFormat() + "]", std::span<const sys::Object>(&time, 1));
  }
  if (!HasFlag(options, FormatOptions::HideCategoryNames)) {
    line += " [" + data.fullCategoryName + "]";
  }
  line += ' ';
  const std::string message = data.message.ToString();
  // Without arguments the message is not treated as a format, so braces in it, as in JSON text,
  // stay as they are.
  line += data.args.empty() ? message : FormatOrRaw(message, data.args);
  // Skipped under the default options, which include PrintExceptionDetails.
  if (!HasFlag(options, FormatOptions::PrintExceptionDetails) && data.exception) {
    line += " (" + sys::ExceptionTypeName(data.exception) + ":" + sys::ExceptionMessage(data.exception) + ")";
  }
  return line;
}

}  // namespace TovelGames::Framework::Core::Logging

/*
 * Formats records into engine console lines and owns the queue through which they arrive. The
 * queue's writer calls the static formatter, which sends a short record out whole and splits a
 * long one into lines and then into pieces. The attached exception goes out once, after the text.
 */
#include "Sdk/Core/QLogger/Stavo/QLoggerDispatcherScript.h"

#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Engine/Core/Console.h"

namespace Qalvi::Core::QLogger {

namespace {

// Counts prefix, message and suffix together in UTF-16 code units. A prefix of 60 and a message of
// 839 make 899 and stay whole; one unit more takes the splitting path.
constexpr std::size_t kMaxSingleLineLength = 899;
constexpr std::size_t kKeptLeadingLines = 2;
// With three lines all are kept. With ten, indexes 0 and 1 stay, 2 to 8 are dropped, and the
// marker precedes index 9.
constexpr std::size_t kLinesBeforeSlicing = 4;

// Lines end at "\r\n", "\r" or "\n"; empty lines count.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    lines.push_back(text.substr(start, at - start));
    // Steps over the second half of "\r\n", so "a\r\nb" gives "a" and "b" with no empty line
    // between them.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    start = at + 1;
  }
  // Runs even when nothing is left: empty text gives one empty line, and a final line break gives
  // an empty last line. The result therefore has at least one entry.
  lines.push_back(text.substr(start));
  return lines;
}

// The bytes of the UTF-8 character at `at`; a stray byte counts as a character of its own.
std::size_t CharacterBytes(std::string_view text, std::size_t at) {
  // Where char is signed, bytes from 0x80 up would be negative and fail every comparison below,
  // hence the cast. The length comes from the lead byte alone (0xE2 gives 3) and is cut to what
  // remains of the text.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

}  // namespace

// The writer captures nothing from the component, so the shared queue can outlive it without
// holding a dangling pointer.
QLoggerDispatcherScript::QLoggerDispatcherScript()
    : queue_(std::make_shared<LogDispatchQueue>([](const LogMessage& message) {
        WriteMessage(message.Level, message.Name, message.Message, message.Exception,
                     message.LogStackTraceAsString().value_or(std::string()), message.TimeOccurred);
      })) {}

// Destruction without callbacks (the engine ending) must close the queue as well.
QLoggerDispatcherScript::~QLoggerDispatcherScript() { queue_->Close(); }

void QLoggerDispatcherScript::WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                                           const std::exception_ptr& exception, std::string_view /*stackText*/,
                                           sys::DateTime time) {
  const std::string prefix = time.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss.fffffffzzz") + " [" + std::string(name) +
                             "] " + std::string(LevelIndicator(level)) + ": ";
  const std::string suffix = exception ? " - with exception " + sys::ExceptionTypeName(exception) + ":" : "";
  if (sys::Utf16Length(prefix) + sys::Utf16Length(message) + sys::Utf16Length(suffix) <= kMaxSingleLineLength) {
    WriteConsoleMessage(prefix + std::string(message) + suffix, level, exception);
    return;
  }
  const std::vector<std::string_view> lines = Lines(message);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    if (lines.size() >= kLinesBeforeSlicing && i >= kKeptLeadingLines && !last) continue;
    if (lines.size() >= kLinesBeforeSlicing && last) texts.emplace_back(kSlicedMarker);
    // Each kept line repeats the prefix, but only the last carries the exception suffix. The
    // marker stands without either.
    texts.push_back(prefix + std::string(lines[i]) + (last ? suffix : std::string()));
  }
  for (const std::string& text : texts) WriteLongConsoleMessage(text, level, kMaxConsoleMessageLength);
  // No text is passed, so this writes just the exception, or nothing when there is none.
  WriteConsoleMessage(std::nullopt, level, exception);
}

void QLoggerDispatcherScript::WriteLongConsoleMessage(std::string_view text, LogLevel level, std::size_t maximum) {
  std::size_t pieceStart = 0;
  std::size_t pieceUnits = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t bytes = CharacterBytes(text, at);
    const std::size_t units = sys::Utf16Length(text.substr(at, bytes));
    // Closes the piece before the character that would overflow it: at 899 units of 900, a
    // two-unit character starts the next piece. The second condition keeps a piece from being
    // empty when a single character exceeds the maximum.
    if (pieceUnits + units > maximum && at > pieceStart) {
      WriteConsoleMessage(text.substr(pieceStart, at - pieceStart), level, nullptr);
      pieceStart = at;
      pieceUnits = 0;
    }
    pieceUnits += units;
    at += bytes;
  }
  if (pieceStart < text.size()) WriteConsoleMessage(text.substr(pieceStart), level, nullptr);
}

void QLoggerDispatcherScript::WriteConsoleMessage(std::optional<std::string_view> text, LogLevel level,
                                                  const std::exception_ptr& exception) {
  // An absent text skips the line, whereas an empty one is still written.
  if (text) {
    switch (level) {
      case LogLevel::Warn:
        stavo::Console::LogWarning(*text);
        break;
      case LogLevel::Error:
        stavo::Console::LogError(*text);
        break;
      default:
        stavo::Console::Log(*text);
        break;
    }
  }
  if (exception) stavo::Console::LogException(exception);
}

}  // namespace Qalvi::Core::QLogger

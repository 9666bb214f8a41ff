/*
 * Parses configuration lines into LogConfig entries. A line starts with the character that
 * separates its fields: the enable word, the level, the category pattern, the appender names and,
 * optionally, the player ids. Lines that are too short or have too few fields are skipped, while
 * an unknown level throws and so makes Load reject the whole configuration.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Core/QLogger/Config.h"
#include "Sdk/Core/QLogger/TextRules.h"

namespace Qalvi::Core::QLogger {

namespace {

constexpr std::size_t kRequiredFields = 4;

// The bytes of the first character, which separates the fields.
std::string_view Separator(std::string_view line) {
  // The lead byte of a UTF-8 sequence tells its length: 0x7C ('|') gives 1, 0xC2 gives 2. The line
  // must not be empty, which ParseLine checks first.
  const auto lead = static_cast<unsigned char>(line.front());
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return line.substr(0, length);
}

// Every field, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    // The separator must not be empty, or find would match at 0 forever. "a,,b" gives "a", "" and
    // "b"; an empty text gives one empty field.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    fields.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  fields.push_back(text);
  return fields;
}

std::set<std::string> Names(std::string_view list, bool sanitize) {
  std::set<std::string> names;
  for (std::string_view name : Split(list, ",")) {
    names.insert(sanitize ? SanitizedName(name) : std::string(sys::Trim(name)));
  }
  return names;
}

std::shared_ptr<Config::LogConfig> ParseLine(std::string_view line) {
  if (sys::Utf16Length(line) <= 1) return nullptr;
  const std::string_view separator = Separator(line);
  // "|enable|Warn|Foo|Console" is cut at '|' into "enable", "Warn", "Foo" and "Console". A fifth
  // field would hold the player ids.
  const std::vector<std::string_view> fields = Split(line.substr(separator.size()), separator);
  if (fields.size() < kRequiredFields) return nullptr;
  // Any other word makes a disabled entry, not an error.
  const bool enable = LowerCased(fields[0]) == "enable";
  const auto level = ParseLogLevel(fields[1]);
  if (!level) throw sys::FormatException("Unknown log level '" + std::string(fields[1]) + "'.");
  std::set<std::string> players;
  if (fields.size() > kRequiredFields) players = Names(fields[kRequiredFields], false);
  return std::make_shared<Config::LogConfig>(enable, *level, fields[2], Names(fields[3], true), std::move(players));
}

std::vector<std::shared_ptr<Config::LogConfig>> ParseLines(std::span<const std::string> lines) {
  std::vector<std::shared_ptr<Config::LogConfig>> parsed;
  for (const std::string& line : lines) {
    if (auto logConfig = ParseLine(line)) parsed.push_back(std::move(logConfig));
  }
  return parsed;
}

}  // namespace

Config::Config(std::span<const std::string> lines) : Config(ParseLines(lines)) {}

LoadConfigResult Config::Load(std::span<const std::string> lines) {
  try {
    // The constructor does the parsing, so its exceptions surface inside this try.
    return {true, QLoggerLoadError::None, std::make_shared<Config>(lines)};
  } catch (...) {
    return {false, QLoggerLoadError::InvalidFormat, nullptr};
  }
}

}  // namespace Qalvi::Core::QLogger

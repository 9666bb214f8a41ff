// DateTime text under the invariant culture: custom patterns letter by letter, and the standard
// single-letter formats as the invariant culture spells them out.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Exception.h"

namespace sys {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                          "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr int kMaxFractionDigits = 7;

constexpr std::array<std::pair<char, std::string_view>, 18> kStandardPatterns = {{
    {'d', "MM/dd/yyyy"},
    {'D', "dddd, dd MMMM yyyy"},
    {'f', "dddd, dd MMMM yyyy HH:mm"},
    {'F', "dddd, dd MMMM yyyy HH:mm:ss"},
    {'g', "MM/dd/yyyy HH:mm"},
    {'G', "MM/dd/yyyy HH:mm:ss"},
    {'m', "MMMM dd"},
    {'M', "MMMM dd"},
    {'o', "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"},
    {'O', "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"},
    {'r', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'R', "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'s', "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
    {'t', "HH:mm"},
    {'T', "HH:mm:ss"},
    {'u', "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {'y', "yyyy MMMM"},
    {'Y', "yyyy MMMM"},
}};

[[noreturn]] void ThrowBadFormat() { throw FormatException("Input string was not in a correct format."); }

void AppendPadded(std::string& text, long long value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  text += digits;
}

// "+01:00", "+01" or "+1" for an offset, by the number of 'z' letters.
void AppendOffset(std::string& text, TimeSpan offset, int letters) {
  const std::int64_t totalMinutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  text += totalMinutes < 0 ? '-' : '+';
  const long long hours = std::llabs(totalMinutes) / 60;
  AppendPadded(text, hours, letters == 1 ? 1 : 2);
  if (letters >= 3) {
    text += ':';
    AppendPadded(text, std::llabs(totalMinutes) % 60, 2);
  }
}

void AppendFraction(std::string& text, std::int64_t ticks, int digits, bool trimZeros) {
  if (digits > kMaxFractionDigits) ThrowBadFormat();
  std::string fraction = std::to_string(ticks % TimeSpan::TicksPerSecond);
  fraction.insert(0, static_cast<std::size_t>(kMaxFractionDigits) - fraction.size(), '0');
  fraction.resize(static_cast<std::size_t>(digits));
  if (trimZeros) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // An empty fraction takes the point before it along.
    if (fraction.empty() && !text.empty() && text.back() == '.') text.pop_back();
  }
  text += fraction;
}

TimeSpan OffsetFor(const DateTime& value) {
  return value.Kind() == DateTimeKind::Utc ? TimeSpan() : value.LocalOffset();
}

std::size_t RepeatCount(std::string_view pattern, std::size_t at) {
  std::size_t count = 1;
  while (at + count < pattern.size() && pattern[at + count] == pattern[at]) ++count;
  return count;
}

// A quoted literal starting at `at`; returns the index after its closing quote.
std::size_t AppendQuoted(std::string& text, std::string_view pattern, std::size_t at) {
  const char quote = pattern[at];
  for (std::size_t i = at + 1; i < pattern.size(); ++i) {
    if (pattern[i] == quote) return i + 1;
    if (pattern[i] == '\\' && i + 1 < pattern.size()) ++i;
    text += pattern[i];
  }
  throw FormatException(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

std::string FormatCustom(const DateTime& value, std::string_view pattern) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    const std::size_t run = RepeatCount(pattern, at);
    const int count = static_cast<int>(std::min<std::size_t>(run, 100));
    switch (letter) {
      case 'y':
        if (count <= 2) {
          AppendPadded(text, value.Year() % 100, count);
        } else {
          AppendPadded(text, value.Year(), count);
        }
        break;
      case 'M':
        if (count <= 2) {
          AppendPadded(text, value.Month(), count);
        } else {
          const auto name = kMonthNames[static_cast<std::size_t>(value.Month() - 1)];
          text += count == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'd':
        if (count <= 2) {
          AppendPadded(text, value.Day(), count);
        } else {
          const auto name = kDayNames[static_cast<std::size_t>(value.DayOfWeek())];
          text += count == 3 ? name.substr(0, 3) : name;
        }
        break;
      case 'H':
        AppendPadded(text, value.Hour(), std::min(count, 2));
        break;
      case 'h':
        AppendPadded(text, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(count, 2));
        break;
      case 'm':
        AppendPadded(text, value.Minute(), std::min(count, 2));
        break;
      case 's':
        AppendPadded(text, value.Second(), std::min(count, 2));
        break;
      case 'f':
      case 'F':
        AppendFraction(text, value.Ticks(), count, letter == 'F');
        break;
      case 't': {
        const std::string_view designator = value.Hour() < 12 ? "AM" : "PM";
        text += count == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      case 'z':
        AppendOffset(text, OffsetFor(value), count);
        break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc) text += 'Z';
        if (value.Kind() == DateTimeKind::Local) AppendOffset(text, value.LocalOffset(), 3);
        break;
      case '\'':
      case '"':
        at = AppendQuoted(text, pattern, at);
        continue;
      case '\\':
        if (at + 1 >= pattern.size()) ThrowBadFormat();
        text += pattern[at + 1];
        at += 2;
        continue;
      case '%':
        // "%d" is the custom letter d alone, which would otherwise be a standard format.
        if (at + 1 >= pattern.size() || pattern[at + 1] == '%') ThrowBadFormat();
        text += FormatCustom(value, pattern.substr(at + 1, 1));
        at += 2;
        continue;
      default:
        text += letter;
        at += 1;
        continue;
    }
    at += run;
  }
  return text;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) return ToString();
  if (pattern.size() == 1) {
    for (const auto& [letter, expanded] : kStandardPatterns) {
      if (letter == pattern[0]) return FormatCustom(*this, expanded);
    }
    ThrowBadFormat();
  }
  return FormatCustom(*this, pattern);
}

std::string DateTime::ToString() const { return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss"); }

}  // namespace sys

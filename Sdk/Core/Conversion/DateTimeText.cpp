#include "Sdk/Core/Conversion/DateTimeText.h"

#include <cstdint>

#include "Base/Exception.h"

namespace Qalvi::Core::Util::detail {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  bool TakeIgnoringCase(std::string_view word) {
    if (text_.size() - at_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = text_[at_ + i];
      if ((c | 0x20) != (word[i] | 0x20)) return false;
    }
    at_ += word.size();
    return true;
  }
  // `min` to `max` digits.
  std::optional<int> Number(int min, int max) {
    int value = 0, count = 0;
    while (count < max && IsDigit(Peek())) {
      value = value * 10 + (text_[at_++] - '0');
      ++count;
    }
    return count >= min ? std::optional<int>(value) : std::nullopt;
  }
  // Up to seven fraction digits as ticks; further digits are read and dropped.
  std::int64_t FractionTicks() {
    std::int64_t ticks = 0;
    int count = 0;
    for (; IsDigit(Peek()); ++at_, ++count) {
      if (count < 7) ticks = ticks * 10 + (text_[at_] - '0');
    }
    for (; count < 7; ++count) ticks *= 10;
    return ticks;
  }
  void SkipWhite() {
    while (IsWhite(Peek())) ++at_;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

struct Parts {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::int64_t fractionTicks = 0;
  std::optional<std::int64_t> offsetTicks;  // set by "Z" or an offset
};

bool ReadDate(Reader& reader, Parts& parts) {
  const auto first = reader.Number(1, 4);
  if (!first) return false;
  if (reader.Take('-') || reader.Take('/')) {
    const auto second = reader.Number(1, 2);
    if (!second || !(reader.Take('-') || reader.Take('/'))) return false;
    const auto third = reader.Number(1, 4);
    if (!third) return false;
    if (*first > 31) {  // year first
      parts.year = *first, parts.month = *second, parts.day = *third;
    } else {  // the invariant month/day/year order
      parts.month = *first, parts.day = *second, parts.year = *third;
    }
    return true;
  }
  return false;
}

bool ReadTime(Reader& reader, Parts& parts) {
  const auto hour = reader.Number(1, 2);
  if (!hour || !reader.Take(':')) return false;
  const auto minute = reader.Number(2, 2);
  if (!minute) return false;
  parts.hour = *hour, parts.minute = *minute;
  if (reader.Take(':')) {
    const auto second = reader.Number(2, 2);
    if (!second) return false;
    parts.second = *second;
    if (reader.Take('.')) parts.fractionTicks = reader.FractionTicks();
  }
  reader.SkipWhite();
  const bool pm = reader.TakeIgnoringCase("PM");
  if (pm || reader.TakeIgnoringCase("AM")) {
    if (parts.hour < 1 || parts.hour > 12) return false;
    parts.hour = parts.hour % 12 + (pm ? 12 : 0);
  }
  if (reader.Take('Z') || reader.Take('z')) {
    parts.offsetTicks = 0;
  } else if (reader.Peek() == '+' || reader.Peek() == '-') {
    const bool negative = reader.Take('-');
    if (!negative) reader.Take('+');
    const auto hours = reader.Number(2, 2);
    reader.Take(':');
    const auto minutes = reader.Number(2, 2);
    if (!hours || !minutes || *hours > 14 || *minutes > 59) return false;
    const std::int64_t ticks = *hours * sys::TimeSpan::TicksPerHour + *minutes * sys::TimeSpan::TicksPerMinute;
    parts.offsetTicks = negative ? -ticks : ticks;
  }
  return true;
}

}  // namespace

std::optional<sys::DateTime> ParseInvariantDateTime(std::string_view text) {
  Reader reader(text);
  reader.SkipWhite();
  Parts parts;
  if (!ReadDate(reader, parts)) return std::nullopt;
  const bool separated = reader.Take('T');
  reader.SkipWhite();
  if ((separated || !reader.AtEnd()) && !ReadTime(reader, parts)) return std::nullopt;
  reader.SkipWhite();
  if (!reader.AtEnd()) return std::nullopt;
  try {
    const sys::DateTime local(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second, 0,
                              parts.offsetTicks ? sys::DateTimeKind::Utc : sys::DateTimeKind::Unspecified);
    const sys::DateTime exact = local + sys::TimeSpan(parts.fractionTicks - parts.offsetTicks.value_or(0));
    return parts.offsetTicks ? exact.ToLocalTime() : exact;
  } catch (const sys::ArgumentOutOfRangeException&) {
    return std::nullopt;
  }
}

}  // namespace Qalvi::Core::Util::detail

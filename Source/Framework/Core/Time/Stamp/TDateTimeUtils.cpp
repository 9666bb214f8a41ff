/*
 * Reads an ISO 8601 text strictly from left to right through a small cursor and turns it into UTC
 * ticks, giving nullopt at the first mismatch. The fields are read in text order, because each
 * successful read moves the cursor that the next one starts from. The calendar check is left to
 * the DateTime constructor, whose exception becomes an empty result. FromJson does the same for a
 * whole stamp, turning the TVException of a failed read into nullopt.
 */
#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"

#include <cstdint>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"

namespace TovelGames::Framework::Core::Time {
namespace {

// Holds a view, so the text must outlive the reader. A read that fails leaves the position where
// it was.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }
  bool Take(char expected) {
    if (AtEnd() || text_[position_] != expected) return false;
    ++position_;
    return true;
  }
  std::optional<char> TakeAny(std::string_view choices) {
    if (AtEnd() || choices.find(text_[position_]) == std::string_view::npos) return std::nullopt;
    return text_[position_++];
  }
  std::optional<int> Digits(std::size_t count) {
    // The subtraction cannot wrap, because position_ never passes the end.
    if (text_.size() - position_ < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const char c = text_[position_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    // Moves only after all digits have passed, so FractionTicks can try for one more digit and
    // still leave a 'Z' or a sign for OffsetTicks.
    position_ += count;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The fraction's digits as ticks (7 digits are 100 ns); more than 7 digits are not a date-time text.
std::optional<std::int64_t> FractionTicks(IsoReader& reader) {
  // Zero for an absent fraction is a success, unlike nullopt, which ends the parse.
  if (!reader.Take('.')) return 0;
  std::int64_t ticks = 0;
  int digits = 0;
  while (std::optional<int> digit = reader.Digits(1)) {
    if (++digits > 7) return std::nullopt;
    ticks = ticks * 10 + *digit;
  }
  if (digits == 0) return std::nullopt;
  // Pads on the right to 7 digits: ".5" arrives as 5 with one digit, and six multiplications make
  // it 5000000 ticks, half a second.
  for (; digits < 7; ++digits) ticks *= 10;
  return ticks;
}

// The offset is signed as written, so the caller subtracts it: "+02:00" gives plus two hours,
// "-01:30" minus ninety minutes.
std::optional<std::int64_t> OffsetTicks(IsoReader& reader) {
  if (reader.AtEnd() || reader.Take('Z')) return 0;
  const std::optional<char> sign = reader.TakeAny("+-");
  if (!sign) return std::nullopt;
  const std::optional<int> hours = reader.Digits(2);
  if (!hours || !reader.Take(':')) return std::nullopt;
  const std::optional<int> minutes = reader.Digits(2);
  if (!minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  const std::int64_t ticks = *hours * sys::TimeSpan::TicksPerHour + *minutes * sys::TimeSpan::TicksPerMinute;
  return *sign == '-' ? -ticks : ticks;
}

}  // namespace

std::optional<sys::DateTime> ParseIsoUtc(std::string_view text) {
  IsoReader reader(text);
  const std::optional<int> year = reader.Digits(4);
  if (!year || !reader.Take('-')) return std::nullopt;
  const std::optional<int> month = reader.Digits(2);
  if (!month || !reader.Take('-')) return std::nullopt;
  const std::optional<int> day = reader.Digits(2);
  if (!day || !reader.Take('T')) return std::nullopt;
  const std::optional<int> hour = reader.Digits(2);
  if (!hour || !reader.Take(':')) return std::nullopt;
  const std::optional<int> minute = reader.Digits(2);
  if (!minute || !reader.Take(':')) return std::nullopt;
  const std::optional<int> second = reader.Digits(2);
  // A failed step leaves the later ones empty without reading on, so the single test of offset
  // below covers all three.
  const std::optional<std::int64_t> fraction = second ? FractionTicks(reader) : std::nullopt;
  const std::optional<std::int64_t> offset = fraction ? OffsetTicks(reader) : std::nullopt;
  if (!offset || !reader.AtEnd()) return std::nullopt;
  try {
    const sys::DateTime wholeSeconds(*year, *month, *day, *hour, *minute, *second, 0, sys::DateTimeKind::Utc);
    // "14:30:00+02:00" becomes 12:30:00 here. The fraction joins as ticks, since the constructor
    // was given whole seconds.
    const std::int64_t ticks = wholeSeconds.Ticks() + *fraction - *offset;
    // An offset can push a valid date out of range: 0001-01-01T00:00:00+01:00 would lie an hour
    // before tick 0.
    if (ticks < 0 || ticks > DateTimeUtils::MaxTicks) return std::nullopt;
    return sys::DateTime(ticks, sys::DateTimeKind::Utc);
  } catch (const sys::Exception&) {
    return std::nullopt;  // a field out of its range
  }
}

// Fills a default stamp and hands it out once the read has succeeded. Exceptions other than
// TVException pass on to the caller.
std::optional<TDateTime> TDateTimeUtils::FromJson(std::string_view json) {
  TDateTime stamp;
  try {
    stamp.FromJson(json);
  } catch (const TVException&) {
    return std::nullopt;
  }
  return stamp;
}

}  // namespace TovelGames::Framework::Core::Time

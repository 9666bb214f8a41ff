/*
 * Turns a timed reward into JSON text and back, using a textual UTC time and a constant-form time
 * span. Writing cannot fail on odd spans, while reading is strict: a missing member, a wrong type
 * or an unreadable value gives no state at all rather than a partly filled one. The span formatter
 * and parser are a pair, so a change to the form in one needs the same change in the other.
 */
#include "Game/Shell/Ads/RewardedVideoState.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"

namespace Plovix::Shell {
namespace {

// The round-trip form in UTC with the fraction's trailing zeros dropped.
std::string FormatUtc(const sys::DateTime& time) {
  // A fraction of .1200000 becomes .12, and one of .0000000 goes entirely, which gives
  // 2026-04-02T20:15:00Z.
  std::string text = sys::DateTime(time.ToUniversalTime().Ticks(), sys::DateTimeKind::Utc).ToString("o");
  const auto point = text.find('.');
  if (point == std::string::npos) return text;
  auto end = text.size() - 1;  // the designator
  auto last = end;
  while (last > point + 1 && text[last - 1] == '0') --last;
  // No digit was left, so the point has to go with the zeros.
  if (last == point + 1) last = point;
  text.erase(last, end - last);
  return text;
}

// Accepts a number only when it uses up the whole text: "12x", "+1" and " 1" fail, as do negative
// and overflowing values.
bool ReadNumber(std::string_view text, std::int64_t& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

std::string FormatConstantTimeSpan(sys::TimeSpan span) {
  const bool negative = span.Ticks() < 0;
  // Through unsigned arithmetic, so the most negative span has a magnitude too.
  const auto ticks = negative ? 0ULL - static_cast<std::uint64_t>(span.Ticks()) : static_cast<std::uint64_t>(span.Ticks());
  // Each unit is the total in that unit, less what the next larger one holds: 26 hours give 1 day
  // and 26 % 24 = 2 hours, written 1.02:00:00.
  const auto days = ticks / sys::TimeSpan::TicksPerDay;
  const auto hours = ticks / sys::TimeSpan::TicksPerHour % 24;
  const auto minutes = ticks / sys::TimeSpan::TicksPerMinute % 60;
  const auto seconds = ticks / sys::TimeSpan::TicksPerSecond % 60;
  const auto fraction = ticks % sys::TimeSpan::TicksPerSecond;
  char buffer[64];
  int length = 0;
  if (days > 0) {
    length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu:%02llu:%02llu", negative ? "-" : "",
                           static_cast<unsigned long long>(days), static_cast<unsigned long long>(hours),
                           static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
  } else {
    length = std::snprintf(buffer, sizeof buffer, "%s%02llu:%02llu:%02llu", negative ? "-" : "",
                           static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                           static_cast<unsigned long long>(seconds));
  }
  // The longest text, a sign with eight digits of days and the time, fits the buffer, so the
  // returned length is the real one.
  std::string text(buffer, static_cast<std::size_t>(length));
  if (fraction > 0) {
    // Padding on the left keeps the place value: 50 ticks are .0000050 of a second.
    std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
    text += buffer;
  }
  return text;
}

// Works from the outside in: sign, then fraction, then days, so that what remains must be
// hh:mm:ss.
std::optional<sys::TimeSpan> ParseConstantTimeSpan(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  std::int64_t fraction = 0;
  // A point after the last colon starts a fraction, and one before it ends the days. In
  // "1.02:00:00" the point is therefore left for the days step.
  if (const auto point = text.rfind('.'); point != std::string_view::npos && point > text.rfind(':')) {
    const auto digits = text.substr(point + 1);
    if (digits.empty() || digits.size() > 7 || !ReadNumber(digits, fraction)) return std::nullopt;
    // Scales the digits to ticks, seven places: ".5" is read as 5 and becomes 5,000,000.
    for (auto count = digits.size(); count < 7; ++count) fraction *= 10;
    text = text.substr(0, point);
  }
  std::int64_t days = 0;
  if (const auto point = text.find('.'); point != std::string_view::npos) {
    if (!ReadNumber(text.substr(0, point), days)) return std::nullopt;
    text.remove_prefix(point + 1);
  }
  std::int64_t parts[3] = {};
  // The first two parts end at a colon and the third takes all the rest, so a surplus colon makes
  // ReadNumber fail.
  for (int index = 0; index < 3; ++index) {
    const auto colon = index < 2 ? text.find(':') : text.size();
    if (colon == std::string_view::npos || !ReadNumber(text.substr(0, colon), parts[index])) return std::nullopt;
    text.remove_prefix(index < 2 ? colon + 1 : colon);
  }
  // Hours do not carry into days: "24:00:00" is refused and must be written "1.00:00:00".
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59 || days > 10'675'199) return std::nullopt;
  const std::int64_t ticks = days * sys::TimeSpan::TicksPerDay + parts[0] * sys::TimeSpan::TicksPerHour +
                             parts[1] * sys::TimeSpan::TicksPerMinute + parts[2] * sys::TimeSpan::TicksPerSecond +
                             fraction;
  return sys::TimeSpan(negative ? -ticks : ticks);
}

std::string RewardedVideoState::ToJson() const {
  // The ordered type keeps the members in the order they are set here.
  nlohmann::ordered_json json;
  json["activationTime"] = FormatUtc(activationTime);
  json["duration"] = FormatConstantTimeSpan(duration);
  json["multiplier"] = multiplier;
  // Tells the state at the time of writing. FromJson does not read it, because expiry is worked
  // out from the clock again.
  json["isExpired"] = isExpired();
  return json.dump();
}

std::optional<RewardedVideoState> RewardedVideoState::FromJson(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which is no object and
  // ends in the check below.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto activation = json.find("activationTime");
  const auto duration = json.find("duration");
  const auto multiplier = json.find("multiplier");
  if (activation == json.end() || !activation->is_string() || duration == json.end() || !duration->is_string() ||
      multiplier == json.end() || !multiplier->is_number_integer()) {
    return std::nullopt;
  }
  const auto activationTime = TovelGames::Framework::Core::Time::ParseIsoUtc(activation->get<std::string>());
  const auto span = ParseConstantTimeSpan(duration->get<std::string>());
  const auto factor = multiplier->get<std::int64_t>();
  // The multiplier is read as 64 bits first, so that one too large for the 32-bit member, such as
  // 3,000,000,000, is refused instead of cut down.
  if (!activationTime || !span || factor < INT32_MIN || factor > INT32_MAX) return std::nullopt;
  return RewardedVideoState(*activationTime, *span, static_cast<std::int32_t>(factor));
}

}  // namespace Plovix::Shell

/*
 * Converts between an instant and a 64-bit number that holds ticks in its low 62 bits and kind
 * marks in its top two.
 */
#include "Game/Shell/Store/StarterPackDate.h"

#include <charconv>
#include <cstdint>

namespace Plovix::Shell::StarterPackDate {
namespace {

constexpr std::uint64_t kLocalMark = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcMark = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;

}  // namespace

std::string ToStoredText(const sys::DateTime& instant) {
  const auto utcTicks = static_cast<std::uint64_t>(instant.ToUniversalTime().Ticks()) & kTicksMask;
  // The local mark is the sign bit, so the text written is negative: 1 tick becomes
  // "-9223372036854775807".
  return std::to_string(static_cast<std::int64_t>(utcTicks | kLocalMark));
}

std::optional<sys::DateTime> FromStoredText(std::string_view text) {
  std::int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // The end check refuses trailing characters, so "12x" is rejected rather than read as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(binary);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kLocalMark) != 0) return sys::DateTime(ticks, sys::DateTimeKind::Utc);
  if ((bits & kUtcMark) != 0) return sys::DateTime(ticks, sys::DateTimeKind::Utc);
  // With neither mark the ticks are wall time and need converting; the marked forms already hold
  // UTC.
  return sys::DateTime(ticks, sys::DateTimeKind::Local).ToUniversalTime();
}

}  // namespace Plovix::Shell::StarterPackDate

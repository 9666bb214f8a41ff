#pragma once
// Lower-case hexadecimal digits for the web encoders.

#include <cstdint>
#include <string>

namespace Qalvi::Core::Util::detail {

inline constexpr char kHexDigits[] = "0123456789abcdef";

// The value of one hexadecimal digit of either case; -1 for any other character.
inline int HexValue(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `value` in exactly `digits` hexadecimal digits.
inline void AppendHex(std::string& output, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) output += kHexDigits[(value >> shift) & 0xF];
}

inline void AppendPercentHex(std::string& output, std::uint8_t byte) {
  output += '%';
  AppendHex(output, byte, 2);
}

}  // namespace Qalvi::Core::Util::detail

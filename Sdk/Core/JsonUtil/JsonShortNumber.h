#pragma once
// The common number, read straight from the reader's bytes before the full parse (JsonReaderNumbers.cpp):
// a sign, a first digit other than 0 and fewer digits than can overflow, then the end of the text (the
// padding's double quote) or an ASCII character that may follow a number; or a lone 0, which gives 0
// whatever its sign, then the end of the text or an ASCII number break. Any other number is left to
// the full parse, which reads these the same way. Inline: the reader's typed reads take it in their
// callers, where most numbers need no more than this and the value goes back in registers.

#include <cstdint>
#include <limits>
#include <type_traits>

#include "Sdk/Core/JsonUtil/JsonLookupTables.h"

namespace Qalvi::Core::JsonUtil::detail {

// At most `maxDigits` digits: their magnitude and sign and the position after them; false for any
// other number.
[[gnu::always_inline]] inline bool ReadShortWhole(const char* bytes, std::int32_t size, std::int32_t start,
                                                  int maxDigits, std::uint64_t& magnitude, std::int32_t& end,
                                                  bool& negative) {
  const auto* text = reinterpret_cast<const unsigned char*>(bytes);
  negative = text[start] == '-';
  std::int32_t at = start + (negative ? 1 : 0);
  auto digit = static_cast<unsigned>(text[at] - '0');
  if (digit == 0) {
    const unsigned char next = text[++at];
    negative = false;
    magnitude = 0;
    end = at;
    return next == ',' || next == '}' || next == ']' || at >= size ||
           (next < 0x80 && JsonLookupTables::Tables::kNumberBreaks[next]);
  }
  if (digit > 9) return false;
  std::uint64_t whole = digit;
  const std::int32_t last = at + maxDigits;
  while (++at < last && (digit = static_cast<unsigned>(text[at] - '0')) <= 9) whole = whole * 10 + digit;
  const unsigned char next = text[at];
  magnitude = whole;
  end = at;
  return next == ',' || next == '}' || next == ']' || (next < 0x80 && JsonLookupTables::Tables::kWordBreaks[next]);
}

// The short form as the type read. A double takes it up to nine digits, as the full parse takes its
// 32-bit integer path.
template <class Number>
[[gnu::always_inline]] inline bool ReadShortNumber(const char* bytes, std::int32_t size, std::int32_t start,
                                                   Number& value, std::int32_t& end) {
  using Digits = std::conditional_t<std::is_integral_v<Number>, Number, std::int32_t>;
  std::uint64_t magnitude = 0;
  bool negative = false;
  if (!ReadShortWhole(bytes, size, start, std::numeric_limits<Digits>::digits10, magnitude, end, negative)) {
    return false;
  }
  const auto number = static_cast<Number>(magnitude);
  value = negative ? static_cast<Number>(-number) : number;
  return true;
}

}  // namespace Qalvi::Core::JsonUtil::detail

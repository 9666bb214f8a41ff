#pragma once
// Reads invariant number text under a set of number styles into its sign, digits and power of ten,
// and from there into each numeric type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Decimal.h"
#include "Sdk/Core/Conversion/NumberStyles.h"

namespace Qalvi::Core::Util::detail {

// The value digits × 10^exponent.
struct ScannedNumber {
  bool negative = false;
  std::string digits;  // at least one
  int exponent = 0;
};

// None when the text is not a number under the styles.
std::optional<ScannedNumber> ScanNumber(std::string_view text, unsigned styles);

// "NaN", "Infinity", "-Infinity" in any letter case, with the blanks the styles allow.
std::optional<double> ScanFloatingSymbol(std::string_view text, unsigned styles);

enum class ParseStatus { Ok, Format, Overflow };

template <class Number>
struct Parsed {
  ParseStatus status = ParseStatus::Format;
  Number value{};
};

// Integers of every width: overflow outside the type's range.
template <class Integer>
Parsed<Integer> ParseInteger(std::string_view text, unsigned styles);
// Floating values: beyond the range reads as an infinity, as the class library has it.
template <class Float>
Parsed<Float> ParseFloating(std::string_view text, unsigned styles);
Parsed<sys::Decimal> ParseDecimal(std::string_view text, unsigned styles);

}  // namespace Qalvi::Core::Util::detail

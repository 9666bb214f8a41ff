#pragma once
// The class library's number layouts over decimal digits, shared by the integer and floating formats.

#include <optional>
#include <string>
#include <string_view>

#include "Base/DecimalDigits.h"

namespace sys::detail {

// One letter and an optional precision: "F2", "X4", "G".
struct StandardFormat {
  char letter = 'G';
  int precision = -1;  // -1 when absent
};

// Precisions above this are clamped: enough for any value, and a hostile format cannot exhaust memory.
inline constexpr int kMaxPrecision = 99;

std::optional<StandardFormat> ParseStandardFormat(std::string_view format);
// A custom pattern such as "0.00" or "#,##0".
bool IsDigitPattern(std::string_view format);

// "G": plain digits, or d.dddE+XX when the exponent reaches maxDigits or falls below -5.
std::string LayoutGeneral(const DecimalDigits& number, int maxDigits, char exponentChar);
// "F"/"N": all integer digits, then exactly `decimals` fraction digits.
std::string LayoutFixed(const DecimalDigits& number, int decimals, bool grouped);
// "E": d.ddd…E+ddd with `decimals` fraction digits.
std::string LayoutScientific(const DecimalDigits& number, int decimals, char exponentChar);
// Digit patterns: '0' and '#' placeholders, '.', ',' grouping, '%', quoted and escaped literals.
// Rounds half away from zero at the pattern's last decimal place.
std::string LayoutPattern(DecimalDigits number, std::string_view pattern);

}  // namespace sys::detail

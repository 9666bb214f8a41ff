#pragma once
// A number as its decimal digits: the common ground of every invariant number format.

#include <cstdint>
#include <string>
#include <string_view>

namespace sys::detail {

// The value 0.d1d2d3... × 10^scale.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int scale = 0;

  bool IsZero() const { return digits.empty(); }
};

// From the text std::to_chars writes for a finite value ("-1.25e+03", "0.0012", "42").
DecimalDigits DecimalFromText(std::string_view text);
DecimalDigits DecimalFromInteger(std::uint64_t magnitude, bool negative);

// Keeps the first `keep` digits, rounding half away from zero on the dropped ones.
void RoundToDigits(DecimalDigits& number, int keep);

}  // namespace sys::detail

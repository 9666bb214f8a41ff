// Floating text follows the class library of .NET Core 3.0 and later: the general form is the shortest
// text that reads back to the same value, written without an exponent while the decimal exponent stays
// below max(digit count, 15) (7 for float) and at or above -5; "-0" keeps its sign. Fixed and
// scientific formats are exact, ties to even; digit patterns round the first 15 (float: 7)
// significant digits half away from zero, as that library does.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Base/Invariant.h"
#include "Base/NumberLayout.h"

namespace sys {

namespace {

using detail::DecimalDigits;

template <class Float>
struct FloatDigits;
template <>
struct FloatDigits<double> {
  static constexpr int plain = 15;
};
template <>
struct FloatDigits<float> {
  static constexpr int plain = 7;
};

template <class Float, class... Precision>
DecimalDigits Digits(Float value, std::chars_format style, Precision... precision) {
  char buffer[512];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, style, precision...).ptr;
  return detail::DecimalFromText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

template <class Float>
std::string Shortest(Float value, char exponentChar) {
  const DecimalDigits number = Digits(value, std::chars_format::scientific);
  return detail::LayoutGeneral(number, std::max(static_cast<int>(number.digits.size()), FloatDigits<Float>::plain),
                               exponentChar);
}

template <class Float>
std::string FloatText(Float value, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const auto standard = detail::ParseStandardFormat(format);
  if (!standard) {
    return detail::IsDigitPattern(format)
               ? detail::LayoutPattern(Digits(value, std::chars_format::scientific, FloatDigits<Float>::plain - 1), format)
               : Shortest(value, 'E');
  }
  const char letter = standard->letter;
  const int precision = standard->precision;
  switch (letter) {
    case 'G':
    case 'g':
      if (precision > 0) {
        return detail::LayoutGeneral(Digits(value, std::chars_format::scientific, precision - 1), precision,
                                     letter == 'G' ? 'E' : 'e');
      }
      return Shortest(value, letter == 'G' ? 'E' : 'e');
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int decimals = precision < 0 ? 2 : precision;
      return detail::LayoutFixed(Digits(value, std::chars_format::fixed, decimals), decimals, letter == 'N' || letter == 'n');
    }
    case 'E':
    case 'e': {
      const int decimals = precision < 0 ? 6 : precision;
      return detail::LayoutScientific(Digits(value, std::chars_format::scientific, decimals), decimals, letter);
    }
    default:  // "R" and formats the system does not use
      return Shortest(value, 'E');
  }
}

}  // namespace

std::string ToInvariantString(float value, std::string_view format) { return FloatText(value, format); }
std::string ToInvariantString(double value, std::string_view format) { return FloatText(value, format); }

}  // namespace sys

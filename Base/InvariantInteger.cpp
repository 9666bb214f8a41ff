#include <charconv>
#include <type_traits>

#include "Base/Invariant.h"
#include "Base/NumberLayout.h"

namespace sys {

namespace {

using detail::DecimalDigits;

std::string Hexadecimal(std::uint64_t bits, int precision, bool upper) {
  char buffer[17];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
  std::string text(buffer, end);
  if (upper) {
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  }
  if (static_cast<int>(text.size()) < precision) text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
  return text;
}

// `bits` is the value's two's complement in its own width, which only hexadecimal shows.
std::string IntegerText(std::uint64_t magnitude, bool negative, std::uint64_t bits, std::string_view format) {
  const DecimalDigits number = detail::DecimalFromInteger(magnitude, negative);
  const auto standard = detail::ParseStandardFormat(format);
  if (!standard) {
    return detail::IsDigitPattern(format) ? detail::LayoutPattern(number, format)
                                          : detail::LayoutFixed(number, 0, false);
  }
  const int precision = standard->precision;
  switch (standard->letter) {
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      return (number.negative ? "-" : "") + digits;
    }
    case 'X':
    case 'x':
      return Hexadecimal(bits, precision, standard->letter == 'X');
    case 'F':
    case 'f':
      return detail::LayoutFixed(number, precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n':
      return detail::LayoutFixed(number, precision < 0 ? 2 : precision, true);
    case 'E':
    case 'e': {
      const int decimals = precision < 0 ? 6 : precision;
      DecimalDigits rounded = number;
      detail::RoundToDigits(rounded, decimals + 1);
      return detail::LayoutScientific(rounded, decimals, standard->letter);
    }
    case 'G':
    case 'g':
      if (precision > 0) {
        DecimalDigits rounded = number;
        detail::RoundToDigits(rounded, precision);
        return detail::LayoutGeneral(rounded, precision, standard->letter == 'G' ? 'E' : 'e');
      }
      return detail::LayoutFixed(number, 0, false);
    default:
      return detail::LayoutFixed(number, 0, false);
  }
}

template <class Signed>
std::string SignedText(Signed value, std::string_view format) {
  using Unsigned = std::make_unsigned_t<Signed>;
  const auto magnitude = value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return IntegerText(magnitude, value < 0, static_cast<Unsigned>(value), format);
}

template <class Unsigned>
std::string UnsignedText(Unsigned value, std::string_view format) {
  return IntegerText(value, false, value, format);
}

}  // namespace

std::string ToInvariantString(bool value) { return value ? "True" : "False"; }

std::string ToInvariantString(std::int64_t value, std::string_view format) { return SignedText(value, format); }
std::string ToInvariantString(std::uint64_t value, std::string_view format) { return UnsignedText(value, format); }
std::string ToInvariantString(std::int32_t value, std::string_view format) { return SignedText(value, format); }
std::string ToInvariantString(std::uint32_t value, std::string_view format) { return UnsignedText(value, format); }
std::string ToInvariantString(std::int16_t value, std::string_view format) { return SignedText(value, format); }
std::string ToInvariantString(std::uint16_t value, std::string_view format) { return UnsignedText(value, format); }
std::string ToInvariantString(std::int8_t value, std::string_view format) { return SignedText(value, format); }
std::string ToInvariantString(std::uint8_t value, std::string_view format) { return UnsignedText(value, format); }

}  // namespace sys

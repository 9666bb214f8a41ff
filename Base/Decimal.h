#pragma once
// The class library's exact decimal number: a 96-bit integer mantissa scaled by a power of ten from 0 to
// 28, so up to 28-29 significant digits with no binary rounding. Arithmetic beyond what callers use
// is left out; every operation that cannot represent its result raises sys::OverflowException.

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Base/TextForm.h"
#include "Base/TypeName.h"

namespace sys {

enum class MidpointRounding { ToEven = 0, AwayFromZero = 1 };

class Decimal {
 public:
  static constexpr int MaxScale = 28;

  constexpr Decimal() = default;
  template <std::integral Integer>
  requires(!std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char>) constexpr Decimal(Integer value)
      : mantissa_(Magnitude(value)), negative_(value < 0) {}

  static Decimal MaxValue();
  static Decimal MinValue();

  // At most 15 significant digits, as the class library converts; NaN, infinities and values beyond
  // the range raise OverflowException. Magnitudes below 1E-28 become zero.
  static Decimal FromDouble(double value);
  // At most 7 significant digits.
  static Decimal FromSingle(float value);

  // The value `digits` × 10^exponent, `digits` being decimal digits only. Digits beyond what fits are
  // rounded half to even; none when the value is outside the range. Zero keeps its fraction digits
  // ("0.00" has scale 2), as parsing does.
  static std::optional<Decimal> FromDigits(bool negative, std::string_view digits, int exponent);

  // Invariant text: optional sign, digits with an optional "." and fraction. Surrounding blanks are the
  // caller's business. Parse raises FormatException or OverflowException; TryParse answers none.
  static Decimal Parse(std::string_view text);
  static std::optional<Decimal> TryParse(std::string_view text);

  bool IsZero() const { return mantissa_ == 0; }
  bool IsNegative() const { return negative_; }
  // The number of fraction digits kept (1.50 has scale 2).
  int Scale() const { return scale_; }

  // Rounds to `decimals` fraction digits (0 to 28, else ArgumentOutOfRangeException).
  Decimal Round(int decimals, MidpointRounding mode = MidpointRounding::ToEven) const;
  Decimal Truncate() const;

  // Truncate toward zero; OverflowException outside the target's range.
  std::int64_t ToInt64() const;
  // The value when it keeps no fraction digits and fits 64 bits, none otherwise (1.0 keeps one): the
  // counts that callers mostly pass, told inline without the division and comparison ToInt64 needs.
  std::optional<std::int64_t> UnscaledInt64() const {
    constexpr Mantissa kInt64Magnitude = Mantissa(1) << 63;
    if (scale_ != 0 || mantissa_ > (negative_ ? kInt64Magnitude : kInt64Magnitude - 1)) return std::nullopt;
    return static_cast<std::int64_t>(negative_ ? Mantissa(0) - mantissa_ : mantissa_);
  }
  std::uint64_t ToUInt64() const;
  double ToDouble() const;
  float ToSingle() const;

  // Every kept fraction digit, "." as the point: "1.50", "-0.001", "100".
  std::string ToString() const;
  // Also "F2"/"N2" (rounded half away from zero) and digit patterns such as "0.00"; other formats give
  // the plain text.
  std::string ToString(std::string_view format) const;

  Decimal operator-() const;
  // Exact when the product fits; otherwise fraction digits are dropped, halves to even, as far as the
  // scale allows, and beyond that OverflowException.
  friend Decimal operator*(const Decimal& value, std::int32_t factor);
  // The exact remainder of truncated division, with the dividend's sign and the finer of the two scales
  // (10.5 % 1 is 0.5); DivideByZeroException for a zero divisor.
  friend Decimal operator%(const Decimal& dividend, const Decimal& divisor);
  friend bool operator==(const Decimal& left, const Decimal& right) { return Compare(left, right) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right) {
    return Compare(left, right) <=> 0;
  }

 private:
  __extension__ using Mantissa = unsigned __int128;
  static constexpr Mantissa kMantissaLimit = Mantissa(1) << 96;  // mantissas stay below

  constexpr Decimal(Mantissa mantissa, int scale, bool negative)
      : mantissa_(mantissa), scale_(static_cast<std::uint8_t>(scale)), negative_(negative && mantissa != 0) {}

  template <class Integer>
  static constexpr Mantissa Magnitude(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      return value < 0 ? Mantissa(0) - static_cast<Mantissa>(static_cast<std::int64_t>(value))
                       : static_cast<Mantissa>(value);
    } else {
      return static_cast<Mantissa>(value);
    }
  }

  static int Compare(const Decimal& left, const Decimal& right);
  static int CompareMagnitudes(const Decimal& left, const Decimal& right);
  static Decimal FromFloating(double value, int significantDigits);
  template <class Float>
  Float ToFloating() const;
  std::string MantissaDigits() const;

  Mantissa mantissa_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;
};

template <>
struct TypeNameOf<Decimal> {
  static std::string Get() { return "System.Decimal"; }
};

template <>
struct TextForm<Decimal> {
  static std::string Format(const Decimal& value, std::string_view format) { return value.ToString(format); }
};

}  // namespace sys

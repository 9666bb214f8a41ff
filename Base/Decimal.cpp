#include "Base/Decimal.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Base/DecimalDigits.h"
#include "Base/Exception.h"
#include "Base/NumberLayout.h"

namespace sys {

namespace {

__extension__ using Wide = unsigned __int128;

constexpr Wide PowerOfTen(int exponent) {
  Wide result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

[[noreturn]] void ThrowDecimalOverflow() {
  throw OverflowException("Value was either too large or too small for a Decimal.");
}

// Whether dropping `remainder` out of `divisor` rounds the kept value `kept` away from zero.
bool RoundsUp(Wide kept, Wide remainder, Wide divisor, MidpointRounding mode) {
  const Wide twice = remainder * 2;  // remainder < divisor <= 10^28, no overflow
  if (twice != divisor) return twice > divisor;
  return mode == MidpointRounding::AwayFromZero || (kept & 1) != 0;
}

}  // namespace

Decimal Decimal::MaxValue() { return Decimal(kMantissaLimit - 1, 0, false); }
Decimal Decimal::MinValue() { return Decimal(kMantissaLimit - 1, 0, true); }

std::optional<Decimal> Decimal::FromDigits(bool negative, std::string_view digits, int exponent) {
  const auto first = digits.find_first_not_of('0');
  const int fractionDigits = exponent < 0 ? -exponent : 0;
  if (first == std::string_view::npos) return Decimal(0, fractionDigits < MaxScale ? fractionDigits : MaxScale, false);
  digits.remove_prefix(first);
  const long long count = static_cast<long long>(digits.size());
  // Each digit's power of ten is fixed; keep those at or above 10^-scale, the largest scale that fits.
  for (int scale = fractionDigits < MaxScale ? fractionDigits : MaxScale; scale >= 0; --scale) {
    const long long keep = count + exponent + scale;
    if (keep > 30) continue;  // 30 significant places exceed 2^96
    Wide mantissa = 0;
    bool fits = true;
    for (long long i = 0; i < keep && fits; ++i) {
      mantissa = mantissa * 10 + (i < count ? static_cast<Wide>(digits[static_cast<std::size_t>(i)] - '0') : 0);
      fits = mantissa < kMantissaLimit;
    }
    if (!fits) continue;
    if (keep < count) {
      const long long dropped = keep < 0 ? -1 : keep;  // -1: every digit lies below the first dropped place
      const char next = dropped < 0 ? '0' : digits[static_cast<std::size_t>(dropped)];
      const bool sticky = dropped >= 0 && digits.find_first_not_of('0', static_cast<std::size_t>(dropped + 1)) !=
                                              std::string_view::npos;
      if (next > '5' || (next == '5' && (sticky || (mantissa & 1) != 0))) ++mantissa;
      if (mantissa >= kMantissaLimit) continue;
    }
    return Decimal(mantissa, scale, negative);
  }
  return std::nullopt;
}

Decimal Decimal::Parse(std::string_view original) {
  std::string_view text = original;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto allDigits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction)) {
    throw FormatException("The input string '" + std::string(original) + "' was not in a correct format.");
  }
  const auto value =
      FromDigits(negative, std::string(whole) + std::string(fraction), -static_cast<int>(fraction.size()));
  if (!value) ThrowDecimalOverflow();
  return *value;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const SystemException&) {
    return std::nullopt;
  }
}

Decimal Decimal::FromDouble(double value) { return FromFloating(value, 15); }
Decimal Decimal::FromSingle(float value) { return FromFloating(value, 7); }

Decimal Decimal::FromFloating(double value, int significantDigits) {
  if (!std::isfinite(value)) ThrowDecimalOverflow();
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1).ptr;
  // The class library keeps no trailing zeros of the rounded digits: 1.0 converts to 1.
  detail::DecimalDigits number =
      detail::DecimalFromText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
  if (number.IsZero()) return Decimal();
  const auto result = FromDigits(number.negative, number.digits, number.scale - static_cast<int>(number.digits.size()));
  if (!result) ThrowDecimalOverflow();
  return result->IsZero() ? Decimal() : *result;
}

Decimal Decimal::Round(int decimals, MidpointRounding mode) const {
  if (decimals < 0 || decimals > MaxScale) {
    throw ArgumentOutOfRangeException(
        "Decimal can only round to between 0 and 28 digits of precision. (Parameter 'decimals')");
  }
  if (scale_ <= decimals) return *this;
  const Wide divisor = PowerOfTen(scale_ - decimals);
  Wide kept = mantissa_ / divisor;
  if (RoundsUp(kept, mantissa_ % divisor, divisor, mode)) ++kept;
  return Decimal(kept, decimals, negative_);
}

Decimal Decimal::Truncate() const {
  // A whole number needs no 128-bit division, the costly part of the arithmetic.
  if (scale_ == 0) return *this;
  return Decimal(mantissa_ / PowerOfTen(scale_), 0, negative_);
}

std::int64_t Decimal::ToInt64() const {
  const Wide whole = Truncate().mantissa_;
  const Wide limit = negative_ ? Wide(1) << 63 : (Wide(1) << 63) - 1;
  if (whole > limit) throw OverflowException("Value was either too large or too small for an Int64.");
  return negative_ ? static_cast<std::int64_t>(Wide(0) - whole) : static_cast<std::int64_t>(whole);
}

std::uint64_t Decimal::ToUInt64() const {
  const Wide whole = Truncate().mantissa_;
  if (whole > std::numeric_limits<std::uint64_t>::max() || (negative_ && whole != 0)) {
    throw OverflowException("Value was either too large or too small for a UInt64.");
  }
  return static_cast<std::uint64_t>(whole);
}

double Decimal::ToDouble() const { return ToFloating<double>(); }
float Decimal::ToSingle() const { return ToFloating<float>(); }

template <class Float>
Float Decimal::ToFloating() const {
  // The nearest floating value to the exact text is the correctly rounded conversion.
  const std::string text = MantissaDigits() + "e-" + std::to_string(scale_);
  Float result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return negative_ ? -result : result;
}

std::string Decimal::MantissaDigits() const {
  std::string digits;
  Wide rest = mantissa_;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    rest /= 10;
  } while (rest != 0);
  return digits;
}

std::string Decimal::ToString() const {
  std::string digits = MantissaDigits();
  if (scale_ > 0) {
    if (digits.size() <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    digits.insert(digits.size() - scale_, 1, '.');
  }
  return negative_ ? "-" + digits : digits;
}

std::string Decimal::ToString(std::string_view format) const {
  if (detail::IsDigitPattern(format)) return detail::LayoutPattern(detail::DecimalFromText(ToString()), format);
  const auto standard = detail::ParseStandardFormat(format);
  if (!standard) return ToString();
  const char letter = standard->letter;
  if (letter != 'F' && letter != 'f' && letter != 'N' && letter != 'n') return ToString();
  const int decimals = standard->precision < 0 ? 2 : standard->precision;
  const Decimal rounded = decimals < scale_ ? Round(decimals, MidpointRounding::AwayFromZero) : *this;
  return detail::LayoutFixed(detail::DecimalFromText(rounded.ToString()), decimals, letter == 'N' || letter == 'n');
}

Decimal Decimal::operator-() const { return Decimal(mantissa_, scale_, !negative_); }

Decimal operator*(const Decimal& value, std::int32_t factor) {
  const Wide magnitude = factor < 0 ? Wide(0) - static_cast<Wide>(static_cast<std::int64_t>(factor))
                                    : static_cast<Wide>(factor);
  Wide product = value.mantissa_ * magnitude;  // below 2^96 * 2^31: no overflow
  int dropped = 0;
  while (dropped < value.scale_ && product / PowerOfTen(dropped) >= Decimal::kMantissaLimit) ++dropped;
  if (dropped > 0) {
    const Wide divisor = PowerOfTen(dropped);
    Wide kept = product / divisor;
    if (RoundsUp(kept, product % divisor, divisor, MidpointRounding::ToEven)) ++kept;
    product = kept;
  }
  if (product >= Decimal::kMantissaLimit) ThrowDecimalOverflow();
  const bool negative = product != 0 && (value.negative_ != (factor < 0));
  return Decimal(product, value.scale_ - dropped, negative);
}

Decimal operator%(const Decimal& dividend, const Decimal& divisor) {
  if (divisor.mantissa_ == 0) throw DivideByZeroException("Attempted to divide by zero.");
  const int scale = dividend.scale_ > divisor.scale_ ? dividend.scale_ : divisor.scale_;
  Wide remainder = 0;
  if (dividend.scale_ >= divisor.scale_) {
    // Scale the divisor up only while it stays within the dividend: beyond it the remainder is the
    // dividend itself, and the scaled divisor could leave 128 bits.
    Wide scaled = divisor.mantissa_;
    for (int i = divisor.scale_; i < scale && scaled <= dividend.mantissa_; ++i) scaled *= 10;
    remainder = scaled > dividend.mantissa_ ? dividend.mantissa_ : dividend.mantissa_ % scaled;
  } else {
    // The dividend scaled up by 10 per step, taken modulo the divisor at each step so it never grows.
    remainder = dividend.mantissa_ % divisor.mantissa_;
    for (int i = dividend.scale_; i < scale; ++i) remainder = remainder * 10 % divisor.mantissa_;
  }
  return Decimal(remainder, scale, dividend.negative_);
}

int Decimal::CompareMagnitudes(const Decimal& left, const Decimal& right) {
  if (left.scale_ == right.scale_) return left.mantissa_ < right.mantissa_ ? -1 : (left.mantissa_ > right.mantissa_ ? 1 : 0);
  // Scale the finer value down instead of the coarser one up, which could overflow.
  const bool leftFiner = left.scale_ > right.scale_;
  const Decimal& fine = leftFiner ? left : right;
  const Decimal& coarse = leftFiner ? right : left;
  const Wide divisor = PowerOfTen(fine.scale_ - coarse.scale_);
  const Wide fineWhole = fine.mantissa_ / divisor;
  int order =
      fineWhole < coarse.mantissa_ ? -1 : (fineWhole > coarse.mantissa_ ? 1 : (fine.mantissa_ % divisor != 0 ? 1 : 0));
  return leftFiner ? order : -order;
}

int Decimal::Compare(const Decimal& left, const Decimal& right) {
  if (left.negative_ != right.negative_) return left.negative_ ? -1 : 1;
  const int magnitude = CompareMagnitudes(left, right);
  return left.negative_ ? -magnitude : magnitude;
}

}  // namespace sys

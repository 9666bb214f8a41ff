#pragma once
// The plural category of a count under one language's rules. The rules are this library's own five
// sets (Pluralizers), which differ on purpose from the common plural tables: Arabic 11 to 99 and
// French fractions up to 2 are Singular. Counts are exact decimals, so 1.0 is an integral 1 and
// 1.0000001 is a fraction. Stateless; the shared instances may be used from any thread.

#include <cstdint>
#include <limits>

#include "Base/Decimal.h"
#include "Sdk/Localization/Attributes/LocaleEnums.h"

namespace Qalvi::Content::QLocalization {

class Pluralizer {
 public:
  static constexpr sys::Decimal MAX_LONG_AS_DECIMAL = sys::Decimal(std::numeric_limits<std::int64_t>::max());

  constexpr Pluralizer() = default;
  virtual ~Pluralizer() = default;

  // Integral counts up to the 64-bit maximum go to ForIntegral, larger ones to ForOverflowIntegral,
  // fractions to ForFractional. OverflowException for an integral count below the 64-bit minimum.
  // Inline for the usual count, a whole number without fraction digits.
  QLocalization::Plural ForDecimal(const sys::Decimal& count) const {
    if (const auto whole = count.UnscaledInt64()) return ForIntegral(*whole);
    return ForScaledDecimal(count);
  }

  virtual QLocalization::Plural ForIntegral(std::int64_t count) const = 0;
  // The last four digits decide.
  virtual QLocalization::Plural ForOverflowIntegral(const sys::Decimal& original) const;
  virtual QLocalization::Plural ForFractional(const sys::Decimal& count) const;

 protected:
  // |count|, the 64-bit minimum taken as 2^63.
  static std::uint64_t Magnitude(std::int64_t count) {
    return count < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  }
  static sys::Decimal Magnitude(const sys::Decimal& count) { return count.IsNegative() ? -count : count; }

 private:
  // ForDecimal of a count that keeps fraction digits or lies beyond 64 bits.
  QLocalization::Plural ForScaledDecimal(const sys::Decimal& count) const;
};

}  // namespace Qalvi::Content::QLocalization

#include "Sdk/Localization/Plurals/Pluralizer.h"

namespace Qalvi::Content::QLocalization {

Plural Pluralizer::ForScaledDecimal(const sys::Decimal& count) const {
  // A count without fraction digits is integral without the division that tells it.
  if (count.Scale() == 0 || (count % 1).IsZero()) {
    if (count > MAX_LONG_AS_DECIMAL) return ForOverflowIntegral(count);
    return ForIntegral(count.ToInt64());
  }
  return ForFractional(count);
}

Plural Pluralizer::ForOverflowIntegral(const sys::Decimal& original) const {
  return ForIntegral((original % 10000).ToInt64());
}

Plural Pluralizer::ForFractional(const sys::Decimal& /*count*/) const { return Plural::Plural; }

}  // namespace Qalvi::Content::QLocalization

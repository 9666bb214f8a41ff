/*
 * Picks plural categories from a count's magnitude, so -1 is treated like 1. Most integral rules
 * look at the last one or two digits by remainder, with the exact matches tested first. Classes
 * that define no fractional rule inherit the base's Plural. The shared instances hold no state.
 */
#include "Sdk/Localization/Plurals/Pluralizers.h"

namespace Qalvi::Content::QLocalization {

namespace {

bool InRange(std::uint64_t value, std::uint64_t low, std::uint64_t high) { return value >= low && value <= high; }

// Polish and Russian: 2-4, except 12-14, in the last two digits.
bool IsFew(std::uint64_t n) { return InRange(n % 10, 2, 4) && !InRange(n % 100, 12, 14); }

}  // namespace

constinit const EN Pluralizers::En{};
constinit const FR Pluralizers::Fr{};
constinit const AR Pluralizers::Ar{};
constinit const PL Pluralizers::Pl{};
constinit const RU Pluralizers::Ru{};

Plural EN::ForIntegral(std::int64_t count) const { return Magnitude(count) == 1 ? Plural::Singular : Plural::Plural; }

Plural FR::ForIntegral(std::int64_t count) const { return Magnitude(count) <= 1 ? Plural::Singular : Plural::Plural; }

Plural FR::ForFractional(const sys::Decimal& count) const {
  return Magnitude(count) > sys::Decimal(2) ? Plural::Plural : Plural::Singular;
}

Plural AR::ForIntegral(std::int64_t count) const {
  const std::uint64_t n = Magnitude(count);
  // Only 2 itself is Two: 102 leaves 2, outside 3 to 10, and is Singular, while 103 is Plural.
  if (n == 2) return Plural::Two;
  return InRange(n % 100, 3, 10) ? Plural::Plural : Plural::Singular;
}

Plural AR::ForFractional(const sys::Decimal& count) const {
  // The remainder keeps its fraction: 110.5 leaves 10.5, just past the range, and is Singular.
  const sys::Decimal remainder = Magnitude(count) % 100;
  return remainder >= sys::Decimal(3) && remainder <= sys::Decimal(10) ? Plural::Plural : Plural::Singular;
}

Plural PL::ForIntegral(std::int64_t count) const {
  const std::uint64_t n = Magnitude(count);
  if (n == 1) return Plural::Singular;
  return IsFew(n) ? Plural::Few : Plural::Plural;
}

Plural RU::ForIntegral(std::int64_t count) const {
  const std::uint64_t n = Magnitude(count);
  // So 21 and 101 are Singular, while 11 and 111 fall through to Plural.
  if (n % 10 == 1 && n % 100 != 11) return Plural::Singular;
  return IsFew(n) ? Plural::Few : Plural::Plural;
}

}  // namespace Qalvi::Content::QLocalization

#pragma once
// The five rule sets, with n the magnitude of an integral count and x of a fractional one:
//   EN  n = 1 Singular, else Plural; fractions Plural
//   FR  n <= 1 Singular, else Plural; fractions up to 2 Singular, above Plural
//   AR  n = 2 Two; n % 100 in 3..10 Plural; else Singular; fractions: x % 100 in [3, 10] Plural, else Singular
//   PL  n = 1 Singular; n % 10 in 2..4 but n % 100 not in 12..14 Few; else Plural; fractions Plural
//   RU  n % 10 = 1 but n % 100 not 11 Singular; n % 10 in 2..4 but n % 100 not in 12..14 Few; else
//       Plural; fractions Plural
// English is the rule set of every language without its own.

#include "Sdk/Localization/Plurals/Pluralizer.h"

namespace Qalvi::Content::QLocalization {

class EN final : public Pluralizer {
 public:
  QLocalization::Plural ForIntegral(std::int64_t count) const override;
};

class FR final : public Pluralizer {
 public:
  QLocalization::Plural ForIntegral(std::int64_t count) const override;
  QLocalization::Plural ForFractional(const sys::Decimal& count) const override;
};

class AR final : public Pluralizer {
 public:
  QLocalization::Plural ForIntegral(std::int64_t count) const override;
  QLocalization::Plural ForFractional(const sys::Decimal& count) const override;
};

class PL final : public Pluralizer {
 public:
  QLocalization::Plural ForIntegral(std::int64_t count) const override;
};

class RU final : public Pluralizer {
 public:
  QLocalization::Plural ForIntegral(std::int64_t count) const override;
};

// Initialised at compile time, so usable at any time of a program's start.
struct Pluralizers {
  static const EN En;
  static const FR Fr;
  static const AR Ar;
  static const PL Pl;
  static const RU Ru;
};

}  // namespace Qalvi::Content::QLocalization

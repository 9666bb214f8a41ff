/*
 * Checks which plural category five rule sets choose for a count, given as a decimal or a 64-bit
 * integer. The sign is ignored, trailing zeros do not matter and fractions take part, so 1.0 and
 * -1 are singular in English while 0.5 is plural. A table row lists the counts of one category,
 * which the loop parses one after another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Sdk/Localization/Plurals/Pluralizers.h"

namespace Qalvi::Content::QLocalization {
namespace {

using sys::Decimal;

TEST(Pluralizers, EachRuleSetGivesItsCategories) {
  // Arabic looks at the remainder by 100: 103 gives 3 and 110 gives 10, inside 3 to 10 and so
  // Plural, while 102.99 gives 2.99 and 111 gives 11, outside it. 21 is Singular in Russian but
  // Plural in Polish.
  const struct {
    const Pluralizer& rules;
    const char* set;
    const char* counts;  // space-separated exact decimals
    Plural category;
  } cases[] = {
      {Pluralizers::En, "EN", "1 -1 1.0", Plural::Singular},
      {Pluralizers::En, "EN", "0 2 1.0000001 -7 0.5", Plural::Plural},
      {Pluralizers::Fr, "FR", "0 1 1.0 1.5 -1 1.99 -0.5", Plural::Singular},
      {Pluralizers::Fr, "FR", "2 2.0 3 2.5 2.0000001 -2.5", Plural::Plural},
      {Pluralizers::Ar, "AR", "2 -2 2.0", Plural::Two},
      {Pluralizers::Ar, "AR", "3 10 103 110 3.5 -4 10.0", Plural::Plural},
      {Pluralizers::Ar, "AR", "0 1 11 99 100 111 2.5 10.5 102.99", Plural::Singular},
      {Pluralizers::Pl, "PL", "1", Plural::Singular},
      {Pluralizers::Pl, "PL", "2 3 4 22 104 -3", Plural::Few},
      {Pluralizers::Pl, "PL", "0 5 12 13 14 112 1.5 21", Plural::Plural},
      {Pluralizers::Ru, "RU", "1 21 101 -1", Plural::Singular},
      {Pluralizers::Ru, "RU", "2 24 102", Plural::Few},
      {Pluralizers::Ru, "RU", "0 11 111 12 14 25 2.5", Plural::Plural},
      // Above the 64-bit maximum the last four digits decide: 10^22 + 1 counts as 1.
      {Pluralizers::En, "EN", "10000000000000000000001", Plural::Singular},
      {Pluralizers::Ru, "RU", "10000000000000000000022", Plural::Few},
      {Pluralizers::Ar, "AR", "9223372036854775808", Plural::Plural},  // ...5808: 8
  };
  for (const auto& c : cases) {
    std::string counts = c.counts;
    for (std::size_t start = 0; start < counts.size();) {
      // For the last count find returns npos, which min turns into the text's length; start then
      // lies past the end and the loop stops.
      const std::size_t end = std::min(counts.find(' ', start), counts.size());
      const std::string count = counts.substr(start, end - start);
      EXPECT_EQ(c.rules.ForDecimal(Decimal::Parse(count)), c.category) << c.set << " " << count;
      start = end + 1;
    }
  }
}

TEST(Pluralizers, TheSmallestIntegersAreJudgedByTheirMagnitude) {
  // -2^63 has no 64-bit counterpart: its magnitude 2^63 = 9223372036854775808 ends in ...08.
  const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(Pluralizers::En.ForIntegral(smallest), Plural::Plural);
  // The ending 08 lies in the Arabic range 3 to 10. A plain negation of the smallest value would
  // overflow.
  EXPECT_EQ(Pluralizers::Ar.ForIntegral(smallest), Plural::Plural);
  EXPECT_EQ(Pluralizers::Ru.ForIntegral(smallest), Plural::Plural);
  EXPECT_EQ(Pluralizers::Ru.ForDecimal(Decimal(smallest)), Plural::Plural);
  // Below it the count cannot become a 64-bit integer.
  EXPECT_THROW(Pluralizers::En.ForDecimal(Decimal::Parse("-9223372036854775809")), sys::OverflowException);
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization

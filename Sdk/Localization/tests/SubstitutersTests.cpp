/*
 * Feeds sample names to the possessive substituters of seven languages and compares the results.
 * Each row holds the function to call, its input and the expected text, and one loop runs them
 * all.
 */
#include <gtest/gtest.h>

#include <string>

#include "Sdk/Localization/Grammar/Rules.h"
#include "Sdk/Localization/Grammar/Substituters.h"

namespace Qalvi::Content::QLocalization {
namespace {

// English adds only an apostrophe after a lower-case s, while Norwegian does so after x and z too.
// Swedish leaves "Lars" unchanged. French puts its word in front, shortened to d' before a vowel,
// with Y counting as a consonant.
TEST(Substituters, FormPossessivesByEachLanguagesRule) {
  struct Case {
    Substituter substituter;
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {Substituters::En, "James", "James'"},
      {Substituters::En, "Anna", "Anna's"},
      {Substituters::En, "JAMES", "JAMES's"},  // the test is case-sensitive
      {Substituters::Da, "Hans", "Hans'"},
      {Substituters::Da, "Peter", "Peters"},
      {Substituters::De, "Klaus", "Klaus'"},
      {Substituters::Nl, "Anna", "Annas"},
      {Substituters::No, "Max", "Max'"},
      {Substituters::No, "Per", "Pers"},
      {Substituters::No, "Fritz", "Fritz'"},
      {Substituters::No, "", ""},
      {Substituters::Sv, "Lars", "Lars"},
      {Substituters::Sv, "Eva", "Evas"},
      {Substituters::Fr, "Eric", "d'Eric"},
      {Substituters::Fr, "Paul", "de Paul"},
      {Substituters::Fr, "\u00c9milie", "d'\u00c9milie"},  // É lower-cases to é
      {Substituters::Fr, "Yves", "de Yves"},
      {Substituters::Fr, "", "de "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.substituter(c.input), c.expected) << c.input;
  }
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization

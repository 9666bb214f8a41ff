/*
 * Checks what a locale derives from its code: culture, text direction, plural rules, and the rules
 * for contractions and possessives. The language part selects table entries without regard to
 * case, and a rule passed to the constructor takes precedence while the others still come from the
 * table. Construction throws if the code leads to no culture, so there is no half-built locale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Sdk/Core/Globalization/CultureInfo.h"
#include "Sdk/Localization/Locales/Locale.h"
#include "Sdk/Localization/Plurals/Pluralizers.h"

namespace Qalvi::Content::QLocalization {
namespace {

// Returns the address, so the tests require the shared rule object itself and not an equal set.
const Pluralizer* PluralRulesOf(const Locale& locale) { return &locale.Pluralizer(); }

TEST(Locale, TakesItsRulesFromTheTablesByLanguage) {
  struct Case {
    std::string code;
    const Pluralizer* pluralizer;
    std::string contracted;  // "zu" + "der Baum", empty without a conjugator
    std::string possessive;  // of "Klaus", empty without a substituter
  };
  const Case cases[] = {
      {"de_AT", &Pluralizers::En, "zum Baum", "Klaus'"},
      {"pl_PL", &Pluralizers::Pl, "", ""},
      {"fr_FR", &Pluralizers::Fr, "zu der Baum", "de Klaus"},
      {"ru_RU", &Pluralizers::Ru, "", ""},
      {"ar_EG", &Pluralizers::Ar, "", ""},
      {"en_US", &Pluralizers::En, "", "Klaus'"},
      {"nb_NO", &Pluralizers::En, "", "Klaus'"},
      {"SV_se", &Pluralizers::En, "", "Klaus"},  // the language is read in any case
  };
  for (const auto& c : cases) {
    const Locale locale(c.code);
    EXPECT_EQ(PluralRulesOf(locale), c.pluralizer) << c.code;
    // A language without a rule has an empty callable, so it is tested before the call. French
    // does have a rule, but one that leaves these words apart: "zu der Baum".
    EXPECT_EQ(locale.Conjugator() ? locale.Conjugator()("zu", "der Baum", true) : "", c.contracted) << c.code;
    EXPECT_EQ(locale.Substituter() ? locale.Substituter()("Klaus") : "", c.possessive) << c.code;
    EXPECT_EQ(locale.Code(), c.code);
  }
  const Locale given("de_DE", &Pluralizers::Ru, [](std::string_view a, std::optional<std::string_view>, bool) {
    return std::string(a) + "!";
  });
  EXPECT_EQ(PluralRulesOf(given), &Pluralizers::Ru);
  EXPECT_EQ(given.Conjugator()("zu", "der Baum", true), "zu!");
  EXPECT_EQ(given.Substituter()("Klaus"), "Klaus'") << "the rule not given still comes from the table";
}

TEST(Locale, CultureNameDirectionAndEquality) {
  const Locale german("de_DE");
  EXPECT_EQ(german.Culture().Name(), "de-DE");
  EXPECT_EQ(german.Name(), "Deutsch (Deutschland)");
  for (const auto& [code, rtl] : {std::pair{"ar_EG", true}, {"he_IL", true}, {"AR_sa", true}, {"fa_IR", false},
                                  {"en_US", false}}) {
    EXPECT_EQ(Locale(code).IsRtl(), rtl) << code;
  }
  EXPECT_EQ(Locale("de-DE"), german) << "equal cultures make equal locales";
  // Equal locales need equal hashes, or an unordered container would miss one stored under the
  // other spelling.
  EXPECT_EQ(std::hash<Locale>()(Locale("de-DE")), std::hash<Locale>()(german));
  EXPECT_FALSE(Locale("de_AT") == german);
}

TEST(Locale, ThaiGetsTheLibrarysDayAndMonthNames) {
  const Locale thai("th_TH");
  const auto& format = thai.Culture().DateTimeFormat();
  EXPECT_EQ(format.AbbreviatedDayNames().front(), "อา.");
  // The day lists start with Sunday, so index 4 is Thursday and the last is Saturday.
  EXPECT_EQ(format.ShortestDayNames()[4], "พฤ");
  EXPECT_EQ(format.DayNames().back(), "เสาร์");
  EXPECT_EQ(format.AbbreviatedMonthNames()[0], "ม.ค.");
  EXPECT_EQ(format.AbbreviatedMonthGenitiveNames()[11], "ธ.ค.");
  EXPECT_EQ(format.MonthNames()[4], "พฤษภาคม");
  EXPECT_EQ(format.MonthGenitiveNames()[0], "มกราคม");
  // The month list holds 13 entries, twelve names and an empty one at the end, so code that walks
  // it must expect a blank.
  EXPECT_EQ(format.MonthNames().size(), 13u);
  EXPECT_EQ(format.MonthNames().back(), "");
  EXPECT_EQ(Locale("TH_th").Culture().DateTimeFormat().AbbreviatedDayNames().front(), "อา.");
}

TEST(Locale, ACodeThatNamesNoCultureMakesNoLocale) {
  // The one-letter and empty codes are refused as arguments, while the longer ones fail as unknown
  // cultures, so callers can tell the two apart.
  EXPECT_THROW(Locale("e"), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(Locale(""), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(Locale("xx_XX"), Core::Util::CultureNotFoundException);
  EXPECT_THROW(Locale("en__US"), Core::Util::CultureNotFoundException);
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization

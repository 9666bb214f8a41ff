#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Sdk/Core/Globalization/CultureUtil.h"

namespace {

using Qalvi::Core::Util::CultureInfo;
using Qalvi::Core::Util::CultureNotFoundException;
using Qalvi::Core::Util::CultureUtil::GetCultureInfo;
using Qalvi::Core::Util::CultureUtil::GetSpecificCultureNames;
using Names = std::vector<std::string>;

TEST(CultureUtil, FindsTheSharedDescriptionOfACultureName) {
  const struct {
    std::string code;
    std::string name;
    std::string language;
    std::string englishName;
    bool neutral;
  } cases[] = {
      {"fr-FR", "fr-FR", "fr", "French (France)", false},
      {"FR-fr", "fr-FR", "fr", "French (France)", false},
      {"pt-BR", "pt-BR", "pt", "Portuguese (Brazil)", false},
      {"de", "de", "de", "German", true},
      {"th-TH", "th-TH", "th", "Thai (Thailand)", false},
      {"", "", "iv", "Invariant Language (Invariant Country)", false},
  };
  for (const auto& c : cases) {
    const CultureInfo& culture = GetCultureInfo(c.code);
    EXPECT_EQ(culture.Name(), c.name) << c.code;
    EXPECT_EQ(culture.TwoLetterISOLanguageName(), c.language) << c.code;
    EXPECT_EQ(culture.EnglishName(), c.englishName) << c.code;
    EXPECT_EQ(culture.IsNeutralCulture(), c.neutral) << c.code;
    EXPECT_EQ(&culture, &GetCultureInfo(c.name)) << "one shared description per culture";
  }
  EXPECT_EQ(GetCultureInfo("es-ES").NativeName(), "español (España)");
  // Every culture ICU holds data for, including aliases of script-qualified ones.
  EXPECT_EQ(GetCultureInfo("sw-KE").EnglishName(), "Swahili (Kenya)");
  EXPECT_EQ(GetCultureInfo("zh-CN").Name(), "zh-CN");
  EXPECT_EQ(GetCultureInfo("zh-hans-cn").Name(), "zh-Hans-CN");
}

TEST(CultureUtil, DayAndMonthNamesComeFromTheCulturesCalendar) {
  const auto& german = GetCultureInfo("de-DE").DateTimeFormat();
  EXPECT_EQ(german.DayNames().front(), "Sonntag");
  EXPECT_EQ(german.DayNames().size(), 7u);
  EXPECT_EQ(german.MonthNames()[2], "März");
  EXPECT_EQ(german.MonthNames().size(), 13u);
  EXPECT_EQ(german.MonthNames().back(), "");
  // Russian tells the nominative month from the genitive a date writes.
  const auto& russian = GetCultureInfo("ru-RU").DateTimeFormat();
  EXPECT_EQ(russian.MonthNames()[0], "январь");
  EXPECT_EQ(russian.MonthGenitiveNames()[0], "января");
  const auto& invariant = GetCultureInfo("").DateTimeFormat();
  EXPECT_EQ(invariant.AbbreviatedDayNames()[1], "Mon");
  EXPECT_EQ(invariant.ShortestDayNames()[0], "Su");
  EXPECT_EQ(invariant.AbbreviatedMonthNames()[0], "Jan");
}

TEST(CultureUtil, ACulturesOwnNamesCanBeReplacedByListsOfTheRightLength) {
  CultureInfo thai("th-TH");
  Names months(13, "m");
  months.back() = "";
  thai.DateTimeFormat().SetMonthNames(months);
  EXPECT_EQ(thai.DateTimeFormat().MonthNames(), months);
  EXPECT_NE(GetCultureInfo("th-TH").DateTimeFormat().MonthNames(), months) << "the shared culture is untouched";
  EXPECT_THROW(thai.DateTimeFormat().SetDayNames(Names(13)), sys::ArgumentException);
  EXPECT_THROW(thai.DateTimeFormat().SetAbbreviatedMonthNames(Names(12)), sys::ArgumentException);
}

TEST(CultureUtil, DatePatternsTakeTheCulturesStandardPatternsAndSeparators) {
  const sys::DateTime date(2026, 3, 5, 14, 7, 9);
  const struct {
    std::string culture;
    std::string pattern;
    std::string expected;
  } cases[] = {
      {"en-US", "d", "3/5/26"},
      {"de-DE", "d", "05.03.26"},
      {"en-US", "D", "Thursday, March 5, 2026"},
      {"de-DE", "T", "14:07:09"},
      {"en-US", "M", "March 5"},
      {"en-US", "s", "2026-03-05T14:07:09"},
      {"de-DE", "u", "2026-03-05 14:07:09Z"},
      {"de-DE", "r", "Thu, 05 Mar 2026 14:07:09 GMT"},
      {"fr-FR", "R", "Thu, 05 Mar 2026 14:07:09 GMT"},
      {"ja-JP", "o", "2026-03-05T14:07:09.0000000"},
      {"fi-FI", "O", "2026-03-05T14:07:09.0000000"},
      {"de-DE", "d/M", "5.3"},
      {"fi-FI", "H:mm", "14.07"},
      {"en-US", "d/M 'd' H:mm", "5/3 d 14:07"},
      {"en-US", "dd", "05"},  // two letters are a custom pattern
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetCultureInfo(c.culture).FormatDateTime(date, c.pattern), c.expected) << c.culture << " " << c.pattern;
  }
}

TEST(CultureUtil, CaseFollowsTheCulturesRules) {
  EXPECT_EQ(GetCultureInfo("tr-TR").ToUpper("istanbul"), "İSTANBUL");
  EXPECT_EQ(GetCultureInfo("en-US").ToUpper("istanbul"), "ISTANBUL");
  EXPECT_EQ(GetCultureInfo("tr-TR").ToLower("I"), "ı");
  EXPECT_EQ(GetCultureInfo("de-DE").ToLower("ÄRGER Zu"), "ärger zu");
  EXPECT_EQ(GetCultureInfo("el-GR").ToLower("ΟΔΟΣ"), "οδος");
  EXPECT_EQ(GetCultureInfo("").ToUpper("straße"), "STRASSE");
  EXPECT_EQ(GetCultureInfo("tr-TR").ToUpper("b2-zAx"), "B2-ZAX") << "ASCII without an i maps alike everywhere";
}

TEST(CultureUtil, SpecificCulturesPutEachLanguagesPrincipalRegionFirst) {
  const auto& names = GetSpecificCultureNames();
  auto firstWhoseNameHas = [&](const std::string& language) {
    for (const auto& name : names) {
      if (GetCultureInfo(name).DisplayName().find(language) != std::string::npos) return name;
    }
    return std::string();
  };
  EXPECT_EQ(firstWhoseNameHas("English"), "en-US");
  EXPECT_EQ(firstWhoseNameHas("German"), "de-DE");
  EXPECT_EQ(firstWhoseNameHas("French"), "fr-FR");
  for (const auto& name : names) {
    EXPECT_FALSE(GetCultureInfo(name).IsNeutralCulture()) << name;
  }
}

TEST(CultureUtil, AnUnknownNameRaisesCultureNotFound) {
  for (const std::string code : {"xx-XX", "en_US", "fr-", "english"}) {
    try {
      (void)GetCultureInfo(code);
      ADD_FAILURE() << code << " was found";
    } catch (const CultureNotFoundException& error) {
      EXPECT_EQ(error.TypeFullName(), "System.Globalization.CultureNotFoundException");
      EXPECT_NE(std::string(error.what()).find(code), std::string::npos) << error.what();
    }
  }
}

}  // namespace

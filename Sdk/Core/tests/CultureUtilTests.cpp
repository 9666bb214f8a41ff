#include <gtest/gtest.h>

#include <string>

#include "Sdk/Core/Globalization/CultureUtil.h"

namespace {

using Qalvi::Core::Util::CultureInfo;
using Qalvi::Core::Util::CultureNotFoundException;
using Qalvi::Core::Util::CultureUtil::GetCultureInfo;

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

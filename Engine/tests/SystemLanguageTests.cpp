/*
 * Pins down the SystemLanguage numbers and names, the mapping from locale names to languages, and
 * the choice among the locale variables of the environment. The last two are tables of parameters,
 * so a new case is one more row. Detection runs against the real process environment, which
 * ScopedVariable changes for the length of one case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "Engine/Core/SystemLanguage.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/ScopedVariable.h"

namespace stavo {
namespace {

using testing::ScopedVariable;

TEST(SystemLanguageTest, NamesAndNumbersFollowTheEngineOrder) {
  struct Expected {
    SystemLanguage language;
    int number;
    std::string_view name;
  };
  // A sample of fixed pairs, with the whole tail from 39 to 43 spelled out. An enumerator inserted
  // in the middle shifts the later numbers and fails here.
  for (const Expected& expected : {Expected{SystemLanguage::Afrikaans, 0, "Afrikaans"},
                                   Expected{SystemLanguage::English, 10, "English"},
                                   Expected{SystemLanguage::Hungarian, 18, "Hungarian"},
                                   Expected{SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
                                   Expected{SystemLanguage::Vietnamese, 39, "Vietnamese"},
                                   Expected{SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
                                   Expected{SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
                                   Expected{SystemLanguage::Hindi, 42, "Hindi"},
                                   Expected{SystemLanguage::Unknown, 43, "Unknown"}}) {
    EXPECT_EQ(static_cast<int>(expected.language), expected.number) << expected.name;
    EXPECT_EQ(ToString(expected.language), expected.name);
  }
  std::set<std::string_view> names;
  for (int number = 0; number <= static_cast<int>(SystemLanguage::Unknown); ++number) {
    names.insert(ToString(static_cast<SystemLanguage>(number)));
  }
  // Numbers 0 to 43 make 44 values. Two values sharing a name, such as a common fallback for a
  // forgotten one, would leave the set smaller.
  EXPECT_EQ(names.size(), 44u);
}

class LocaleTest : public ::testing::TestWithParam<std::pair<std::string, SystemLanguage>> {};

TEST_P(LocaleTest, MapsToTheEngineLanguage) {
  EXPECT_EQ(SystemLanguageFromLocale(GetParam().first), GetParam().second) << GetParam().first;
}

// Letter case, encoding and modifier do not matter, and both _ and - separate the parts. For
// Chinese a script outranks the region, so zh_Hant_CN is traditional although zh_CN is simplified,
// and a bare zh stays plain Chinese. The language part has to match as a whole: "english" is
// Unknown and not a longer spelling of en.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTest,
    ::testing::Values(std::pair{"en_US.UTF-8", SystemLanguage::English}, std::pair{"EN_gb", SystemLanguage::English},
                      std::pair{"de_DE", SystemLanguage::German}, std::pair{"pt_BR.utf8", SystemLanguage::Portuguese},
                      std::pair{"tr_TR.UTF-8", SystemLanguage::Turkish},
                      std::pair{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                      std::pair{"zh_SG", SystemLanguage::ChineseSimplified},
                      std::pair{"zh-Hans", SystemLanguage::ChineseSimplified},
                      std::pair{"zh_TW", SystemLanguage::ChineseTraditional},
                      std::pair{"zh_HK.Big5", SystemLanguage::ChineseTraditional},
                      std::pair{"zh_Hant_CN", SystemLanguage::ChineseTraditional},
                      std::pair{"zh", SystemLanguage::Chinese}, std::pair{"sr_RS@latin", SystemLanguage::SerboCroatian},
                      std::pair{"hr_HR", SystemLanguage::SerboCroatian}, std::pair{"bs", SystemLanguage::SerboCroatian},
                      std::pair{"sh", SystemLanguage::SerboCroatian}, std::pair{"nb_NO", SystemLanguage::Norwegian},
                      std::pair{"nn", SystemLanguage::Norwegian}, std::pair{"no_NO", SystemLanguage::Norwegian},
                      std::pair{"hi_IN", SystemLanguage::Hindi}, std::pair{"iw_IL", SystemLanguage::Hebrew},
                      std::pair{"xx_YY", SystemLanguage::Unknown}, std::pair{"", SystemLanguage::Unknown},
                      std::pair{"english", SystemLanguage::Unknown}));

// One case of the detection table. A variable without a value is unset, which is different from
// one set to an empty text; both occur below.
struct Environment {
  std::optional<std::string> all, messages, lang;
  SystemLanguage expected;
};

class DetectionTest : public ::testing::TestWithParam<Environment> {};

TEST_P(DetectionTest, UsesTheFirstMeaningfulLocaleVariable) {
  const Environment& environment = GetParam();
  // All three are set or unset in each case, so the locale of the machine running the test cannot
  // leak in.
  const ScopedVariable all("LC_ALL", environment.all);
  const ScopedVariable messages("LC_MESSAGES", environment.messages);
  const ScopedVariable lang("LANG", environment.lang);
  EXPECT_EQ(DetectSystemLanguage(), environment.expected);
}

// The order is LC_ALL, LC_MESSAGES, LANG. Empty values and the neutral locales C, POSIX and
// C.UTF-8 are passed over: in the fourth row POSIX and C.UTF-8 are skipped and it_IT gives
// Italian. If nothing meaningful remains, or the language is not known, the answer is Unknown.
INSTANTIATE_TEST_SUITE_P(
    Variables, DetectionTest,
    ::testing::Values(Environment{"es_ES.UTF-8", "fr_FR", "de_DE", SystemLanguage::Spanish},
                      Environment{"C", "fr_FR", "de_DE", SystemLanguage::French},
                      Environment{"", std::nullopt, "de_DE.UTF-8", SystemLanguage::German},
                      Environment{"POSIX", "C.UTF-8", "it_IT", SystemLanguage::Italian},
                      Environment{std::nullopt, std::nullopt, "C.UTF-8", SystemLanguage::Unknown},
                      Environment{std::nullopt, std::nullopt, std::nullopt, SystemLanguage::Unknown},
                      Environment{std::nullopt, std::nullopt, "xx_XX", SystemLanguage::Unknown}));

}  // namespace
}  // namespace stavo

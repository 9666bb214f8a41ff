/*
 * Feeds the parser of the `KEY ## text` language files with written-out input, then with the
 * shipped files, and pins some of the numbers behind the keys. Parsed texts are looked up by the
 * number of their key, which is why the tests pass enum members through Value first. English is
 * the reference: its texts decide which keys need a placeholder in the other languages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "Base/Exception.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Resources/Resources.h"
#include "Game/Shell/Localization/LanguageFile.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Source/Framework/Core/Extensions/EnumMembers.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"
#include "Source/Framework/Core/Infra/Language.h"

namespace Plovix::Shell {
namespace {

using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using TovelGames::Framework::Core::EnumMembers;
using TovelGames::Framework::Core::EnumUtils;
using TovelGames::Framework::Core::Infra::Language;

std::int32_t Value(LocalizationKeys key) { return static_cast<std::int32_t>(key); }

TEST(LanguageFileTest, ReadsKeysAndTextsAroundTheSeparator) {
  // The LEVEL_UP line shows most rules at once: its key is trimmed and upper-cased, the backslash
  // followed by n becomes a real line break, and the text ends at the second separator. Trimming
  // also covers the no-break space and the ideographic space around SOUNDS_ON.
  const auto texts = LanguageFile::Parse(
      "\xEF\xBB\xBF# a comment after the byte order mark\n"
      "\n"
      "   \t\r\n"
      "SCORE ## Score\r\n"
      "  level_up##Level {0}!\\nWell done ## a note after a second separator\n"
      "COINS##\n"
      "COIN ## one # not a comment\n"
      "\xC2\xA0SOUNDS_ON##\xE3\x80\x80On\xC2\xA0\n");
  EXPECT_THAT(texts, UnorderedElementsAre(Pair(Value(LocalizationKeys::SCORE), "Score"),
                                          Pair(Value(LocalizationKeys::LEVEL_UP), "Level {0}!\nWell done"),
                                          Pair(Value(LocalizationKeys::COINS), ""),
                                          Pair(Value(LocalizationKeys::COIN), "one # not a comment"),
                                          Pair(Value(LocalizationKeys::SOUNDS_ON), "On")));
  EXPECT_TRUE(LanguageFile::Parse("").empty());
}

TEST(LanguageFileTest, BadLinesFailWithTheirLineNumber) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"SCORE ## Score\nCOIN Coin\n", "line 2: a key and its text need"},
      {"SCORE ## Score\n\nNO_SUCH_KEY ## x", "line 3: \"NO_SUCH_KEY\" is not a text key."},
      {"SCORE ## Score\nscore ## again", "line 2: the key \"SCORE\" is given twice."},
      {" # an indented hash is no comment", "line 1: a key and its text need"},
      {" # indented ## x", "line 1: \"# INDENTED\" is not a text key."},
      {"3 ## the value without a key", "line 1: \"3\" is not a text key."},
  };
  for (const auto& c : cases) {
    try {
      LanguageFile::Parse(c.text);
      // Reached only when Parse accepts the bad text. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.text;
    } catch (const sys::FormatException& error) {
      EXPECT_THAT(error.Message(), HasSubstr(c.reason)) << c.text;
    }
  }
}

TEST(LanguageFileTest, EveryShippedLanguageHasEveryKeyWithTheEnglishPlaceholders) {
  const stavo::Resources assets(stavo::DefaultAssetRoot());
  const auto english = LanguageFile::Parse(assets.LoadText("Localization/EN").value());
  EXPECT_EQ(english.size(), 93U);
  for (const auto& language : EnumMembers<Language>::list) {
    if (language.value == Language::None) continue;
    const auto text = assets.LoadText("Localization/" + std::string(language.name));
    // Stops the test here, because the next statement dereferences the text.
    ASSERT_TRUE(text.has_value()) << language.name;
    const auto texts = LanguageFile::Parse(*text);
    for (const auto& key : EnumMembers<LocalizationKeys>::list) {
      const auto found = texts.find(Value(key.value));
      ASSERT_NE(found, texts.end()) << language.name << " lacks " << key.name;
      EXPECT_FALSE(found->second.empty()) << language.name << " " << key.name;
      // Compares only whether `{0}` occurs, not how often or where.
      const bool placeholder = english.at(Value(key.value)).find("{0}") != std::string::npos;
      EXPECT_EQ(found->second.find("{0}") != std::string::npos, placeholder) << language.name << " " << key.name;
    }
  }
}

TEST(LanguageFileTest, KeysKeepTheirValuesAndThreeHasNone) {
  EXPECT_EQ(EnumMembers<LocalizationKeys>::list.size(), 93U);
  // No key has the value 3, so the conversion falls back to the digits.
  EXPECT_EQ(EnumUtils::ToString<LocalizationKeys>(static_cast<LocalizationKeys>(3)), "3");
  EXPECT_EQ(EnumUtils::Parse<LocalizationKeys>("COINS_DOUBLED"), LocalizationKeys::COINS_DOUBLED);
  EXPECT_EQ(Value(LocalizationKeys::COINS_DOUBLED), 4);
  EXPECT_EQ(Value(LocalizationKeys::LEVEL_UP), 62);
  EXPECT_EQ(Value(LocalizationKeys::COMPLETED_MESSAGE), 78);
}

}  // namespace
}  // namespace Plovix::Shell

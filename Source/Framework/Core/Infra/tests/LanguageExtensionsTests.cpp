/*
 * Checks how engine languages map to framework languages and how each language names itself, with
 * the English fallback of both.
 */
#include <gtest/gtest.h>

#include "Source/Framework/Core/Infra/LanguageExtensions.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

TEST(LanguageExtensions, ToLanguageMapsTheFrameworkLanguagesAndElseEnglish) {
  using stavo::SystemLanguage;
  EXPECT_EQ(LanguageExtensions::ToLanguage(SystemLanguage::German), Language::DE);
  EXPECT_EQ(LanguageExtensions::ToLanguage(SystemLanguage::Portuguese), Language::PT_BR);
  EXPECT_EQ(LanguageExtensions::ToLanguage(SystemLanguage::Turkish), Language::TR);
  // Japanese is a real engine language without framework texts, while Unknown is no language at
  // all; both end at the same fallback.
  EXPECT_EQ(LanguageExtensions::ToLanguage(SystemLanguage::Japanese), Language::EN);
  EXPECT_EQ(LanguageExtensions::ToLanguage(SystemLanguage::Unknown), Language::EN);
}

TEST(LanguageExtensions, GetNameIsTheNameInTheLanguageItself) {
  EXPECT_EQ(LanguageExtensions::GetName(Language::FR), "Français");
  // The comparison is by bytes, so this file and the source of the names must use the same
  // encoding.
  EXPECT_EQ(LanguageExtensions::GetName(Language::RU), "русский язык");
  EXPECT_EQ(LanguageExtensions::GetName(Language::None), "English");
  // The cast makes a value that GetName has no name for.
  EXPECT_EQ(LanguageExtensions::GetName(static_cast<Language>(9)), "English");
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Infra

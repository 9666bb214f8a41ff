/*
 * Runs the localization service with the settings and persistence services behind it, from the
 * first start to a change of language. Each test boots for a device language, optionally with its
 * own asset folder, then loads the settings and the localization, and only then changes the
 * language. A successful change replaces the texts, tells the listeners and stores the choice; a
 * refused or failed one leaves all three alone. The events_ list records the order of the
 * notifications.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/tests/ShellServicesTestSupport.h"

namespace Plovix::Shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using Testing::Language;
using Testing::ShellServicesTest;
using TovelGames::Framework::Services::Settings::SettingsType;

class LocalizationProviderTest : public ShellServicesTest {
 protected:
  // Most tests start from an English device; those that need another device or asset folder boot
  // again before loading the settings.
  LocalizationProviderTest() { Boot(stavo::SystemLanguage::English); }

  // Counts the stores of the language setting and the change events of the localization service.
  void Watch() {
    // Called after LoadSettings, so that what is stored during the start does not show up in
    // events_.
    settings_->AddSettingsListener(SettingsType::LANGUAGE,
                                   std::make_shared<const std::function<void()>>([this] { events_.push_back("stored"); }));
    localization_->AddOnLanguageChange([this](auto& sender) {
      // The cast brings the service to the sender's static type first, so both addresses refer to
      // the same base-class part of the object.
      EXPECT_EQ(&sender, static_cast<decltype(&sender)>(localization_.get()));
      events_.push_back("changed");
    });
  }

  // An asset folder holding the given language files.
  std::filesystem::path Assets(const std::vector<std::pair<std::string, std::string>>& files) {
    std::filesystem::create_directories(assets_.Path() / "Localization");
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // anything can read it.
    for (const auto& [name, text] : files) std::ofstream(assets_.Path() / "Localization" / (name + ".txt")) << text;
    return assets_.Path();
  }

  stavo::testing::TemporaryFolder assets_;
  std::vector<std::string> events_;
};

TEST_F(LocalizationProviderTest, AFirstStartOnATurkishDeviceLoadsAndStoresTurkish) {
  Boot(stavo::SystemLanguage::Turkish);
  // Without the argument the localization is left out, which lets the next check separate what the
  // settings do from what the localization does once it is loaded below.
  LoadSettings();
  EXPECT_FALSE(persistency_->HasKey("key_language")) << "the settings alone store nothing";
  Locator().LoadServices(TovelGames::Framework::Core::ServiceBatch()
                             .Add<TovelGames::Framework::Services::Localization::ILocalization<Language>>(localization_));

  EXPECT_EQ(localization_->activeLanguage(), Language::TR);
  EXPECT_THAT(localization_->GetString(LocalizationKeys::SCORE), Optional(std::string("Skor")));
  EXPECT_TRUE(persistency_->HasKey("key_language"));
  // The store holds the number of the language: 8 is Turkish.
  EXPECT_EQ(persistency_->GetInt("key_language", 0), 8);
  EXPECT_EQ(ServiceProvider::GetLocalization().get(), localization_.get());
}

TEST_F(LocalizationProviderTest, AStoredNoneLoadsNoFileAndEveryTextFallsBack) {
  // 0 is Language::None. It counts as a stored choice, so the English of the device does not
  // replace it.
  persistency_->SetInt("key_language", 0, true);
  LoadSettings(true);

  EXPECT_EQ(localization_->activeLanguage(), Language::None);
  EXPECT_EQ(localization_->GetString(LocalizationKeys::SCORE), std::nullopt);
  EXPECT_THAT(localization_->GetString(LocalizationKeys::SCORE, "Score?"), Optional(std::string("Score?")));
}

TEST_F(LocalizationProviderTest, ChangingLanguageLoadsItsTextsTellsListenersAndStoresTheChoice) {
  LoadSettings(true);
  ASSERT_EQ(localization_->activeLanguage(), Language::EN);
  EXPECT_THAT(localization_->GetString(LocalizationKeys::LEVEL_UP), Optional(std::string("Level {0}!")));
  Watch();

  localization_->ChangeLanguage(Language::PT_BR);

  // Listeners of the change are told before those of the setting.
  EXPECT_THAT(events_, ElementsAre("changed", "stored"));
  EXPECT_EQ(localization_->activeLanguage(), Language::PT_BR);
  // The default given here is ignored because the language has a text for the key.
  EXPECT_THAT(localization_->GetString(LocalizationKeys::LEVEL_UP, "x"), Optional(std::string("Nível {0}!")));
  EXPECT_EQ(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::PT_BR);
  EXPECT_EQ(persistency_->GetInt("key_language", 0), 6);
}

TEST_F(LocalizationProviderTest, TheActiveOrAnUnavailableLanguageChangesNothing) {
  LoadSettings(true);
  Watch();
  localization_->ChangeLanguage(Language::EN);
  localization_->ChangeLanguage(Language::None);
  // Neither None nor a number without a member, such as 42, throws; both are ignored like the
  // language already in use.
  localization_->ChangeLanguage(static_cast<Language>(42));
  EXPECT_THAT(events_, IsEmpty());
  EXPECT_EQ(localization_->activeLanguage(), Language::EN);
}

TEST_F(LocalizationProviderTest, ALanguageWithoutItsFileChangesNothing) {
  Boot(stavo::SystemLanguage::English, Assets({{"EN", "SCORE ## Score\n"}}));
  LoadSettings(true);
  Watch();
  // A missing file is a quiet refusal, unlike a broken one, which throws.
  localization_->ChangeLanguage(Language::DE);
  EXPECT_THAT(events_, IsEmpty());
  EXPECT_EQ(localization_->activeLanguage(), Language::EN);
  EXPECT_THAT(localization_->GetString(LocalizationKeys::SCORE), Optional(std::string("Score")));
}

TEST_F(LocalizationProviderTest, ABrokenFileFailsTheChangeAndKeepsTheTextsInUse) {
  // The French file fails at its second line, whose key is unknown. The valid line before it must
  // not take effect either.
  Boot(stavo::SystemLanguage::English, Assets({{"EN", "SCORE ## Score\n"}, {"FR", "SCORE ## Score\nPOINTS ## Points\n"}}));
  LoadSettings(true);
  Watch();
  EXPECT_THROW(localization_->ChangeLanguage(Language::FR), sys::FormatException);
  EXPECT_THAT(events_, IsEmpty());
  EXPECT_EQ(localization_->activeLanguage(), Language::EN);
  EXPECT_THAT(localization_->GetString(LocalizationKeys::SCORE), Optional(std::string("Score")));
  EXPECT_EQ(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::EN);
}

}  // namespace
}  // namespace Plovix::Shell

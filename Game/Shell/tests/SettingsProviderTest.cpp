/*
 * Tests the settings service over stored values: its defaults, what it writes and when, whom it
 * notifies, and how it refuses wrong types. Boot sets the device language and must come before
 * LoadSettings, which brings up the service the tests use as settings_. What was stored survives
 * another Boot, so a second Boot and LoadSettings act as a restart of the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/tests/ShellServicesTestSupport.h"
#include "Source/Framework/Core/Audio/AudioProvider.h"
#include "Source/Framework/Core/Audio/Effect.h"
#include "Source/Framework/Core/Audio/IAudio.h"

namespace Plovix::Shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Language;
using Testing::ShellServicesTest;
using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Services::Settings::SettingsListener;
using TovelGames::Framework::Services::Settings::SettingsType;

// Wraps a call in the shared pointer that the service takes. Functions cannot be compared, so a
// test that wants to remove a listener must keep this pointer and pass the same one.
SettingsListener Listener(std::function<void()> call) {
  return std::make_shared<const std::function<void()>>(std::move(call));
}

class SettingsProviderTest : public ShellServicesTest {
 protected:
  SettingsProviderTest() { Boot(stavo::SystemLanguage::English); }

  std::vector<std::string> calls_;
};

TEST_F(SettingsProviderTest, AFirstStartHasTheDefaultsAndStoresNothing) {
  // Replaces the English device of the constructor, so that the default language is seen to come
  // from the device.
  Boot(stavo::SystemLanguage::Turkish);
  LoadSettings();

  EXPECT_TRUE(settings_->GetSettingBool(SettingsType::SFX));
  EXPECT_TRUE(settings_->GetSettingBool(SettingsType::ADS_ENABLED));
  EXPECT_EQ(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::TR);
  // Reading a default must not write it; a stored language would otherwise win over the device's
  // at later starts.
  for (const char* key : {"key_sndEnabled", "key_language", "ads_enabled"}) EXPECT_FALSE(persistency_->HasKey(key)) << key;
}

TEST_F(SettingsProviderTest, ADeviceLanguageWithoutGameTextsDefaultsToEnglish) {
  // The device language has no counterpart among the game's languages, so the default falls back
  // to English.
  Boot(stavo::SystemLanguage::Japanese);
  LoadSettings();
  EXPECT_EQ(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::EN);
}

TEST_F(SettingsProviderTest, ChangesAreStoredAtOnceAndReadAfterARestart) {
  LoadSettings();
  settings_->SetSetting(SettingsType::SFX, false);
  settings_->SetSetting(SettingsType::ADS_ENABLED, false);
  settings_->SetSetting(SettingsType::LANGUAGE, Language::RU);

  // A device language other than the stored one, to show which of the two wins.
  Boot(stavo::SystemLanguage::German);
  LoadSettings();

  EXPECT_FALSE(settings_->GetSettingBool(SettingsType::SFX));
  EXPECT_FALSE(settings_->GetSettingBool(SettingsType::ADS_ENABLED));
  EXPECT_EQ(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::RU) << "not the device's German";
  // The language is stored as its number, 7 for RU, so renumbering the enum would change the
  // language of existing saves.
  EXPECT_EQ(persistency_->GetInt("key_language", 0), 7);
}

TEST_F(SettingsProviderTest, EverySetWritesAndCallsTheListenersInOrderEvenWithoutAChange) {
  LoadSettings();
  const SettingsListener first = Listener([this] { calls_.push_back("first"); });
  settings_->AddSettingsListener(SettingsType::SFX, first);
  settings_->AddSettingsListener(SettingsType::SFX, Listener([this] { calls_.push_back("second"); }));
  // The same listener may be registered twice and is then called twice.
  settings_->AddSettingsListener(SettingsType::SFX, first);
  settings_->AddSettingsListener(SettingsType::ADS_ENABLED, Listener([this] { calls_.push_back("ads"); }));
  int writes = 0;
  persistency_->AddListener("key_sndEnabled", [&writes](std::string_view, const auto&) { ++writes; });

  // The sound is on by default, so this changes nothing and still writes once and calls all three
  // SFX listeners. The one for ADS_ENABLED stays silent.
  settings_->SetSetting(SettingsType::SFX, true);
  EXPECT_THAT(calls_, ElementsAre("first", "second", "first"));
  EXPECT_EQ(writes, 1);

  calls_.clear();
  // From first, second, first the removal takes the front entry and leaves second, first.
  settings_->RemoveSettingsListener(SettingsType::SFX, first);
  settings_->SetSetting(SettingsType::SFX, false);
  EXPECT_THAT(calls_, ElementsAre("second", "first")) << "one occurrence removed, the first one";
  EXPECT_EQ(writes, 2);
}

TEST_F(SettingsProviderTest, ListenersRunOverACopyOfTheList) {
  LoadSettings();
  SettingsListener self;
  const SettingsListener late = Listener([this] { calls_.push_back("late"); });
  // Holds itself by reference, because self gets its value only after the lambda is made; self
  // must therefore outlive the calls.
  self = Listener([this, &self, &late] {
    calls_.push_back("self");
    settings_->RemoveSettingsListener(SettingsType::SFX, self);
    settings_->AddSettingsListener(SettingsType::SFX, late);
  });
  settings_->AddSettingsListener(SettingsType::SFX, self);
  settings_->AddSettingsListener(SettingsType::SFX, nullptr);
  settings_->AddSettingsListener(SettingsType::SFX, Listener([this] { calls_.push_back("next"); }));

  // The call runs over self, empty, next as they stood at its start. Removing self does not make
  // it skip next, and late has to wait although it was added during the call. The list is then
  // empty, next, late, which gives the second result below.
  settings_->SetSetting(SettingsType::SFX, false);
  EXPECT_THAT(calls_, ElementsAre("self", "next")) << "an empty entry is skipped";
  calls_.clear();
  settings_->SetSetting(SettingsType::SFX, true);
  EXPECT_THAT(calls_, ElementsAre("next", "late"));
}

TEST_F(SettingsProviderTest, GettersNameTheTypeAndTheKindTheyMiss) {
  LoadSettings();
  // A known type asked for the wrong kind is reported with its name and that kind; a value outside
  // the known types is reported by its number.
  const struct {
    std::function<void()> get;
    const char* message;
  } cases[] = {
      {[this] { settings_->GetSettingInt(SettingsType::SFX); }, "No Settings of type : SFXdoes not hold INT value"},
      {[this] { settings_->GetSettingBool(SettingsType::LANGUAGE); }, "No Settings of type : LANGUAGEdoes not hold BOOL value"},
      {[this] { settings_->GetSettingEnumValue(SettingsType::ADS_ENABLED); },
       "No Settings of type : ADS_ENABLEDdoes not hold ENUM value"},
      {[this] { settings_->GetSettingBool(static_cast<SettingsType>(7)); }, "No Settings of type : 7"},
  };
  for (const auto& c : cases) {
    try {
      c.get();
      ADD_FAILURE() << "expected: " << c.message;
    } catch (const sys::Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

TEST_F(SettingsProviderTest, AValueOfTheWrongKindChangesNothing) {
  LoadSettings();
  settings_->AddSettingsListener(SettingsType::SFX, Listener([this] { calls_.push_back("sfx"); }));
  // There is no conversion between kinds: the number 0 is not taken as false, nor true or an empty
  // object as a language.
  EXPECT_THROW(settings_->SetSetting(SettingsType::SFX, std::int32_t{0}), sys::InvalidCastException);
  EXPECT_THROW(settings_->SetSetting(SettingsType::LANGUAGE, true), sys::InvalidCastException);
  EXPECT_THROW(settings_->SetSetting(SettingsType::LANGUAGE, sys::Object()), sys::InvalidCastException);
  // The kind is checked before anything else happens: the old values stay, nothing is stored and
  // no listener runs.
  EXPECT_TRUE(settings_->GetSettingBool(SettingsType::SFX));
  EXPECT_EQ(settings_->GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::EN);
  EXPECT_FALSE(persistency_->HasKey("key_sndEnabled"));
  EXPECT_THAT(calls_, IsEmpty());
}

TEST_F(SettingsProviderTest, DestroyDropsTheSettingsAndTheirListeners) {
  LoadSettings();
  settings_->AddSettingsListener(SettingsType::SFX, Listener([this] { calls_.push_back("sfx"); }));
  // The test still holds settings_, so the service can be called after the locator has let go of
  // it.
  Locator().Destroy();

  // Without its setting a getter throws, while adding a listener and setting a value pass
  // silently.
  EXPECT_THROW(settings_->GetSettingBool(SettingsType::SFX), sys::Exception);
  settings_->AddSettingsListener(SettingsType::SFX, Listener([this] { calls_.push_back("late"); }));
  settings_->SetSetting(SettingsType::SFX, false);
  EXPECT_THAT(calls_, IsEmpty()) << "a type without a setting is ignored";
}

TEST_F(SettingsProviderTest, TheAccessorServesTheSettings) {
  LoadSettings();
  EXPECT_EQ(ServiceProvider::GetSettings().get(), settings_.get());
}

TEST_F(SettingsProviderTest, TheFrameworkSoundEffectsFollowTheSoundSetting) {
  auto backend = std::make_shared<stavo::RecordingAudioBackend>();
  // The backend is set for the whole process, so the test takes it out again at its end.
  stavo::AudioOutput::SetBackend(backend);
  LoadSettings();
  Locator().LoadServices(ServiceBatch().Add<TovelGames::Framework::Core::Audio::IAudio>(
      std::make_shared<TovelGames::Framework::Core::Audio::AudioProvider>()));
  const auto audio = ServiceProvider::GetAudio();
  Host().Step();

  audio->PlayEffect(TovelGames::Framework::Core::Audio::Effect::CLICK);
  settings_->SetSetting(SettingsType::SFX, false);
  audio->PlayEffect(TovelGames::Framework::Core::Audio::Effect::CLICK);
  settings_->SetSetting(SettingsType::SFX, true);
  audio->PlayEffect(TovelGames::Framework::Core::Audio::Effect::CLICK);

  // Three effects were requested and the one in the middle fell in the time the sound was off. The
  // provider was never told directly; it follows the setting in both directions.
  EXPECT_EQ(backend->Played().size(), 2U);
  stavo::AudioOutput::SetBackend(nullptr);
}

}  // namespace
}  // namespace Plovix::Shell

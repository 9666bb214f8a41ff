/*
 * Tests sound effects from the audio service down to the output, with a recording backend in place
 * of a real one. The fixture boots a headless host, registers a settings double and the audio
 * provider, and keeps the listener that the provider adds, so a test can play the part of the
 * settings. Tests then ask for effects by name and compare the clips that reached the backend. The
 * backend is global to AudioOutput, so the fixture sets it before and clears it after each test.
 * The last test builds the controller without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/Settings/ISettings.h"
#include "Source/Framework/Core/Audio/AudioData.h"
#include "Source/Framework/Core/Audio/AudioProvider.h"
#include "Source/Framework/Core/Audio/Effect.h"
#include "Source/Framework/Core/Audio/EffectController.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace TovelGames::Framework::Core::Audio {
namespace {

using Services::Settings::ISettings;
using Services::Settings::SettingsListener;
using Services::Settings::SettingsType;
using ::testing::_;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Invoke;
using ::testing::IsEmpty;
using ::testing::Return;

// Deriving from AbstractService as well lets the double be loaded into the locator like a real
// service.
class MockSettings : public AbstractService, public ISettings<SettingsType> {
 public:
  MOCK_METHOD(void, AddSettingsListener, (SettingsType type, SettingsListener listener), (override));
  MOCK_METHOD(void, RemoveSettingsListener, (SettingsType type, const SettingsListener& listener), (override));
  MOCK_METHOD(void, SetSetting, (SettingsType type, const sys::Object& value), (override));
  MOCK_METHOD(std::int32_t, GetSettingEnumValue, (SettingsType type), (override));
  MOCK_METHOD(std::int32_t, GetSettingInt, (SettingsType type), (override));
  MOCK_METHOD(bool, GetSettingBool, (SettingsType type), (override));
};

// Keeps what each one-shot was asked to play at.
class VolumeBackend final : public stavo::AudioBackend {
 public:
  void Play(const stavo::OneShot& sound) override { volumes.push_back(sound.volume); }
  std::vector<float> volumes;
};

std::filesystem::path ShippedAssets() { return stavo::DefaultAssetRoot(); }

class EffectTest : public ::testing::Test {
 protected:
  EffectTest() {
    // Installed before a host exists, so no sound of the start-up can miss it.
    stavo::AudioOutput::SetBackend(backend_);
    // The lambda reads sfxOn_ at each call, so a test changes the setting by changing the field.
    ON_CALL(*settings_, GetSettingBool(SettingsType::SFX)).WillByDefault(Invoke([this](SettingsType) { return sfxOn_; }));
    // Keeps the listener instead of calling it; the tests decide when the change is announced.
    ON_CALL(*settings_, AddSettingsListener(SettingsType::SFX, _))
        .WillByDefault(Invoke([this](SettingsType, SettingsListener listener) { listener_ = std::move(listener); }));
  }
  ~EffectTest() override {
    // The services go first, while the host and the settings double they use still exist as
    // members.
    locator_.Destroy();
    // The output is static, so this backend would otherwise stay installed for the next test.
    stavo::AudioOutput::SetBackend(nullptr);
  }

  // Boots a host on `assets` and starts the audio service over the settings double.
  void Start(const std::filesystem::path& assets = ShippedAssets()) {
    auto config = stavo::testing::TestConfig(folder_.Path());
    config.assetRoot = assets;
    host_ = std::make_unique<stavo::HeadlessHost>(std::move(config));
    locator_.LoadServices(ServiceBatch().Add<ISettings<SettingsType>>(settings_).Add<IAudio>(std::make_shared<AudioProvider>()));
    audio_ = locator_.GetService<IAudio>();
    host_->Step();
  }

  // The clip names played since the last call.
  std::vector<std::string> TakePlayed() {
    std::vector<std::string> names;
    for (const auto& played : backend_->Played()) names.push_back(played.clip);
    // Clearing makes each call report just the sounds since the one before, so tests can check in
    // stages.
    backend_->Clear();
    return names;
  }

  // 200 draws make a missing variant practically impossible: with six even choices the chance is
  // about 6 * (5/6)^200, far below one in a billion. The set drops order and repeats.
  std::set<std::string> PlayManyTimes(std::string_view effect) {
    for (int i = 0; i < 200; ++i) audio_->PlayEffect(effect);
    const auto played = TakePlayed();
    return {played.begin(), played.end()};
  }

  // Declared first and so destroyed last, after the host that was configured with its path. The
  // service pointer at the end goes first.
  stavo::testing::TemporaryFolder folder_;
  std::shared_ptr<stavo::RecordingAudioBackend> backend_ = std::make_shared<stavo::RecordingAudioBackend>();
  std::shared_ptr<::testing::NiceMock<MockSettings>> settings_ = std::make_shared<::testing::NiceMock<MockSettings>>();
  bool sfxOn_ = true;
  SettingsListener listener_;
  std::unique_ptr<stavo::HeadlessHost> host_;
  ServiceLocator locator_;
  std::shared_ptr<IAudio> audio_;
};

TEST_F(EffectTest, PlaysNamedEffectsAsOverlappingOneShotsOnThePersistentPlayer) {
  Start();
  audio_->PlayEffect(Effect::CLICK);
  audio_->PlayEffect(Effect::GAMEOVER, 0.2f, 2.0f, true);
  // Read in the same frame as the two plays, so their recorded times must match it exactly.
  const double now = stavo::Time::realtimeSinceStartup();
  host_->RunFrames(2);
  // A plain text works as well as a named constant. Two frames later the recorded time must be
  // greater.
  audio_->PlayEffect("MERGE_CHAIN_3_1");

  const auto played = backend_->Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0], (stavo::PlayedSound{"Audio/CLICK", now, "EffectPlayer"}));
  // Same time and same player as the click: the second sound does not wait for the first or
  // replace it in the record.
  EXPECT_EQ(played[1], (stavo::PlayedSound{"Audio/GAMEOVER", now, "EffectPlayer"}));
  EXPECT_EQ(played[2].clip, "Audio/MERGE_CHAIN_3_1");
  EXPECT_GT(played[2].time, now);

  const auto player = host_->GetEngine().Find("EffectPlayer");
  ASSERT_TRUE(player.Get());
  // Being persistent, the player object is not tied to a single scene.
  EXPECT_TRUE(player->IsPersistent());
}

TEST_F(EffectTest, IgnoresTheRequestedVolume) {
  auto volumes = std::make_shared<VolumeBackend>();
  Start();
  // Swapped after the start, which works because the output uses the backend that is set at the
  // time of playing.
  stavo::AudioOutput::SetBackend(volumes);
  audio_->PlayEffect(Effect::CLICK, 0.2f, 1, false);
  // 0.2 was asked for, yet the one-shot goes out at full volume.
  EXPECT_THAT(volumes->volumes, ElementsAre(1.0f));
}

TEST_F(EffectTest, DrawsTheVariantsFromTheSharedRandom) {
  Start();
  EXPECT_EQ(PlayManyTimes(Effect::MERGE),
            (std::set<std::string>{"Audio/MERGE1", "Audio/MERGE2", "Audio/MERGE3", "Audio/MERGE4", "Audio/MERGE5",
                                   "Audio/MERGE6"}));
  // Asking for the first name of this chain draws from all three of its clips, while the second
  // name, tested next, stands for its own clip alone.
  EXPECT_EQ(PlayManyTimes(Effect::MERGE_CHAIN_2_1),
            (std::set<std::string>{"Audio/MERGE_CHAIN_2_1", "Audio/MERGE_CHAIN_2_2", "Audio/MERGE_CHAIN_2_3"}));
  EXPECT_EQ(PlayManyTimes(Effect::MERGE_CHAIN_2_2), (std::set<std::string>{"Audio/MERGE_CHAIN_2_2"}));

  // The same seed gives the same sequence of variants.
  stavo::Random::Seed(7);
  // Here the order counts, so the played names are compared as vectors and not as sets.
  for (int i = 0; i < 20; ++i) audio_->PlayEffect(Effect::MERGE);
  const auto first = TakePlayed();
  stavo::Random::Seed(7);
  for (int i = 0; i < 20; ++i) audio_->PlayEffect(Effect::MERGE);
  EXPECT_EQ(TakePlayed(), first);
}

TEST_F(EffectTest, FollowsTheSoundSettingFrameByFrame) {
  // Set before the start, so the first reading of the setting already finds the sound off.
  sfxOn_ = false;
  Start();
  audio_->PlayEffect(Effect::CLICK);
  host_->Step();
  EXPECT_THAT(TakePlayed(), IsEmpty());

  sfxOn_ = true;
  audio_->PlayEffect(Effect::CLICK);  // not read again until the setting tells its listeners
  EXPECT_THAT(TakePlayed(), IsEmpty());
  ASSERT_TRUE(listener_);
  (*listener_)();
  // Announcing the change and running a frame both come before the next effect, here and when the
  // sound is switched off again.
  host_->Step();
  audio_->PlayEffect(Effect::CLICK);
  EXPECT_THAT(TakePlayed(), ElementsAre("Audio/CLICK"));

  sfxOn_ = false;
  (*listener_)();
  host_->Step();
  audio_->PlayEffect(Effect::ROTATE);
  EXPECT_THAT(TakePlayed(), IsEmpty());
}

TEST_F(EffectTest, DestroyStopsListeningWithTheListenerItAdded) {
  Start();
  ASSERT_TRUE(listener_);
  // The expectation keeps its own copy of the listener and must be set before Destroy. The
  // fixture's destructor calls Destroy again, so Times(1) also demands that the second call
  // removes nothing.
  EXPECT_CALL(*settings_, RemoveSettingsListener(SettingsType::SFX, listener_)).Times(1);
  locator_.Destroy();
}

TEST_F(EffectTest, SilentAndUnknownEffectsPlayNothingAndReportNothing) {
  Start();
  // Capturing begins after the start, so an empty console speaks for the effects alone.
  stavo::ConsoleCapture console;
  // The last name has no entry at all and is treated like the silent ones, without a warning.
  for (auto effect : {Effect::NEW_PIECE, Effect::SILENT, Effect::NONE, std::string_view("NO_SUCH_EFFECT")}) {
    audio_->PlayEffect(effect);
  }
  EXPECT_THAT(TakePlayed(), IsEmpty());
  EXPECT_THAT(console.Texts(), IsEmpty());
}

TEST_F(EffectTest, MuteAndToggleAreNotImplemented) {
  Start();
  EXPECT_THROW(audio_->IsMuted(), sys::NotImplementedException);
  EXPECT_THROW(audio_->ToggleAudio(), sys::NotImplementedException);
}

// An asset of our own: the first entry of a name wins, NEW_PIECE stays silent even with an entry, and
// an entry whose clip does not load plays nothing.
TEST_F(EffectTest, UsesTheFirstEntryOfAnEffect) {
  const auto assets = folder_ / "Assets";
  std::filesystem::create_directories(assets / "Audio");
  // Two clips are copied and no others, so "Audio/Gone" has no file to load.
  for (auto clip : {"CLICK", "ROTATE"}) {
    std::filesystem::copy_file(ShippedAssets() / "Audio" / (std::string(clip) + ".wav"),
                               assets / "Audio" / (std::string(clip) + ".wav"));
  }
  stavo::testing::WriteFile(assets / "AudioData.json", R"({"info": [
    {"effect": "CLICK", "clip": "Audio/ROTATE"}, {"effect": "CLICK", "clip": "Audio/CLICK"},
    {"effect": "NEW_PIECE", "clip": "Audio/CLICK"}, {"effect": "LOST", "clip": "Audio/Gone"}]})");
  Start(assets);
  for (auto effect : {"CLICK", "NEW_PIECE", "LOST"}) audio_->PlayEffect(effect);
  // One sound for three requests: CLICK plays the clip of its first entry, although its second
  // would load too.
  EXPECT_THAT(TakePlayed(), ElementsAre("Audio/ROTATE"));
}

TEST_F(EffectTest, AMissingOrBrokenAssetIsReportedAndSilent) {
  for (const std::string text : {"", "{\"info\": [{\"effect\": 3}]}"}) {
    // The length of the text goes into the folder name, so the two rounds do not share assets.
    const auto assets = folder_ / ("Assets" + std::to_string(text.size()));
    std::filesystem::create_directories(assets);
    // An empty text leaves the file out, which is the missing asset. The other has a number in
    // place of the effect name.
    if (!text.empty()) stavo::testing::WriteFile(assets / "AudioData.json", text);
    // Opened before the start, since the report comes while the asset loads. Exactly one message
    // is allowed, so the later effect request must not report again.
    stavo::ConsoleCapture console;
    Start(assets);
    audio_->PlayEffect(Effect::CLICK);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    EXPECT_THAT(console.Texts(), ElementsAre(HasSubstr("\"AudioData\"")));
    // The service is ended before its host, and both must be gone before the next round starts new
    // ones.
    locator_.Destroy();
    host_.reset();
  }
}

TEST_F(EffectTest, TheShippedAssetHasAPlayableClipForEveryHeardEffect) {
  Start();
  const auto data = AudioData::Load();
  std::vector<std::string> effects;
  for (const auto& entry : data.info) {
    effects.push_back(entry.effect);
    EXPECT_TRUE(entry.Clip()) << entry.effect;
  }
  // ElementsAre compares the order too, so an entry added, removed or moved in the shipped asset
  // needs the same change here.
  EXPECT_THAT(effects, ElementsAre("CLICK", "PLAY", "MOVE_FAIL", "MOVE_SUCCESS", "MERGE1", "MERGE2", "MERGE3", "MERGE4",
                                   "MERGE5", "MERGE6", "GAMEOVER", "GAMEOVER_HIGHSCORE", "NEW_RECORD", "ROTATE",
                                   "SLIDING_MENU", "MERGE_CHAIN_2_1", "MERGE_CHAIN_2_2", "MERGE_CHAIN_2_3",
                                   "MERGE_CHAIN_3_1", "EXPLOSION", "GAIN_COIN", "M_SPAWN", "PIECE_CHANGE_BOOSTER",
                                   "LEVEL_UP"));
}

TEST(EffectControllerTest, WithoutASoundSettingConstructionFails) {
  stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  // A strict mock fails on every call that is not expected, so the constructor must not add a
  // listener or read another setting around the failing read.
  auto settings = std::make_shared<::testing::StrictMock<MockSettings>>();
  EXPECT_CALL(*settings, GetSettingBool(SettingsType::SFX)).WillOnce(Invoke([](SettingsType) -> bool {
    throw sys::Exception("No Settings of type : SFX");
  }));
  // The settings' exception leaves the constructor unchanged; the controller does not fall back to
  // a default.
  EXPECT_THROW(EffectController controller(settings), sys::Exception);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Audio

/*
 * Plays whole games against a LevelManager and checks its events, its rewards and what it stores.
 * AddExperience raises the experience and announces levels reached, RewardExperience turns them
 * into the stored level and a pending record, and RewardCoinsAndPresentPopup pays that record and
 * clears it. A test that needs earlier progress calls Stored before Bind. What was really written
 * is read back through a second LevelStore on a new persistence object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Levels/LevelStore.h"
#include "Game/Core/tests/LevelTestSupport.h"
#include "Game/Shell/Testing/TextLabel.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {
namespace {

using Shell::PlovixServiceProvider;
using ::testing::_;
using ::testing::ElementsAre;
using Testing::EntriesOf;
using ::testing::Eq;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::Return;
using ::testing::SaveArg;
namespace Finance = TovelGames::Framework::Services::Finance;

using Shell::MenuSystem::MenuType;
using Shell::MenuSystem::RewardMenu;

// Used as a strict mock in the fixture, so a call without an expectation fails the test. That is
// how tests check that no popup is presented.
class MockMenuManager : public Shell::MenuSystem::IMenuManager {
 public:
  MOCK_METHOD(stavo::Ref<Shell::MenuSystem::Menu>, rootMenu, (), (const, override));
  MOCK_METHOD(stavo::Ref<Shell::MenuSystem::Menu>, activeMenu, (), (const, override));
  MOCK_METHOD(bool, isPresenting, (), (const, override));
  MOCK_METHOD(void, Pop, (), (override));
  MOCK_METHOD(void, PopToRoot, (), (override));
  MOCK_METHOD(stavo::Ref<Shell::MenuSystem::Menu>, PresentMenu, (MenuType), (override));
  MOCK_METHOD(bool, HandleBackButton, (), (override));
};

class LevelManagerTest : public Testing::LevelServicesTest {
 protected:
  // The reward screen the stack hands out, with its two texts.
  stavo::Ref<RewardMenu> RewardScreen() {
    stavo::SceneObject& object = NewObject("Reward");
    const stavo::Ref<RewardMenu> reward = object.AddComponent<RewardMenu>(MenuType::Reward);
    reward->infoText = NewObject("Info").AddComponent<Shell::Testing::TextLabel>();
    reward->priceText = NewObject("Price").AddComponent<Shell::Testing::TextLabel>();
    return reward;
  }

  ::testing::StrictMock<MockMenuManager> menus_;

  LevelManagerTest() {
    // Only the level-up key gets a text. Its {0} is filled with the new level, which gives "Level
    // 4!" for level 4.
    ON_CALL(*localization_, GetStringOfKeyValue(static_cast<std::int32_t>(Shell::LocalizationKeys::LEVEL_UP), _))
        .WillByDefault(Return(std::optional<std::string>("Level {0}!")));
    // All three events write into one journal, so tests also check their order relative to each
    // other.
    manager_->OnExperienceUpdate().Subscribe(
        [this](std::int32_t experience) { journal_.push_back("experience " + std::to_string(experience)); });
    manager_->OnLevelUpAchieved().Subscribe(
        [this](std::int32_t level) { journal_.push_back("achieved " + std::to_string(level)); });
    manager_->OnLevelUp().Subscribe([this](std::int32_t previous, std::int32_t next) {
      journal_.push_back("level up " + std::to_string(previous) + " to " + std::to_string(next));
    });
  }
  ~LevelManagerTest() override {
    // A test may have unbound the manager itself or never bound it, hence the check. The default
    // configuration is shared by all tests and one of them changes it, so it is reset as well.
    if (PlovixServiceProvider::HasService<LevelManager>()) PlovixServiceProvider::UnBind<LevelManager>();
    PlovixServiceProvider::Destroy();
    Configuration::ResetDefaultConfiguration();
  }

  // Stored values of an earlier run, written before the manager is bound.
  void Stored(std::int32_t level, std::int32_t experience) {
    db_->SetInt(LevelStore::LEVEL_KEY, level, false);
    db_->SetInt(LevelStore::EXPERIENCE_KEY, experience, false);
  }

  // As the main menu binds it: woken at once, started with the registry.
  LevelManager& Bind() {
    PlovixServiceProvider::Bind<LevelManager>(manager_);
    PlovixServiceProvider::StartServices();
    return *manager_;
  }

  // Ends a game with `score` points earned in it.
  void PlayGame(std::int32_t score) {
    manager_->AddExperience(score);
    manager_->RewardExperience();
  }

  // The fixture keeps its own pointer, so the manager lives on after it is unbound from the
  // registry.
  std::shared_ptr<LevelManager> manager_ = std::make_shared<LevelManager>();
  std::vector<std::string> journal_;
};

// 60 + 41 = 101 is exactly the threshold of level 2, so the level is announced there and not again
// at 106. Until the reward, level() stays at 1 while levelAchieved() already says 2.
TEST_F(LevelManagerTest, FreshInstallReachesLevelTwoInPlayButStoresItOnlyWhenRewarded) {
  auto& levels = Bind();
  EXPECT_EQ(levels.level(), 1);
  EXPECT_EQ(levels.experience(), 0);
  EXPECT_FALSE(levels.hasPendingLevelUp());

  levels.AddExperience(60);
  levels.AddExperience(41);
  levels.AddExperience(5);
  EXPECT_THAT(journal_, ElementsAre("experience 60", "experience 101", "achieved 2", "experience 106"));
  EXPECT_EQ(levels.level(), 1);
  EXPECT_EQ(levels.levelAchieved(), 2);

  std::optional<Testing::Analytics::AnalyticsStringMap> sent;
  EXPECT_CALL(*analytics_, TrackEvent(Eq("level_up"), _)).WillOnce(SaveArg<1>(&sent));
  levels.RewardExperience();
  EXPECT_EQ(levels.level(), 2);
  EXPECT_EQ(journal_.back(), "level up 1 to 2");
  EXPECT_THAT(EntriesOf(sent), ElementsAre(Pair("level_id", Optional(std::string("2")))));
  // Level 2 spans 101 to 211, so 106 is 5 of 110 points into it.
  EXPECT_EQ(levels.pendingLevelUp(), (LevelUpInfo{1, 2, 106, 5.0F / 110.0F}));
  EXPECT_EQ(LevelStore(NewPersistence()).level(), 2);
}

// The same total appears twice because both AddExperience and RewardExperience report it. Without
// a new level there is no analytics event and no pending record.
TEST_F(LevelManagerTest, RewardWithoutAGainOnlyReportsTheExperience) {
  auto& levels = Bind();
  EXPECT_CALL(*analytics_, TrackEvent(_, _)).Times(0);
  PlayGame(50);
  EXPECT_THAT(journal_, ElementsAre("experience 50", "experience 50"));
  EXPECT_FALSE(levels.hasPendingLevelUp());
}

TEST_F(LevelManagerTest, LevelUpsOfTwoGamesArePaidTogetherByTheMainMenu) {
  Stored(2, 150);
  auto& levels = Bind();
  PlayGame(61);   // 211: level 3
  PlayGame(132);  // 343: level 4
  // The second game extends the waiting record instead of replacing it: the previous level stays 2
  // from before the first game. 343 is exactly the threshold of level 4, so the progress is 0.
  EXPECT_EQ(levels.pendingLevelUp(), (LevelUpInfo{2, 4, 343, 0.0F}));

  // Both levels are paid in a single call, and the popup shows the same amount.
  EXPECT_CALL(*finance_, Reward(Finance::Reason::LEVEL_UP, 500));
  EXPECT_CALL(*audio_, PlayEffect(Eq("LEVEL_UP"), _, _, _));
  const stavo::Ref<RewardMenu> reward = RewardScreen();
  EXPECT_CALL(menus_, PresentMenu(MenuType::Reward)).WillOnce(Return(stavo::Ref<Shell::MenuSystem::Menu>(reward)));
  levels.RewardCoinsAndPresentPopup(menus_);
  EXPECT_EQ(reward->infoText->GetText(), "Level 4!");
  EXPECT_EQ(reward->priceText->GetText(), "500");
  EXPECT_FALSE(levels.hasPendingLevelUp());
  EXPECT_EQ(LevelStore(NewPersistence()).pendingLevelUp(), std::nullopt);

  levels.RewardCoinsAndPresentPopup(menus_);  // the strict stack: nothing presented again
}

// The flag hides only the popup; the coins for level 2 are still paid.
TEST_F(LevelManagerTest, PopupStaysHiddenWhenTheTuningSaysSo) {
  Configuration::DefaultConfiguration().showLevelPopup = false;
  Configuration::DefaultConfiguration().levelCoinReward = 100;
  auto& levels = Bind();
  PlayGame(101);
  EXPECT_CALL(*finance_, Reward(Finance::Reason::LEVEL_UP, 100));
  levels.RewardCoinsAndPresentPopup(menus_);  // the strict stack: nothing presented
}

// 800 points lie between 770 and 1129, which is level 6. A replay of level 3 starts from that
// level's threshold, 211, and its 100 points raise only the replay's own count to 311. The stored
// 800 and the unlocked level stay as they were.
TEST_F(LevelManagerTest, ReplayCountsApartFromTheRealExperience) {
  Stored(6, 800);
  auto& levels = Bind();
  EXPECT_TRUE(levels.IsLevelAlreadyUnlocked(3));
  EXPECT_FALSE(levels.IsLevelAlreadyUnlocked(7));
  ASSERT_TRUE(levels.LoadLevel(3, true));
  EXPECT_TRUE(levels.isPlayingLoadedLevel());
  EXPECT_EQ(levels.level(), 3);
  EXPECT_EQ(levels.experience(), 211);
  EXPECT_EQ(levels.CurrentMergeLevel()->Start, 6);

  PlayGame(100);
  EXPECT_EQ(levels.experience(), 311);
  EXPECT_EQ(LevelStore(NewPersistence()).experience(), 800);
  EXPECT_EQ(levels.GetUnlockedLevel(), 6);
  EXPECT_FALSE(levels.hasPendingLevelUp());
}

// The replay of level 2 starts at 101 and ends at 351, more than the stored 250, so the real
// experience takes over the replay's total. The level-up counts from the stored level 3, not from
// the replayed one, and the progress is 351 - 343 = 8 of 520 - 343 = 177.
TEST_F(LevelManagerTest, ReplayThatPassesTheRealExperienceCarriesItOver) {
  Stored(3, 250);
  auto& levels = Bind();
  ASSERT_TRUE(levels.LoadLevel(2, true));
  EXPECT_EQ(levels.experience(), 101);
  levels.AddExperience(250);  // 351 in the replay: level 4, beyond the stored 3
  EXPECT_EQ(journal_.back(), "achieved 4");
  levels.RewardExperience();
  EXPECT_EQ(LevelStore(NewPersistence()).experience(), 351);
  EXPECT_EQ(levels.pendingLevelUp(), (LevelUpInfo{3, 4, 351, 8.0F / 177.0F}));
}

TEST_F(LevelManagerTest, ChoosingTheLevelAtOrAboveTheOneReachedIsNoReplay) {
  Stored(3, 250);
  auto& levels = Bind();
  // Level 3 is the one already reached. Level 1 lies below it, but without the menu flag it starts
  // no replay either. In both cases the store's replay values end up at 1 and 0.
  for (const auto& [level, fromMenu] : std::vector<std::pair<std::int32_t, bool>>{{3, true}, {1, false}}) {
    ASSERT_TRUE(levels.LoadLevel(level, fromMenu));
    EXPECT_FALSE(levels.isPlayingLoadedLevel());
    const LevelStore stored(NewPersistence());
    EXPECT_EQ(stored.levelLoaded(), 1);
    EXPECT_EQ(stored.experienceLoaded(), 0);
  }
}

// LoadLevel is not called here, so binding and starting the manager must pick the record by
// themselves.
TEST_F(LevelManagerTest, StartChoosesTheRecordForTheLevelReached) {
  Stored(6, 800);
  auto& levels = Bind();
  ASSERT_TRUE(levels.CurrentMergeLevel());
  EXPECT_EQ(levels.CurrentMergeLevel()->Start, 10);
}

TEST_F(LevelManagerTest, LevelBeyondTheTableChangesNothing) {
  Stored(6, 800);
  auto& levels = Bind();
  // A replay is running first, so that a failed LoadLevel would be noticed if it ended the replay
  // or swapped the record.
  ASSERT_TRUE(levels.LoadLevel(2, true));
  EXPECT_FALSE(levels.LoadLevel(std::numeric_limits<std::int32_t>::max(), false));
  EXPECT_TRUE(levels.isPlayingLoadedLevel());
  EXPECT_EQ(levels.CurrentMergeLevel()->Start, 3);
}

// Level 2 begins at 101 and level 3 at 211, so 150 points are 150 - 101 = 49 into a span of 110.
TEST_F(LevelManagerTest, ProgressTowardsTheNextLevel) {
  Stored(2, 150);
  const auto& levels = Bind();
  EXPECT_EQ(levels.levelAchieved(), 2);
  EXPECT_EQ(levels.nextLevel(), 3);
  EXPECT_EQ(levels.experienceTotalForNextLevel(), 211);
  EXPECT_EQ(levels.experienceEarnedSinceLastLevel(), 49);
  EXPECT_EQ(levels.experienceRequiredForNextLevel(), 110);
  EXPECT_FLOAT_EQ(levels.progress(), 49.0F / 110.0F);
}

// No experience would mean level 1, yet the stored 5 is neither lowered nor treated as a gain. The
// last call must therefore find nothing to pay or present.
TEST_F(LevelManagerTest, StoredLevelAboveTheExperienceIsNoLevelUp) {
  Stored(5, 0);
  auto& levels = Bind();
  EXPECT_CALL(*analytics_, TrackEvent(_, _)).Times(0);
  levels.RewardExperience();
  EXPECT_EQ(levels.level(), 5);
  EXPECT_FALSE(levels.hasPendingLevelUp());
  levels.RewardCoinsAndPresentPopup(menus_);
}

// The setter changes only the value in memory, which a fresh store cannot see yet; unbinding is
// what writes it.
TEST_F(LevelManagerTest, UnbindingPersistsTheStore) {
  auto& levels = Bind();
  levels.SetLocateRandomPiece(1);
  EXPECT_EQ(LevelStore(NewPersistence()).locateRandomPiece(), 0);
  PlovixServiceProvider::UnBind<LevelManager>();
  EXPECT_EQ(LevelStore(NewPersistence()).locateRandomPiece(), 1);
}

}  // namespace
}  // namespace Plovix::Game

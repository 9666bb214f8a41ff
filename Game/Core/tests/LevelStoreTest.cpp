/*
 * Checks the JSON form of the pending level-up record and the store that keeps level progress in
 * the preferences. Plain setters change only memory until Persist is called, whereas added
 * experience is written at once. Tests tell the two apart by opening a second LevelStore on a new
 * persistence object or by searching the preferences on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Game/Core/Levels/LevelStore.h"
#include "Game/Core/Levels/LevelUpInfo.h"
#include "Game/Core/tests/LevelTestSupport.h"

namespace Plovix::Game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 0.3F has to come out as 0.3, not with the extra digits it shows when widened to double. One
// third has no short decimal form, so it checks that the digits written are enough to read back
// the same float.
TEST(LevelUpInfoTest, WritesItsMembersInOrderWithTheShortestProgress) {
  const LevelUpInfo info{2, 4, 400, 0.3F};
  EXPECT_EQ(info.ToJson(), R"({"previousLevel":2,"newLevel":4,"newExperience":400,"newProgress":0.3})");
  EXPECT_EQ(LevelUpInfo::FromJson(info.ToJson()), info);
  const LevelUpInfo odd{1, 2, 150, 1.0F / 3.0F};
  EXPECT_EQ(LevelUpInfo::FromJson(odd.ToJson()), odd);
}

// In order: empty text, a cut-off object, an array, a missing member, a string in place of a
// number, a value above the 32-bit maximum of 2147483647, and null for the progress.
TEST(LevelUpInfoTest, RefusesWhatIsNoRecord) {
  for (const char* json : {"", "{", "[]", R"({"previousLevel":1,"newLevel":2,"newExperience":3})",
                           R"({"previousLevel":"1","newLevel":2,"newExperience":3,"newProgress":0})",
                           R"({"previousLevel":1,"newLevel":2,"newExperience":3000000000,"newProgress":0})",
                           R"({"previousLevel":1,"newLevel":2,"newExperience":3,"newProgress":null})"}) {
    EXPECT_THROW(LevelUpInfo::FromJson(json), sys::FormatException) << json;
  }
}

using LevelStoreTest = Testing::LevelServicesTest;

TEST_F(LevelStoreTest, FreshInstallDefaults) {
  const LevelStore store(db_);
  EXPECT_EQ(store.level(), 1);
  EXPECT_EQ(store.experience(), 0);
  EXPECT_EQ(store.pendingLevelUp(), std::nullopt);
  EXPECT_EQ(store.locateRandomPiece(), 0);
  // The setter raises anything lower to 1, so -1 can be told apart from every level set through
  // it.
  EXPECT_EQ(store.levelLoaded(), -1);
  EXPECT_EQ(store.experienceLoaded(), 0);
}

// Levels are held at 1 or more and experience at 0 or more, while the random piece value has no
// lower bound and keeps its -2.
TEST_F(LevelStoreTest, SettersKeepTheirLowerBounds) {
  LevelStore store(db_);
  store.SetLevel(0);
  store.SetLevelLoaded(-3);
  store.SetExperience(-1);
  store.SetExperienceLoaded(-1);
  store.SetLocateRandomPiece(-2);
  EXPECT_EQ(store.level(), 1);
  EXPECT_EQ(store.levelLoaded(), 1);
  EXPECT_EQ(store.experience(), 0);
  EXPECT_EQ(store.experienceLoaded(), 0);
  EXPECT_EQ(store.locateRandomPiece(), -2);
}

TEST_F(LevelStoreTest, PersistWritesAndFlushesAllSixKeys) {
  {
    // The inner scope ends this store before the values are read back, so they can come only from
    // what Persist wrote.
    LevelStore store(db_);
    store.SetLevel(4);
    store.SetExperience(400);
    store.SetPendingLevelUp(LevelUpInfo{2, 4, 400, 0.5F});
    store.SetLocateRandomPiece(1);
    store.SetLevelLoaded(3);
    store.SetExperienceLoaded(211);
    store.Persist();
  }
  EXPECT_THAT(PreferencesOnDisk(), HasSubstr("pending_level_up_key"));
  const LevelStore reread(NewPersistence());
  EXPECT_EQ(reread.level(), 4);
  EXPECT_EQ(reread.experience(), 400);
  EXPECT_EQ(reread.pendingLevelUp(), (LevelUpInfo{2, 4, 400, 0.5F}));
  EXPECT_EQ(reread.locateRandomPiece(), 1);
  EXPECT_EQ(reread.levelLoaded(), 3);
  EXPECT_EQ(reread.experienceLoaded(), 211);
}

TEST_F(LevelStoreTest, NoPendingRecordRemovesItsKey) {
  LevelStore store(db_);
  store.SetPendingLevelUp(LevelUpInfo{1, 2, 101, 0});
  // The key has to be stored once first, or its absence at the end would prove nothing.
  store.Persist();
  store.SetPendingLevelUp(std::nullopt);
  store.Persist();
  EXPECT_FALSE(db_->HasKey(LevelStore::PENDING_LEVEL_UP_KEY));
  EXPECT_THAT(PreferencesOnDisk(), Not(HasSubstr("pending_level_up_key")));
}

// Persist is not called here, so the values on disk come from the add methods alone. A negative
// amount is ignored, not subtracted: 120 stays 120.
TEST_F(LevelStoreTest, AddedExperienceIsFlushedAtOnceAndNegativeAddsNothing) {
  LevelStore store(db_);
  store.AddExperience(120);
  store.AddExperience(-50);
  store.AddExperienceLoaded(30);
  store.AddExperienceLoaded(-30);
  EXPECT_EQ(store.experience(), 120);
  EXPECT_EQ(store.experienceLoaded(), 30);
  const auto disk = PreferencesOnDisk();
  EXPECT_THAT(disk, HasSubstr("experience_key"));
  EXPECT_THAT(disk, HasSubstr("loaded_experience_key"));
  EXPECT_EQ(LevelStore(NewPersistence()).experience(), 120);
}

// Ten more points on top of the maximum would overflow a 32-bit integer; the sum stays at the
// maximum.
TEST_F(LevelStoreTest, ExperienceStopsAtTheTopOfTheRange) {
  LevelStore store(db_);
  store.AddExperience(std::numeric_limits<std::int32_t>::max());
  store.AddExperience(10);
  EXPECT_EQ(store.experience(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(LevelStoreTest, UnreadablePendingRecordIsLoggedAndDropped) {
  db_->SetString(LevelStore::PENDING_LEVEL_UP_KEY, std::string("{broken"), true);
  // The capture begins before the store is built, so the error is caught whenever the store reads
  // the record.
  stavo::ConsoleCapture console;
  LevelStore store(db_);
  EXPECT_EQ(store.pendingLevelUp(), std::nullopt);
  bool logged = false;
  for (const auto& line : console.Lines()) {
    logged = logged || (line.type == stavo::LogType::Error && line.text.find("pending level-up") != std::string::npos);
  }
  EXPECT_TRUE(logged);
  // The broken text is still in the preferences at this point; persisting a store without a
  // pending record removes the key.
  store.Persist();
  EXPECT_FALSE(db_->HasKey(LevelStore::PENDING_LEVEL_UP_KEY));
}

}  // namespace
}  // namespace Plovix::Game

/*
 * Publishes game events on the message bus and checks the counters that a bound DataTracker keeps
 * from them. The fixture adds the tracker to a scene object and binds it in the registry, after
 * which it hears events and adds up play time frame by frame. Its state can be saved and loaded
 * into another tracker, which then counts on.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Engine/Core/Time.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/tests/BoardEventsFixture.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

class DataTrackerTest : public testing::BoardEventsFixture {
 protected:
  DataTrackerTest() {
    tracker_ = NewObject("Game").AddComponent<DataTracker>();
    DataTracker::Bind(*tracker_);
  }
  // Removes the binding after each test, so the next fixture can bind a tracker of its own.
  ~DataTrackerTest() override { Unbind<DataTracker>(); }

  stavo::Ref<DataTracker> tracker_;
};

TEST_F(DataTrackerTest, StartsOnceWhetherTheRegistryOrTheEngineStartsIt) {
  ASSERT_TRUE(tracker_->isInitialized());
  Host().Step();  // the engine's Start

  Publish(Topic::BLOCK_PLACE, NewBlock(BlockType::ONE));
  // A tracker that subscribed twice, once through Bind and once through Start, would count 2 here.
  EXPECT_EQ(tracker_->blocksPlaced, 1);
}

TEST_F(DataTrackerTest, CountsTheGamesEvents) {
  Publish(Topic::BLOCK_PLACE, NewBlock(BlockType::ONE));
  Publish(Topic::BLOCK_PLACE, NewBlock(BlockType::TWO));
  Publish(Topic::PIECE_PLACE, nullptr);
  Publish(Topic::PIECE_ROTATE, nullptr);
  Publish(Topic::PIECE_ROTATE, nullptr);
  Publish(Topic::PIECE_ROTATE, nullptr);
  Publish(Topic::BOOSTER_PIECE_REPLACE, nullptr);
  NewBlock(BlockType::THREE)->Destroy();

  EXPECT_EQ(tracker_->blocksPlaced, 2);
  // One PIECE_PLACE raises both moveCount and piecesPlaced; the two BLOCK_PLACE events do not
  // touch either.
  EXPECT_EQ(tracker_->moveCount, 1);
  EXPECT_EQ(tracker_->piecesPlaced, 1);
  EXPECT_EQ(tracker_->rotationCount, 3);
  EXPECT_EQ(tracker_->usedReplacePieceBooster, 1);
  EXPECT_EQ(tracker_->blocksRemoved, 1);
}

TEST_F(DataTrackerTest, CountsOnlyChainsOfMoreThanOneGroup) {
  Merge(1, BlockType::ONE, 3);
  EndChain(1);
  EXPECT_EQ(tracker_->chainCount, 0);

  // Chain 2 gets two groups with chain 3 in between, so groups have to be counted per chain id.
  Merge(2, BlockType::ONE, 3);
  Merge(3, BlockType::FOUR, 3);
  Merge(2, BlockType::TWO, 4);
  EndChain(3);
  EndChain(2);
  // Ending chain 2 again, or ending the unknown chain 99, must add nothing.
  EndChain(2);
  EndChain(99);
  EXPECT_EQ(tracker_->chainCount, 1);
  // Blocks count as removed whatever the chain's length: 3 + 3 + 3 + 4 = 13.
  EXPECT_EQ(tracker_->blocksRemoved, 13);
}

TEST_F(DataTrackerTest, BlocksClearedByAnExplosionAreNotCountedAsRemoved) {
  // Merging SEVENs produces an EIGHT, which raises eightsCount; the merge of SIXes further down
  // does not.
  Merge(4, BlockType::SEVEN, 3);
  EXPECT_EQ(tracker_->eightsCount, 1);
  const int removedBefore = tracker_->blocksRemoved;

  Explode(NewBlocks(BlockType::TWO, 5));

  EXPECT_EQ(tracker_->blocksRemoved - removedBefore, 1) << "only the EIGHT itself";
  EXPECT_EQ(tracker_->explodedBlocks, 5);
  EXPECT_TRUE(tracker_->didEightExploded);
  Merge(5, BlockType::SIX, 3);
  EXPECT_EQ(tracker_->eightsCount, 1);
}

TEST_F(DataTrackerTest, PlayTimeRunsOnScaledTimeUntilTheGameEnds) {
  Host().RunFrames(12);  // 0.2 s
  EXPECT_NEAR(tracker_->durationSeconds(), 0.2F, 1e-4F);
  EXPECT_EQ(tracker_->duration(), 1) << "reported as the ceiling";

  // A time scale of 0 lets frames pass without adding play time.
  stavo::Time::SetTimeScale(0);
  Host().RunFrames(60);
  EXPECT_NEAR(tracker_->durationSeconds(), 0.2F, 1e-4F) << "a popup stopped the game time";

  stavo::Time::SetTimeScale(1);
  Host().RunFrames(60);
  // 0.2 s plus 60 frames is 1.2 s, reported as 2. The 120 frames after GAME_END would otherwise
  // bring it to 3.2 s, reported as 4.
  EXPECT_EQ(tracker_->duration(), 2);
  Publish(Topic::GAME_END, nullptr);
  Host().RunFrames(120);
  EXPECT_EQ(tracker_->duration(), 2);
}

TEST_F(DataTrackerTest, SavesEveryCounterButPiecesPlacedAndContinuesFromThem) {
  Publish(Topic::PIECE_PLACE, nullptr);
  tracker_->doublePieceCount = 4;
  tracker_->forcedOnePieceCount = 2;
  tracker_->replacePieceBoosterClick = 3;
  Host().RunFrames(30);
  Data::GameData saved;
  ASSERT_TRUE(tracker_->SaveState(saved));
  ASSERT_TRUE(saved.analytics);
  EXPECT_EQ(saved.analytics->moveCount, 1);
  EXPECT_EQ(saved.analytics->doublePieceCount, 4);
  EXPECT_EQ(saved.analytics->forcedOnePieceCount, 2);
  EXPECT_EQ(saved.analytics->replacePieceBoosterClick, 3);
  EXPECT_NEAR(saved.analytics->duration, 0.5F, 1e-4F);

  // The old tracker is unbound first, so only the resumed one is registered.
  Unbind<DataTracker>();
  auto resumed = NewObject("Game").AddComponent<DataTracker>();
  DataTracker::Bind(*resumed);
  ASSERT_TRUE(resumed->LoadState(saved));
  Data::GameData again;
  resumed->SaveState(again);
  // Saving right after loading must give back equal data, so a counter that is saved but not
  // loaded is caught.
  EXPECT_EQ(again, saved);
  EXPECT_EQ(resumed->piecesPlaced, 0);

  Host().RunFrames(30);
  EXPECT_EQ(resumed->duration(), 1);
  // The saved 0.5 s and 30 new frames add up to 1.0 s.
  EXPECT_NEAR(resumed->durationSeconds(), 1.0F, 1e-4F);
}

TEST_F(DataTrackerTest, ATrackerDestroyedWhileBoundLeavesTheRegistryAndTheBus) {
  GetEngine().DestroyImmediate(tracker_);
  EXPECT_FALSE(Shell::PlovixServiceProvider::HasService<DataTracker>());
  Publish(Topic::BLOCK_PLACE, NewBlock(BlockType::ONE));  // must not reach the destroyed tracker
}

}  // namespace
}  // namespace Plovix::Game

/*
 * Feeds merge, chain-end and explosion events through the message bus and checks what ScoreManager
 * makes of them. Coins and sounds follow at each merge, while points are gathered by chain id and
 * added with a bonus when that chain ends. A small subscriber records each published running
 * total, so a test sees the number and order of updates as well as the final sum. The last fixture
 * adds a LevelManager to check that points earned in play also become experience.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Score/ScoreManager.h"
#include "Game/Core/tests/BoardEventsFixture.h"

namespace Plovix::Game {
namespace {

using Topic = MessageBus::Topic;

class ScoreUpdates final : public MessageBus::Subscriber {
 public:
  // The value is the running total, not the gain. Both the lookup and the cast throw on an event
  // of another shape, so such an update fails the test.
  void OnEvent(const MessageBus::Event& event) override {
    scores.push_back(*event.data->at("score").As<std::int32_t>());
    origins.push_back(event.origin);
  }
  std::vector<std::int32_t> scores;
  std::vector<sys::Object> origins;
};

class ScoreManagerTest : public testing::BoardEventsFixture {
 protected:
  ScoreManagerTest() {
    Shell::PlovixServiceProvider::Bind<IScoreManager>(score_);
    bus_->Subscribe(Topic::SCORE_UPDATE, updates_);
  }
  // The subscription is taken back while updates_ still exists, as members are destroyed only
  // after this body has run.
  ~ScoreManagerTest() override {
    bus_->Unsubscribe(Topic::SCORE_UPDATE, updates_);
    Unbind<IScoreManager>();
  }

  std::shared_ptr<ScoreManager> score_ = std::make_shared<ScoreManager>();
  ScoreUpdates updates_;
};

TEST_F(ScoreManagerTest, ASingleMergeOfThreeOnesScoresThreeAndEarnsThreeCoins) {
  Merge(7, BlockType::ONE, 3);
  EXPECT_EQ(score_->rawScore(), 0) << "the chain is scored when it ends";
  EndChain(7);

  EXPECT_EQ(score_->rawScore(), 3);
  EXPECT_EQ(score_->coins(), 3);
  EXPECT_EQ(score_->merges(), 1);
  EXPECT_EQ(updates_.scores, std::vector<std::int32_t>{3});
  ASSERT_TRUE(updates_.origins[0].Is<std::shared_ptr<IScoreManager>>());
  // The origin holds the interface pointer and leads to the very manager that is bound, not to a
  // copy.
  EXPECT_EQ(updates_.origins[0].As<std::shared_ptr<IScoreManager>>()->get(), score_.get());
  EXPECT_EQ(audio_->effects, std::vector<std::string>{"MERGE"});
}

TEST_F(ScoreManagerTest, AChainIsScoredOnceWithItsBonus) {
  struct Case {
    const char* name;
    bool basicChainMultiplier;
    std::int32_t chainMultiplier;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"factorial: (3 + 6 + 9) x 3!", false, 1, 108},
      {"linear: 18 + 1 x 18 x 2", true, 1, 54},
      {"linear: 18 + 3 x 18 x 2", true, 3, 126},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A fresh manager for each case starts from zero, so the counters below do not add up over the
    // loop.
    auto score = std::make_shared<ScoreManager>();
    score->Start();
    // The settings change after Start and still count, so they are read when a chain is scored and
    // not once at the beginning.
    Configuration::DefaultConfiguration().enableBasicChainMultiplier = test.basicChainMultiplier;
    Configuration::DefaultConfiguration().chainMultiplier = test.chainMultiplier;

    Merge(1, BlockType::ONE, 3);
    Merge(1, BlockType::TWO, 3);
    Merge(1, BlockType::THREE, 3);
    EndChain(1);

    EXPECT_EQ(score->rawScore(), test.expected);
    EXPECT_EQ(score->merges(), 3);
    // Nine blocks earn nine coins in each case: the chain bonus multiplies points only.
    EXPECT_EQ(score->coins(), 9);
  }
}

TEST_F(ScoreManagerTest, PlaysTheMergeSoundByTheGroupsInTheChainSoFar) {
  Merge(1, BlockType::ONE, 3);
  Merge(1, BlockType::TWO, 3);
  Merge(1, BlockType::THREE, 3);
  // A fourth group repeats the sound of the third, which is the highest step. The next chain
  // begins again with the plain sound.
  Merge(1, BlockType::FOUR, 3);
  EndChain(1);
  Merge(2, BlockType::ONE, 3);

  EXPECT_EQ(audio_->effects,
            (std::vector<std::string>{"MERGE", "MERGE_CHAIN_2_1", "MERGE_CHAIN_3_1", "MERGE_CHAIN_3_1", "MERGE"}));
}

TEST_F(ScoreManagerTest, ChainsRunningTogetherAreScoredSeparately) {
  Merge(1, BlockType::TWO, 3);
  Merge(2, BlockType::FIVE, 3);
  Merge(1, BlockType::THREE, 4);
  // Chain 2 ends first although chain 1 began first and went on after it, so the sums have to be
  // kept apart by id.
  EndChain(2);
  EndChain(1);
  EndChain(1);

  // 15 for the lone FIVE group, then (3 x 2 + 4 x 3) x 2! = 36; the repeated end scores nothing.
  EXPECT_EQ(updates_.scores, (std::vector<std::int32_t>{15, 51}));
  EXPECT_EQ(score_->merges(), 3);
}

TEST_F(ScoreManagerTest, UsesTheConfiguredPieceScores) {
  Configuration::DefaultConfiguration().pieceScore["M"] = 50;
  // A kind without a configured score is worth 0. Its chain still publishes an update, which is
  // why the total 150 appears twice.
  Configuration::DefaultConfiguration().pieceScore.erase("Two");

  Merge(4, BlockType::SEVEN, 3);
  EndChain(4);
  Merge(5, BlockType::TWO, 3);
  EndChain(5);

  EXPECT_EQ(updates_.scores, (std::vector<std::int32_t>{150, 150}));
}

TEST_F(ScoreManagerTest, ALinearBonusBeyondEveryBoundStopsAtTheTopScore) {
  Configuration& configuration = Configuration::DefaultConfiguration();
  configuration.enableBasicChainMultiplier = true;
  // Twelve blocks at the largest 32-bit value, times that value again, times 2, come to about 1.1
  // x 10^20. That exceeds even 64 bits, so the sum has to be held at the limit during the
  // calculation and not just cut down at the end.
  configuration.chainMultiplier = std::numeric_limits<std::int32_t>::max();
  for (const char* kind : {"One", "Two", "Three"}) configuration.pieceScore[kind] = std::numeric_limits<std::int32_t>::max();

  Merge(1, BlockType::ONE, 4);
  Merge(1, BlockType::TWO, 4);
  Merge(1, BlockType::THREE, 4);
  EndChain(1);

  EXPECT_EQ(score_->rawScore(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ScoreManagerTest, AnExplosionScoresEveryClearedBlockAndTheEightEarnsNoCoin) {
  // Each block is scored by itself with no chain bonus, giving the totals 3, 3 + 5 and 3 + 5 + 7.
  // An explosion is not counted as a merge.
  Explode({NewBlock(BlockType::THREE), NewBlock(BlockType::FIVE), NewBlock(BlockType::SEVEN)});

  EXPECT_EQ(updates_.scores, (std::vector<std::int32_t>{3, 8, 15}));
  EXPECT_EQ(score_->coins(), 3);
  EXPECT_EQ(score_->merges(), 0);
}

TEST_F(ScoreManagerTest, EveryRemovedBlockEarnsTheConfiguredReward) {
  Configuration::DefaultConfiguration().gameplayCoinReward = 4;
  Merge(3, BlockType::FOUR, 5);
  // Five blocks at 4 coins each make 20. The chain is still open here, so coins do not wait for
  // its end.
  EXPECT_EQ(score_->coins(), 20);
}

TEST_F(ScoreManagerTest, TheFinalScoreIsTheCeilingOfTheScaledScore) {
  struct Case {
    float multiplier;
    std::int32_t raw;
    std::int32_t expected;
  };
  // In 32-bit floating point 0.1 x 10 is exactly 1 (in double it would round up to 2).
  const Case cases[] = {{1.5F, 7, 11}, {1, 7, 7}, {0.1F, 10, 1}, {2, 0, 0}};
  for (const Case& test : cases) {
    score_->Init(test.multiplier);
    score_->SetRawScore(test.raw);
    EXPECT_EQ(score_->finalScore(), test.expected) << test.multiplier << " x " << test.raw;
  }
}

TEST_F(ScoreManagerTest, SavesAndRestoresItsCounters) {
  Merge(2, BlockType::ONE, 4);
  EndChain(2);
  Data::GameData saved;
  ASSERT_TRUE(score_->SaveState(saved));
  // The fields are merges, raw score and coins: one group of four ONE blocks gives 1, 4 and 4.
  EXPECT_EQ(saved.score, (Data::ScoreData{1, 4, 4}));

  auto restored = std::make_shared<ScoreManager>();
  restored->Start();
  Data::GameData game;
  game.score = Data::ScoreData{12, 500, 40};
  // The update from the first chain is dropped, so the single one left must announce the restored
  // total.
  updates_.scores.clear();
  ASSERT_TRUE(restored->LoadState(game));

  EXPECT_EQ(restored->merges(), 12);
  EXPECT_EQ(restored->rawScore(), 500);
  EXPECT_EQ(restored->coins(), 40);
  EXPECT_EQ(updates_.scores, std::vector<std::int32_t>{500});
}

class ScoreExperienceTest : public ScoreManagerTest {
 protected:
  // The base fixture has already bound the score manager at this point, so the level manager has
  // to be found when points are scored, not when the score manager is set up.
  ScoreExperienceTest() { Shell::PlovixServiceProvider::Bind<LevelManager>(levels_); }
  ~ScoreExperienceTest() override { Unbind<LevelManager>(); }

  std::shared_ptr<LevelManager> levels_ = std::make_shared<LevelManager>();
};

TEST_F(ScoreExperienceTest, EveryScoreChangeIsAlsoExperience) {
  Merge(1, BlockType::TWO, 3);
  Merge(1, BlockType::THREE, 4);
  EndChain(1);
  // The chain is worth (3 x 2 + 4 x 3) x 2! = 36, and the explosion then adds 1 + 6, one gain per
  // block.
  EXPECT_EQ(levels_->experience(), 36);

  Explode({NewBlock(BlockType::ONE), NewBlock(BlockType::SIX)});
  EXPECT_EQ(levels_->experience(), 43);
}

TEST_F(ScoreExperienceTest, TheRestoredScoreEarnsNoExperienceButTheNextChainDoes) {
  Data::GameData game;
  game.score = Data::ScoreData{10, 500, 30};
  // Loading publishes the score like any change, yet the 500 points must not count as experience a
  // second time. After the next chain the score is 503 but the experience only 3.
  score_->LoadState(game);
  EXPECT_EQ(updates_.scores, std::vector<std::int32_t>{500});
  EXPECT_EQ(levels_->experience(), 0);

  Merge(2, BlockType::ONE, 3);
  EndChain(2);
  EXPECT_EQ(score_->rawScore(), 503);
  EXPECT_EQ(levels_->experience(), 3);
}

TEST_F(ScoreManagerTest, EventsOfAnotherShapeAreRefused) {
  // The exceptions travel back through the bus to the publisher. The three events carry a wrong
  // payload type, no chain id, and an id given as a signed int.
  EXPECT_THROW(Publish(Topic::BLOCK_DESTROY, std::string("block")), sys::InvalidCastException);
  EXPECT_THROW(Publish(Topic::BLOCKS_MERGE, nullptr, {{"blocks", NewBlocks(BlockType::ONE, 3)}}),
               sys::KeyNotFoundException);
  EXPECT_THROW(Publish(Topic::MERGE_CHAIN_END, nullptr, {{"chainID", 3}}), sys::InvalidCastException)
      << "chain ids are unsigned";
  // The malformed merge is refused before anything is counted.
  EXPECT_EQ(score_->merges(), 0);
}

}  // namespace
}  // namespace Plovix::Game

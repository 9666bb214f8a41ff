// The piece generator on a headless scene with the real block and piece templates and a real
// persistence service: weighted draws on a fixed seed, pools, the unlocked kinds, stored weights and
// the validation of weights from outside.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/Random.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/Pieces/MultiTrayPiece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Game {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Le;
using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using TovelGames::Framework::Services::Persistence::IPersistencyService;
using TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence;

using Kinds = std::vector<BlockType>;

// Draws pieces from weighted tables and checks which sizes and kinds come out, then how those
// tables are replaced, stored and rejected. A test builds an asset, starts a clone of it as the
// running game, generates pieces and reads their kinds before destroying them. Level-ups reach the
// clone over the shared bus, and stored weights pass through the persistence service that the
// fixture registers. This helper builds a complete weight map and needs seven kind weights; its
// last key, M, carries the weight of SEVEN.
PieceGenerator::WeightMap Weights(std::int32_t single, std::int32_t twoBlocks, std::vector<std::int32_t> kinds) {
  PieceGenerator::WeightMap map{{"singlePiece", single}, {"doublePiece", twoBlocks}};
  const char* keys[] = {"One", "Two", "Three", "Four", "Five", "Six", "M"};
  for (std::size_t i = 0; i < 7; ++i) map[keys[i]] = kinds[i];
  return map;
}

class PieceGeneratorTest : public stavo::testing::EngineTest {
 protected:
  PieceGeneratorTest() {
    // Stored weights are looked up through this service, so it must be registered before a test
    // starts a generator.
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(NewPreferencesPersistence()));
    // A fixed seed makes the statistical checks repeatable; an extra draw in a test shifts the
    // results of those after it.
    stavo::Random::Seed(20261226);
  }
  // The provider is reached through static calls and would otherwise outlive the test along with
  // its services.
  ~PieceGeneratorTest() override { Shell::ServiceProvider::Destroy(); }

  // An asset-like generator with every kind ONE … SEVEN.
  std::unique_ptr<PieceGenerator> Asset(std::int32_t single, std::int32_t twoBlocks, std::vector<std::int32_t> kinds,
                                        BlockType maxUnlocked = BlockType::TWO) {
    std::vector<PieceGenerator::Data> data;
    // Index 0 becomes ONE and index 6 becomes SEVEN, so entry 2 of the data is THREE.
    for (std::size_t i = 0; i < kinds.size(); ++i) data.push_back({static_cast<BlockType>(i + 1), kinds[i]});
    return std::make_unique<PieceGenerator>(templates_.piece, single, twoBlocks, maxUnlocked, std::move(data));
  }
  std::shared_ptr<PieceGenerator> Started(const PieceGenerator& asset) {
    // The game runs on a clone, so what happens in it leaves the asset as it was. Init connects
    // the clone to the bus that LevelUp publishes on.
    std::shared_ptr<PieceGenerator> game = asset.Clone();
    game->Init(blocks_, bus_);
    return game;
  }
  // The kinds of a generated piece; the piece goes at the end of the frame.
  Kinds Take(stavo::Ref<IPiece> piece) {
    Kinds kinds;
    // The piece is dereferenced unchecked, so tests that expect no piece look at the result of
    // Generate directly.
    for (const auto& block : piece->blocks()) kinds.push_back(block->type());
    piece->Destroy();
    // Destroyed pieces leave when a frame ends. A step after every 200 keeps them from piling up,
    // which makes ten frames for 2000 pieces.
    if (++taken_ % 200 == 0) Host().Step();
    return kinds;
  }
  // Only new_block carries a kind; the origin and old_block stay empty.
  void LevelUp(BlockType to) {
    stavo::Ref<IBlock> block = blocks_->Generate(to);
    bus_->Publish(MessageBus::Event(MessageBus::Topic::BLOCK_LEVELUP, nullptr,
                                    std::make_shared<const MessageBus::EventData>(MessageBus::EventData{
                                        {"old_block", sys::Object()}, {"new_block", sys::Object(block)}})));
  }
  static std::shared_ptr<IPersistencyService> Db() { return Shell::ServiceProvider::GetDB(); }

  // Members are built in the order they are declared, and the block generator takes both the bus
  // and the block data, so it has to come after them.
  std::shared_ptr<MessageBus> bus_ = std::make_shared<MessageBus>();
  BlockData blockData_ = BlockData::Load();
  std::shared_ptr<BlockGenerator> blocks_ = std::make_shared<BlockGenerator>(blockData_, *bus_);
  PieceTemplates templates_ = PieceTemplates::Load();
  int taken_ = 0;
};

TEST_F(PieceGeneratorTest, WeightedDrawsFollowTheWeights) {
  // The weights add up to 100, so each reads as a percentage, and the keys are out of order to
  // show that a weight belongs to its key and not to its rank. With 60000 draws the tolerance of
  // 0.01 is about five standard deviations or more.
  sys::OrderedMap<std::int32_t, std::int32_t> weights;
  weights.Add(7, 10);
  weights.Add(3, 0);
  weights.Add(5, 30);
  weights.Add(1, 60);
  std::map<std::int32_t, int> counts;
  constexpr int Draws = 60000;
  for (int i = 0; i < Draws; ++i) ++counts[PieceGenerator::GetWeightedRandom(weights)];
  EXPECT_EQ(counts[3], 0);
  EXPECT_NEAR(counts[7] / double(Draws), 0.10, 0.01);
  EXPECT_NEAR(counts[5] / double(Draws), 0.30, 0.01);
  EXPECT_NEAR(counts[1] / double(Draws), 0.60, 0.01);
}

TEST_F(PieceGeneratorTest, WeightsThatAddUpToNothingScrewUpTheDraw) {
  sys::OrderedMap<std::int32_t, std::int32_t> weights;
  weights.Add(1, 0);
  try {
    PieceGenerator::GetWeightedRandom(weights);
    FAIL();
  } catch (const sys::Exception& error) {
    EXPECT_EQ(error.Message(), "Weighted random screwed up.");
  }
  // An empty table has a total of zero as well and fails the same way.
  EXPECT_THROW(PieceGenerator::GetWeightedRandom(sys::OrderedMap<std::int32_t, std::int32_t>()), sys::Exception);
}

TEST_F(PieceGeneratorTest, RandomPiecesFollowTheSizeAndKindWeightsAndDoublesHoldTwoKinds) {
  // Sizes weigh 1 to 3, which gives three doubles in four pieces. The locked kinds weigh 50 each
  // to show that they take no share: if they counted, ONE would come up in 10 of 270 draws instead
  // of half.
  auto game = Started(*Asset(1, 3, {10, 10, 50, 50, 50, 50, 50}));
  constexpr int Pieces = 2000;
  int doubles = 0, singleOnes = 0, doubleFirstOnes = 0;
  for (int i = 0; i < Pieces; ++i) {
    const Kinds kinds = Take(game->Generate());
    ASSERT_THAT(kinds.size(), AllOf(Ge(1u), Le(2u)));
    if (kinds.size() == 2) {
      ++doubles;
      // The second block is never of the first one's kind, even with just two kinds unlocked.
      ASSERT_NE(kinds[0], kinds[1]);
      ASSERT_THAT(kinds, Each(AllOf(Ge(BlockType::ONE), Le(BlockType::TWO))));
      doubleFirstOnes += kinds[0] == BlockType::ONE;
    } else {
      ASSERT_LE(kinds[0], BlockType::TWO);
      singleOnes += kinds[0] == BlockType::ONE;
    }
  }
  EXPECT_NEAR(doubles / double(Pieces), 0.75, 0.03);
  // Only about 500 of the pieces are singles, hence a wider tolerance than for the doubles.
  EXPECT_NEAR(singleOnes / double(Pieces - doubles), 0.5, 0.07);
  EXPECT_NEAR(doubleFirstOnes / double(doubles), 0.5, 0.05);
}

TEST_F(PieceGeneratorTest, ALevelUpUnlocksKindsUpToTheNewOneButAnEightDoesNot) {
  auto game = Started(*Asset(1, 1, {10, 10, 10, 10, 10, 10, 10}, BlockType::THREE));
  LevelUp(BlockType::FIVE);
  EXPECT_EQ(game->maxUnlockedBlockType(), BlockType::FIVE);
  // EIGHT lies beyond the kinds in the table and is ignored; the FOUR that follows shows that a
  // lower kind does not take the limit back down.
  LevelUp(BlockType::EIGHT);
  LevelUp(BlockType::FOUR);
  EXPECT_EQ(game->maxUnlockedBlockType(), BlockType::FIVE);

  std::map<BlockType, int> seen;
  for (int i = 0; i < 400; ++i) {
    for (BlockType kind : Take(game->Generate())) ++seen[kind];
  }
  EXPECT_GT(seen[BlockType::FOUR], 0);
  EXPECT_GT(seen[BlockType::FIVE], 0);
  // The map is sorted by kind, so its last key is the highest one seen: neither SIX nor SEVEN was
  // drawn.
  EXPECT_EQ(seen.rbegin()->first, BlockType::FIVE);
}

TEST_F(PieceGeneratorTest, PoolsChooseTheKindsWhateverIsUnlocked) {
  auto game = Started(*Asset(1, 1, {10, 10, 10, 10, 10, 10, 10}));
  // Both kinds lie above the unlocked limit of TWO.
  const Kinds pool{BlockType::THREE, BlockType::FIVE};
  // With true as the last argument the pool is used as listed, in its order and with repeats; with
  // false the blocks are drawn by weight.
  EXPECT_THAT(Take(game->Generate(pool, PieceType::DOUBLE, true)), ElementsAre(BlockType::THREE, BlockType::FIVE));
  EXPECT_THAT(Take(game->Generate(Kinds{BlockType::TWO, BlockType::TWO}, PieceType::DOUBLE, true)),
              ElementsAre(BlockType::TWO, BlockType::TWO));
  EXPECT_THAT(Take(game->Generate(Kinds{BlockType::SIX}, PieceType::SINGLE, true)), ElementsAre(BlockType::SIX));

  std::map<Kinds, int> orders;
  for (int i = 0; i < 200; ++i) ++orders[Take(game->Generate(pool, PieceType::DOUBLE, false))];
  // Both kinds weigh the same, so each order is expected about 100 times in 200, and 60 leaves
  // ample room for chance.
  EXPECT_EQ(orders.size(), 2u);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_GT((orders[{BlockType::THREE, BlockType::FIVE}]), 60);
  EXPECT_GT((orders[{BlockType::FIVE, BlockType::THREE}]), 60);
  // One kind twice, by weight: a single block.
  EXPECT_THAT(Take(game->Generate(Kinds{BlockType::TWO, BlockType::TWO}, PieceType::DOUBLE, false)),
              ElementsAre(BlockType::TWO));
  // No pool: the unlocked kinds.
  for (int i = 0; i < 50; ++i) EXPECT_THAT(Take(game->Generate(std::nullopt, PieceType::UNDEFINED, false)),
                                           Each(Le(BlockType::TWO)));
}

TEST_F(PieceGeneratorTest, APoolTooSmallForTheTypeGivesNoPieceAndAWarning) {
  auto game = Started(*Asset(1, 1, {10, 10, 10, 10, 10, 10, 10}));
  // Has to exist before Generate runs, or the warning is not captured.
  stavo::ConsoleCapture console;
  EXPECT_FALSE(game->Generate(Kinds{BlockType::TWO}, PieceType::DOUBLE, false));
  ASSERT_EQ(console.Lines().size(), 1u);
  EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Warning);
  EXPECT_THAT(console.Lines()[0].text, HasSubstr("Not enough types in pool: 1"));
  // An empty pool cannot fill even a single piece.
  EXPECT_FALSE(game->Generate(Kinds{}, PieceType::SINGLE, true));
}

TEST_F(PieceGeneratorTest, AKindThatWeighsNothingIsNeverTheSecondBlock) {
  // ONE weighs nothing: a double piece of the unlocked kinds stays a single TWO instead of failing.
  auto game = Started(*Asset(0, 1, {0, 10, 10, 10, 10, 10, 10}));
  // ONE is never drawn first, and once TWO is taken the remaining unlocked weight is zero. A draw
  // on that remainder would throw, so the piece has to stop at one block.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(Take(game->Generate()), ElementsAre(BlockType::TWO));
}

TEST_F(PieceGeneratorTest, StoredWeightsApplyFromTheNextGame) {
  auto asset = Asset(1, 0, {10, 10, 10, 10, 10, 10, 10});
  // Started before the update, so this clone holds the old tables.
  auto running = Started(*asset);
  ASSERT_TRUE(asset->UpdateWithDictionary(Weights(0, 5, {0, 7, 1, 1, 1, 1, 2}), true));
  EXPECT_EQ(asset->doubleWeight(), 5);
  EXPECT_THAT(asset->data(), ElementsAre(PieceGenerator::Data{BlockType::ONE, 0}, PieceGenerator::Data{BlockType::TWO, 7},
                                         PieceGenerator::Data{BlockType::THREE, 1}, PieceGenerator::Data{BlockType::FOUR, 1},
                                         PieceGenerator::Data{BlockType::FIVE, 1}, PieceGenerator::Data{BlockType::SIX, 1},
                                         PieceGenerator::Data{BlockType::SEVEN, 2}));
  // The running game keeps the tables it started with: single pieces only.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Take(running->Generate()).size(), 1u);

  // A new process: the weights come from the store.
  const std::optional<std::string> stored = Db()->GetString(PieceGenerator::PARSE_WEIGHTS_DICTIONARY_KEY, std::nullopt);
  ASSERT_TRUE(stored);
  // The store holds the map as JSON under its outside key names, so renaming a key would make
  // weights already stored unreadable.
  EXPECT_THAT(*stored, HasSubstr("\"doublePiece\":5"));
  auto fresh = Asset(1, 0, {10, 10, 10, 10, 10, 10, 10});
  auto next = Started(*fresh);
  // The fresh asset was built with 1 and 0; the stored 0 and 5 replace them when the game starts.
  EXPECT_EQ(next->singleWeight(), 0);
  EXPECT_EQ(next->doubleWeight(), 5);
  // Every piece is meant to be a double, but ONE weighs nothing and the kinds above TWO are
  // locked, which leaves a lone TWO.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(Take(next->Generate()), ElementsAre(BlockType::TWO));
}

TEST_F(PieceGeneratorTest, WeightsFromOutsideAreCheckedBeforeTheyAreTaken) {
  // Starts from a valid map and drops one key, so that the missing key is its only flaw.
  PieceGenerator::WeightMap missing = Weights(1, 1, {1, 1, 1, 1, 1, 1, 1});
  missing.erase("M");
  // Each map breaks one rule. The kinds a game starts with need weight of their own, so fives on
  // THREE and above do not help. 2147483647 is the largest 32-bit value, and adding 1 for the
  // doubles overflows the sum.
  const struct {
    const char* what;
    PieceGenerator::WeightMap map;
    const char* reason;
  } cases[] = {
      {"missing key", missing, "\"M\" is missing"},
      {"negative", Weights(1, 1, {1, 1, -1, 1, 1, 1, 1}), "\"Three\" is negative"},
      {"no piece size", Weights(0, 0, {1, 1, 1, 1, 1, 1, 1}), "single and double"},
      {"no kinds", Weights(1, 1, {0, 0, 0, 0, 0, 0, 0}), "kind weights"},
      {"no starting kinds", Weights(1, 1, {0, 0, 5, 5, 5, 5, 5}), "starts with"},
      {"overflow", Weights(2147483647, 1, {1, 1, 1, 1, 1, 1, 1}), "single and double"},
  };
  auto asset = Asset(3, 4, {10, 10, 10, 10, 10, 10, 10});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stavo::ConsoleCapture console;
    // A rejected map changes nothing, not even its valid entries, and is reported by a single
    // warning.
    EXPECT_FALSE(asset->UpdateWithDictionary(c.map, true));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Warning);
    EXPECT_THAT(console.Lines()[0].text, HasSubstr(c.reason));
    EXPECT_EQ(asset->singleWeight(), 3);
    EXPECT_EQ(asset->doubleWeight(), 4);
    // Entry 2 is THREE, the kind that the negative case tries to overwrite.
    EXPECT_EQ(asset->data()[2].weight, 10);
  }
  // None of the rejected maps may reach the store, where the next game would pick them up.
  EXPECT_FALSE(Db()->GetString(PieceGenerator::PARSE_WEIGHTS_DICTIONARY_KEY, std::nullopt));
}

TEST_F(PieceGeneratorTest, AnUnusableStoredMapLeavesTheAssetWeights) {
  // One text does not parse; the other is valid JSON but lacks the other keys. Both end in one
  // warning and a game on the asset's own weights.
  for (const char* stored : {"{not json", R"({"singlePiece": 1})"}) {
    SCOPED_TRACE(stored);
    Db()->SetString(PieceGenerator::PARSE_WEIGHTS_DICTIONARY_KEY, std::string(stored), true);
    stavo::ConsoleCapture console;
    auto game = Started(*Asset(3, 4, {10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(game->singleWeight(), 3);
    EXPECT_EQ(game->doubleWeight(), 4);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Warning);
  }
}

TEST_F(PieceGeneratorTest, AClonesUnlockedKindsStayInThatGame) {
  auto asset = Asset(1, 1, {10, 10, 10, 10, 10, 10, 10});
  auto game = Started(*asset);
  LevelUp(BlockType::SIX);
  EXPECT_EQ(game->maxUnlockedBlockType(), BlockType::SIX);
  EXPECT_EQ(asset->maxUnlockedBlockType(), BlockType::TWO);
  // A later game starts at TWO again, because the level-up raised the limit in the running clone
  // alone.
  EXPECT_EQ(asset->Clone()->maxUnlockedBlockType(), BlockType::TWO);
}

TEST_F(PieceGeneratorTest, EachModeHasAnAssetAndTheThreePieceModeUsesTrayPieces) {
  for (const char* mode : {"Normal", "Vanilla", "NextPiece", "ThreePiece"}) {
    SCOPED_TRACE(mode);
    auto asset = PieceGenerator::Load(std::string("PieceGenerators/") + mode);
    EXPECT_EQ(asset->maxUnlockedBlockType(), BlockType::TWO);
    ASSERT_EQ(asset->data().size(), 7u);
    auto game = Started(*asset);
    stavo::Ref<IPiece> piece = game->Generate();
    // Compares two truth values, so it fails both when the three-piece mode lacks a tray piece and
    // when another mode has one.
    EXPECT_EQ(piece.As<MultiTrayPiece>() != nullptr, std::string(mode) == "ThreePiece");
    Take(piece);
  }
}

}  // namespace
}  // namespace Plovix::Game

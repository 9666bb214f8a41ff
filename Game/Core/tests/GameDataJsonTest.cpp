/*
 * Checks the JSON form of saved games: the exact text written, the round trip, the defaults for
 * missing members and the refusal of damaged records. The tests go through two helpers that turn a
 * GameData into text and back, and they compare whole records by equality. A three-piece game and
 * a single-piece game between them fill both kinds of board.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Base/Exception.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Data/GameDataJson.h"

namespace Plovix::Game::Data {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they were added, which is what lets the tests
// compare the whole text. dump without arguments writes no spaces or line breaks.
std::string Write(const GameData& data) { return Json(data).dump(); }
// Text that is not JSON at all would fail in parse with the library's own exception, so the
// damaged cases further down are all well-formed JSON.
GameData Read(const std::string& text) { return Json::parse(text).get<GameData>(); }

GameData ThreePieceGame() {
  GameData data;
  MultiPieceBoardData board;
  board.maxUnlockedBlock = 4;
  board.blockData = {{{2, 3}, BlockType::FOUR}, {{0, 0}, BlockType::ONE}};
  // The empty middle slot has to survive as null in the list; dropping it would shift the third
  // piece into the second slot.
  board.trayPieces = {PieceData{{BlockType::TWO, BlockType::THREE}, 270}, std::nullopt, PieceData{{BlockType::ONE}, 0}};
  data.multiPieceBoard = board;
  data.score = ScoreData{5, 120, 17};
  AnalyticsData analytics;
  analytics.duration = 12.5F;
  analytics.blocksPlaced = 9;
  analytics.didEightExploded = true;
  analytics.chainCount = 2;
  data.analytics = analytics;
  data.isVideoRewardActive = true;
  return data;
}

TEST(GameDataJsonTest, WritesEveryMemberInOrderWithAbsentRecordsAsNull) {
  EXPECT_EQ(Write(ThreePieceGame()),
            R"({"board":null,"multiPieceBoard":{"maxUnlockedBlock":4,"blockData":[)"
            R"({"position":{"x":2,"y":3},"type":4},{"position":{"x":0,"y":0},"type":1}],)"
            R"("trayPieces":[{"blocks":[2,3],"rotation":270},null,{"blocks":[1],"rotation":0}]},)"
            R"("score":{"merges":5,"rawScore":120,"coins":17},)"
            R"("analytics":{"duration":12.5,"blocksPlaced":9,"blocksRemoved":0,"eightsCount":0,"moveCount":0,)"
            R"("explodedBlocks":0,"didEightExploded":true,"rotationCount":0,"usedReplacePieceBooster":0,)"
            R"("replacePieceBoosterClick":0,"forcedOnePieceCount":0,"doublePieceCount":0,"chainCount":2},)"
            R"("isVideoRewardActive":true})");
  EXPECT_EQ(Write(GameData{}),
            R"({"board":null,"multiPieceBoard":null,"score":null,"analytics":null,"isVideoRewardActive":false})");
}

TEST(GameDataJsonTest, ReadsBackWhatItWrote) {
  GameData singlePiece;
  BoardData board;
  board.maxUnlockedBlock = 3;
  board.blockData = {{{4, 1}, BlockType::EIGHT}};
  board.activePiece = PieceData{{BlockType::SEVEN, BlockType::SIX}, 90};
  // The single-piece board and its two pieces are what the three-piece game leaves absent, so the
  // round trip needs both games.
  board.previewPiece = board.activePiece;
  singlePiece.board = board;
  singlePiece.score = ScoreData{};
  singlePiece.analytics = AnalyticsData{};
  singlePiece.analytics->duration = 0.2F;

  for (const GameData& data : {ThreePieceGame(), singlePiece}) EXPECT_EQ(Read(Write(data)), data);
}

TEST(GameDataJsonTest, WritesAFloatDurationAsItsShortestText) {
  GameData data;
  data.analytics = AnalyticsData{};
  // 0.2 has no exact float. Widened to double it would be written as 0.20000000298023224, whereas
  // 12.5 is exact and would not show the difference.
  data.analytics->duration = 0.2F;
  EXPECT_NE(Write(data).find(R"("duration":0.2,)"), std::string::npos) << Write(data);
}

TEST(GameDataJsonTest, IgnoresUnknownMembersAndLeavesMissingOnesAtTheirDefaults) {
  const GameData data = Read(R"({"extra":[1,2],"board":{"blockData":[{"position":{"x":1},"type":2,"glow":true}]},)"
                             R"("score":{"rawScore":7},"analytics":{},"multiPieceBoard":null})");

  ASSERT_TRUE(data.board);
  EXPECT_EQ(data.board->maxUnlockedBlock, 0);
  // The position has no y, which reads as 0, so the block lands at 1,0.
  EXPECT_EQ(data.board->blockData, (std::vector<BlockData>{{{1, 0}, BlockType::TWO}}));
  EXPECT_FALSE(data.board->activePiece);
  EXPECT_FALSE(data.multiPieceBoard);
  EXPECT_EQ(data.score, (ScoreData{0, 7, 0}));
  EXPECT_EQ(data.analytics, AnalyticsData{});
  EXPECT_FALSE(data.isVideoRewardActive);
}

TEST(GameDataJsonTest, RefusesDamagedRecords) {
  // Wrong JSON types, numbers out of range and bad block kinds. 2147483648 is one more than a
  // 32-bit signed integer holds, and 1e300 is beyond the range of a float. Block kinds 0, 9 and -3
  // are refused, and so is a block without a type, although other missing members take their
  // defaults.
  const char* damaged[] = {
      R"([])",
      R"("text")",
      R"({"score":{"rawScore":"500"}})",
      R"({"score":{"rawScore":2147483648}})",
      R"({"score":{"coins":1.5}})",
      R"({"score":[]})",
      R"({"analytics":{"duration":"long"}})",
      R"({"analytics":{"duration":1e300}})",
      R"({"analytics":{"didEightExploded":1}})",
      R"({"isVideoRewardActive":"yes"})",
      R"({"board":{"blockData":[{"position":{"x":0,"y":0},"type":9}]}})",
      R"({"board":{"blockData":[{"position":{"x":0,"y":0},"type":0}]}})",
      R"({"board":{"blockData":[{"position":{"x":0,"y":0}}]}})",
      R"({"board":{"blockData":{"x":0}}})",
      R"({"board":{"activePiece":{"blocks":[1,-3],"rotation":0}}})",
      R"({"multiPieceBoard":{"trayPieces":[{"blocks":"12"}]}})",
  };
  for (const char* text : damaged) EXPECT_THROW(Read(text), sys::FormatException) << text;
}

}  // namespace
}  // namespace Plovix::Game::Data

#pragma once
// The saved game's records. Their JSON form (GameDataJson.h) writes the members in the order they are
// declared here, under their own names; an absent record is written as null.

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game::Data {

// One block on the board.
struct BlockData {
  IntVector2 position;
  BlockType type = BlockType::ONE;

  bool operator==(const BlockData&) const = default;
};

// A piece of the tray.
struct PieceData {
  // In the piece's own order.
  std::vector<BlockType> blocks;
  // Whole degrees about the view axis at save time, 0 to 359.
  std::int32_t rotation = 0;

  bool operator==(const PieceData&) const = default;
};

// The board of the single-piece modes.
struct BoardData {
  // The piece generator's highest unlocked kind at save time.
  std::int32_t maxUnlockedBlock = 0;
  // Newest placed first.
  std::vector<BlockData> blockData;
  std::optional<PieceData> activePiece;
  std::optional<PieceData> previewPiece;

  bool operator==(const BoardData&) const = default;
};

// The board of the three-piece mode.
struct MultiPieceBoardData {
  std::int32_t maxUnlockedBlock = 0;
  std::vector<BlockData> blockData;
  // One entry per tray slot; none for an empty slot.
  std::vector<std::optional<PieceData>> trayPieces;

  bool operator==(const MultiPieceBoardData&) const = default;
};

struct ScoreData {
  std::int32_t merges = 0;
  std::int32_t rawScore = 0;
  std::int32_t coins = 0;

  bool operator==(const ScoreData&) const = default;
};

// What the statistics tracker counts in one game; it keeps them as its own members and saves them.
struct AnalyticsCounters {
  std::int32_t blocksPlaced = 0;
  // Blocks cleared by explosions are taken off again.
  std::int32_t blocksRemoved = 0;
  // New blocks of kind EIGHT.
  std::int32_t eightsCount = 0;
  std::int32_t moveCount = 0;
  std::int32_t explodedBlocks = 0;
  bool didEightExploded = false;
  std::int32_t rotationCount = 0;
  std::int32_t usedReplacePieceBooster = 0;
  // Taps on the booster after its explanation was shown.
  std::int32_t replacePieceBoosterClick = 0;
  // Two-block pieces that did not fit, exchanged for a single block.
  std::int32_t forcedOnePieceCount = 0;
  // Two-block pieces presented that fit.
  std::int32_t doublePieceCount = 0;
  // Chains of more than one merge group.
  std::int32_t chainCount = 0;

  bool operator==(const AnalyticsCounters&) const = default;
};

// Written with the duration first, then the counters.
struct AnalyticsData : AnalyticsCounters {
  // Seconds of play.
  float duration = 0;

  bool operator==(const AnalyticsData&) const = default;
};

// The whole saved game. Each state holder (ISaveNode) fills its own record.
struct GameData {
  // Null when the game was saved in the three-piece mode.
  std::optional<BoardData> board;
  // Null unless the game was saved in the three-piece mode.
  std::optional<MultiPieceBoardData> multiPieceBoard;
  std::optional<ScoreData> score;
  std::optional<AnalyticsData> analytics;
  // A rewarded-video reward was running during this game.
  bool isVideoRewardActive = false;

  bool operator==(const GameData&) const = default;
};

}  // namespace Plovix::Game::Data

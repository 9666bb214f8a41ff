/*
 * Flattens one game's figures into the string map an analytics event carries. Score, merges,
 * coins, the two flags and the highest tile come from the event's own fields; the remaining counts
 * and the duration are read from the tracker at the moment of the call, so the tracker must still
 * hold this game's counts.
 */
#include "Game/Core/Controller/GameEvent.h"

namespace Plovix::Game {
namespace {

// Flags go out as words, because std::to_string on a bool would give "1" or "0".
std::string Text(bool value) { return value ? "true" : "false"; }

}  // namespace

TovelGames::Framework::Services::Analytics::AnalyticsStringMap GameEvent::ToParameters(const DataTracker& tracker) const {
  TovelGames::Framework::Services::Analytics::AnalyticsStringMap parameters;
  parameters.Add("type", type);
  parameters.Add("score", std::to_string(finalScore));
  parameters.Add("duration", std::to_string(tracker.duration()));
  parameters.Add("blocks_placed", std::to_string(tracker.blocksPlaced));
  parameters.Add("blocks_removed", std::to_string(tracker.blocksRemoved));
  // Fed by the tracker's eightsCount, whereas "max_tile_seen" below takes the event's maxTileSeen;
  // the two keys are not interchangeable.
  parameters.Add("max_tile_count", std::to_string(tracker.eightsCount));
  parameters.Add("moves_count", std::to_string(tracker.moveCount));
  parameters.Add("merge_count", std::to_string(merges));
  parameters.Add("tiles_removed_by_explosion", std::to_string(tracker.explodedBlocks));
  parameters.Add("coin_won", std::to_string(coinsWon));
  parameters.Add("booster_piece_replace_count", std::to_string(tracker.usedReplacePieceBooster));
  parameters.Add("forced_one_piece", std::to_string(tracker.forcedOnePieceCount));
  parameters.Add("double_piece_count", std::to_string(tracker.doublePieceCount));
  parameters.Add("rotate_count", std::to_string(tracker.rotationCount));
  parameters.Add("video_reward_active", Text(videoRewardActive));
  parameters.Add("permanent_double_coin", Text(coinDoubler));
  parameters.Add("booster_clicked_count", std::to_string(tracker.replacePieceBoosterClick));
  parameters.Add("chain_count", std::to_string(tracker.chainCount));
  parameters.Add("max_tile_seen", std::to_string(maxTileSeen));
  parameters.Add("coin_spent", std::to_string(coinSpent));
  return parameters;
}

}  // namespace Plovix::Game

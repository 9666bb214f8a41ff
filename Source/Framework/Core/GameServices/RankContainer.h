#pragma once
// The result of a leaderboard rank query.

#include <cstdint>

namespace TovelGames::Framework::Core {

struct RankContainer {
  RankContainer(std::int32_t rank, std::int32_t scores, bool valid) : Rank(rank), TotalScores(scores), QuerySuccessful(valid) {}

  std::int32_t Rank;
  std::int32_t TotalScores;
  bool QuerySuccessful;
};

}  // namespace TovelGames::Framework::Core

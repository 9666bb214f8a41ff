#pragma once
// The games service over the engine's social platform: leaderboard and achievement screens, score
// posting and achievement loading while the player is signed in. How the player signs in is the
// platform provider's.

#include <string>

#include "Base/Event.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace Plovix::Shell {

class GameServiceProvider : public TovelGames::Framework::Core::AbstractService,
                            public TovelGames::Framework::Core::IGameService {
 public:
  sys::Event<>& OnAuthenticate() override { return onAuthenticate_; }
  // Nothing raises it in this game.
  sys::Event<const TovelGames::Framework::Core::RankContainer&>& OnRankAcquired() override { return onRankAcquired_; }

  bool isAuthenticated() const override;
  // Not implemented: sys::NotImplementedException.
  std::int32_t PlayerRank() const override;
  std::int32_t TotalRanks() const override;
  void SyncPlayerData() override;

  // Signed out, these sign in instead.
  void ShowAchievements() override;
  void ShowLeaderboard() override;
  void PostScore(std::int64_t score) override;
  // Signed out, the callback gets no achievements at once.
  void LoadReportedAchievements(
      std::function<void(const std::vector<TovelGames::Framework::Core::ReportedAchievement>&)> callback) override;
  void LoadAllAchievements(
      std::function<void(const std::vector<TovelGames::Framework::Core::AchievementDescription>&)> callback) override;

 protected:
  explicit GameServiceProvider(std::string leaderboardId) : _leaderboardID(std::move(leaderboardId)) {}

  std::string _leaderboardID;
  sys::Event<> onAuthenticate_;

 private:
  sys::Event<const TovelGames::Framework::Core::RankContainer&> onRankAcquired_;
};

}  // namespace Plovix::Shell

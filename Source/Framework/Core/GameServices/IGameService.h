#pragma once
// The platform's gaming services: sign-in, achievements and the leaderboard.

#include <cstdint>
#include <functional>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/GameServices/Achievements.h"
#include "Source/Framework/Core/GameServices/RankContainer.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Core {

class IGameService : public virtual IService {
 public:
  // Raised when the player has signed in.
  virtual sys::Event<>& OnAuthenticate() = 0;
  // Raised when a rank query ends.
  virtual sys::Event<const RankContainer&>& OnRankAcquired() = 0;

  virtual bool isAuthenticated() const = 0;
  virtual std::int32_t PlayerRank() const = 0;
  virtual std::int32_t TotalRanks() const = 0;

  virtual void Authenticate() = 0;
  virtual void SignOut() = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void PostScore(std::int64_t score) = 0;
  virtual void SyncPlayerData() = 0;
  virtual void LoadReportedAchievements(std::function<void(const std::vector<ReportedAchievement>&)> callback) = 0;
  virtual void LoadAllAchievements(std::function<void(const std::vector<AchievementDescription>&)> callback) = 0;
};

}  // namespace TovelGames::Framework::Core

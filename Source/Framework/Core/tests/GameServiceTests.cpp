/*
 * Implements the game service interface with a stub and follows one path through it. Posting a
 * score raises the rank event during the call, and the subscribed handler copies the rank
 * container out so that the test can check its fields.
 */
#include <gtest/gtest.h>

#include "Source/Framework/Core/GameServices/IGameService.h"

namespace TovelGames::Framework::Core {
namespace {

// The smallest implementation, showing the interface can be implemented and its rank event carried.
class LeaderboardOnly : public IGameService {
 public:
  void Awake() override {}
  void Start() override {}
  void Destroy() override {}
  sys::Event<>& OnAuthenticate() override { return onAuthenticate_; }
  sys::Event<const RankContainer&>& OnRankAcquired() override { return onRankAcquired_; }
  bool isAuthenticated() const override { return false; }
  std::int32_t PlayerRank() const override { return rank_; }
  std::int32_t TotalRanks() const override { return total_; }
  void Authenticate() override {}
  void SignOut() override {}
  void ShowAchievements() override {}
  void ShowLeaderboard() override {}
  // The posted score is not used: the event carries the fixed rank 4 of 90 marked as successful.
  // The container is a temporary that ends with this statement, so a handler must copy what it
  // wants to keep.
  void PostScore(std::int64_t) override { onRankAcquired_.Raise(RankContainer(rank_, total_, true)); }
  void SyncPlayerData() override {}
  void LoadReportedAchievements(std::function<void(const std::vector<ReportedAchievement>&)> callback) override {
    callback({});
  }
  void LoadAllAchievements(std::function<void(const std::vector<AchievementDescription>&)> callback) override {
    callback({});
  }

 private:
  std::int32_t rank_ = 4;
  std::int32_t total_ = 90;
  sys::Event<> onAuthenticate_;
  sys::Event<const RankContainer&> onRankAcquired_;
};

TEST(IGameService, RankEventCarriesTheRankContainer) {
  LeaderboardOnly service;
  // Empty until the handler runs, so the first assertion tells a missing event from a wrong one.
  std::optional<RankContainer> received;
  service.OnRankAcquired().Subscribe([&](const RankContainer& rank) { received = rank; });
  service.PostScore(1200);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->Rank, 4);
  EXPECT_EQ(received->TotalScores, 90);
  EXPECT_TRUE(received->QuerySuccessful);
}

}  // namespace
}  // namespace TovelGames::Framework::Core

#pragma once
// The platform's games client as a social platform. Nothing on Linux signs a player in: this stand-in
// answers as scripted (sign-in refused unless told otherwise), keeps what it was sent, and answers
// every request at once on the caller's thread. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Social/SocialPlatform.h"

namespace stavo {

class PlayGamesPlatform final : public ISocialPlatform {
 public:
  static PlayGamesPlatform& Instance();

  // Makes it the engine's active social platform.
  static void Activate();
  void InitializeInstance() { initialized_ = true; }
  void SetDefaultLeaderboardForUI(std::string leaderboardId) { defaultLeaderboard_ = std::move(leaderboardId); }
  void SignOut() { signedIn_ = false; }
  // The player's own row of a leaderboard (player-centred, public, all time); none without a score.
  void LoadPlayerScore(const std::string& leaderboardId, std::function<void(std::optional<std::int64_t>)> callback);

  bool IsLocalUserAuthenticated() const override { return signedIn_; }
  void AuthenticateLocalUser(std::function<void(bool success)> callback) override;
  void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) override;
  void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> callback) override;
  void LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> callback) override;
  void LoadAchievementDescriptions(
      std::function<void(const std::vector<SocialAchievementDescription>&)> callback) override;
  void ShowAchievementsUI() override { shown_.emplace_back("achievements"); }
  void ShowLeaderboardUI() override { shown_.emplace_back("leaderboard:" + defaultLeaderboard_); }

  // The scripting of its answers and what it was sent.
  struct Report {
    std::string id;
    double value;
  };
  void SetSignInAnswer(bool success) { signInAnswer_ = success; }
  void SetAchievements(std::vector<SocialAchievement> achievements) { achievements_ = std::move(achievements); }
  void SetPlayerScore(std::optional<std::int64_t> score) { playerScore_ = score; }
  bool IsInitialized() const { return initialized_; }
  int SignInRequests() const { return signInRequests_; }
  const std::vector<Report>& ReportedScores() const { return scores_; }
  const std::vector<Report>& ReportedProgress() const { return progress_; }
  const std::vector<std::string>& ShownScreens() const { return shown_; }
  // Back to a fresh, inactive client.
  void Reset();

 private:
  PlayGamesPlatform() = default;

  bool initialized_ = false;
  bool signedIn_ = false;
  bool signInAnswer_ = false;
  int signInRequests_ = 0;
  std::string defaultLeaderboard_;
  std::vector<SocialAchievement> achievements_;
  std::optional<std::int64_t> playerScore_;
  std::vector<Report> scores_;
  std::vector<Report> progress_;
  std::vector<std::string> shown_;
};

}  // namespace stavo

/*
 * Answers social calls from scripted fields and records what was sent, calling each callback
 * before the method returns. The sign-in state set by AuthenticateLocalUser decides what later
 * reports answer and whether a player score is given.
 */
#include "Engine/Social/PlayGamesPlatform.h"

namespace stavo {

PlayGamesPlatform& PlayGamesPlatform::Instance() {
  static PlayGamesPlatform platform;
  return platform;
}

void PlayGamesPlatform::Activate() { Social::SetActive(&Instance()); }

void PlayGamesPlatform::LoadPlayerScore(const std::string& leaderboardId,
                                        std::function<void(std::optional<std::int64_t>)> callback) {
  (void)leaderboardId;
  // The scripted score is the same for every leaderboard; a signed-out player gets none even when
  // one is set.
  if (callback) callback(signedIn_ ? playerScore_ : std::nullopt);
}

void PlayGamesPlatform::AuthenticateLocalUser(std::function<void(bool success)> callback) {
  ++signInRequests_;
  // A refused answer also signs out a player who was signed in before.
  signedIn_ = signInAnswer_;
  if (callback) callback(signedIn_);
}

void PlayGamesPlatform::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) {
  // Recorded even when signed out; only the callback's answer tells the difference.
  scores_.push_back({board, static_cast<double>(score)});
  if (callback) callback(signedIn_);
}

void PlayGamesPlatform::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> callback) {
  progress_.push_back({achievementId, progress});
  if (callback) callback(signedIn_);
}

void PlayGamesPlatform::LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> callback) {
  if (callback) callback(achievements_);
}

void PlayGamesPlatform::LoadAchievementDescriptions(
    std::function<void(const std::vector<SocialAchievementDescription>&)> callback) {
  if (callback) callback({});
}

void PlayGamesPlatform::Reset() {
  // Another active platform is left in place.
  if (Social::Active() == this) Social::SetActive(nullptr);
  *this = PlayGamesPlatform();
}

}  // namespace stavo

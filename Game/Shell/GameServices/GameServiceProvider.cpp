/*
 * Puts the engine's active social platform behind the game service interface. Calls that need a
 * player ask isAuthenticated first: the screens turn into a sign-in, a score is dropped, and the
 * loaders answer with an empty list. Loaded achievements arrive in a callback, are copied into the
 * framework's own types and handed on. Signing in itself is left to the subclass.
 */
#include "Game/Shell/GameServices/GameServiceProvider.h"

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Social/SocialPlatform.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;

}  // namespace

bool GameServiceProvider::isAuthenticated() const {
  // A missing platform counts as signed out, so a true result also tells the callers below that
  // Active() is not null.
  const stavo::ISocialPlatform* platform = stavo::Social::Active();
  return platform && platform->IsLocalUserAuthenticated();
}

std::int32_t GameServiceProvider::PlayerRank() const { throw sys::NotImplementedException(); }

std::int32_t GameServiceProvider::TotalRanks() const { throw sys::NotImplementedException(); }

void GameServiceProvider::SyncPlayerData() { throw sys::NotImplementedException(); }

void GameServiceProvider::ShowAchievements() {
  if (!isAuthenticated()) {
    // The sign-in does not lead back here, so the screen needs a second call.
    Authenticate();
    return;
  }
  stavo::Social::Active()->ShowAchievementsUI();
}

void GameServiceProvider::ShowLeaderboard() {
  if (!isAuthenticated()) {
    Authenticate();
    return;
  }
  stavo::Social::Active()->ShowLeaderboardUI();
}

void GameServiceProvider::PostScore(std::int64_t score) {
  // The score is not queued; a subclass has to post it again after signing in.
  if (!isAuthenticated()) return;
  stavo::Social::Active()->ReportScore(score, _leaderboardID, [](bool success) {
    stavo::Console::Log(std::string("Score submmision completed?: ") + (success ? "True" : "False"));
  });
}

void GameServiceProvider::LoadReportedAchievements(
    std::function<void(const std::vector<Core::ReportedAchievement>&)> callback) {
  if (!isAuthenticated()) {
    callback({});
    return;
  }
  // The callback moves into the closure because the answer may come after this method has
  // returned. The provider itself is not captured.
  stavo::Social::Active()->LoadAchievements([callback = std::move(callback)](const auto& reported) {
    std::vector<Core::ReportedAchievement> achievements;
    for (const stavo::SocialAchievement& one : reported) {
      achievements.push_back({one.id, one.percentCompleted, one.completed});
    }
    callback(achievements);
  });
}

void GameServiceProvider::LoadAllAchievements(
    std::function<void(const std::vector<Core::AchievementDescription>&)> callback) {
  if (!isAuthenticated()) {
    callback({});
    return;
  }
  stavo::Social::Active()->LoadAchievementDescriptions([callback = std::move(callback)](const auto& descriptions) {
    std::vector<Core::AchievementDescription> all;
    for (const stavo::SocialAchievementDescription& one : descriptions) {
      // The values are matched by position, so their order must follow the framework type's.
      all.push_back({one.id, one.title, one.achievedDescription, one.unachievedDescription, one.hidden, one.points});
    }
    callback(all);
  });
}

}  // namespace Plovix::Shell

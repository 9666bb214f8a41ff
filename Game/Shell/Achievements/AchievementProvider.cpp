/*
 * Tracks the player's progress on the achievements and sends changes to the active social
 * platform. The list starts in awaiting_ and moves once to achievements_, when the games service
 * answers with the progress it holds. Until that move, queries return nullopt and progress calls
 * change nothing. Start comes first, since it sets the gameService_ that the loading steps use.
 */
#include "Game/Shell/Achievements/AchievementProvider.h"

#include <cmath>
#include <cstdint>

#include "Base/Saturated.h"
#include "Engine/Core/Console.h"
#include "Engine/Social/SocialPlatform.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;

}  // namespace

std::optional<std::vector<Achievement>> AchievementProvider::completedAchievements() const { return Where(true); }

std::optional<std::vector<Achievement>> AchievementProvider::incompleteAchievements() const { return Where(false); }

// Returns copies, so changing them does not touch the list. An empty vector means loaded with no
// match.
std::optional<std::vector<Achievement>> AchievementProvider::Where(bool completed) const {
  if (!achievements_) return std::nullopt;
  std::vector<Achievement> matching;
  for (const Achievement& achievement : *achievements_) {
    if (achievement.isCompleted() == completed) matching.push_back(achievement);
  }
  return matching;
}

void AchievementProvider::Start() {
  gameService_ = Core::ServiceLocator::Instance().GetService<Core::IGameService>();
  if (gameService_->isAuthenticated()) {
    Synchronise();
  } else {
    onAuthenticate_ = gameService_->OnAuthenticate().Subscribe([this] { Synchronise(); });
  }
}

void AchievementProvider::Destroy() {
  // A subscription exists only if Start found the player signed out.
  if (onAuthenticate_) gameService_->OnAuthenticate().Unsubscribe(*onAuthenticate_);
  onAuthenticate_.reset();
}

void AchievementProvider::Synchronise() {
  if (achievements_ || !awaiting_) return;
  gameService_->LoadReportedAchievements([this](const auto& reported) { OnReported(reported); });
}

void AchievementProvider::OnReported(const std::vector<Core::ReportedAchievement>& reported) {
  if (!awaiting_) return;  // a second answer finds the list loaded
  achievements_ = std::move(awaiting_);
  // Moving from an optional leaves it engaged, so without this reset the guards on awaiting_ would
  // still pass.
  awaiting_.reset();
  for (const Core::ReportedAchievement& remote : reported) {
    for (Achievement& achievement : *achievements_) {
      if (achievement.socialID != remote.id) continue;
      // In single precision, as the service's own clients compute it.
      const float value =
          static_cast<float>(remote.percentCompleted) / 100.0f * static_cast<float>(achievement.targetValue);
      // Rounds down: 50 percent of a target of 25 is 12.5, kept as 12.
      achievement.currentValue = static_cast<std::int32_t>(std::floor(value));
    }
  }
}

bool AchievementProvider::Loaded() {
  if (achievements_) return true;
  // gameService_ is null until Start has run.
  if (gameService_ && gameService_->isAuthenticated()) Synchronise();
  return false;
}

void AchievementProvider::AddProgress(AchievementType type, std::int32_t amount) {
  if (!Loaded()) return;
  for (Achievement& achievement : *achievements_) {
    if (achievement.type != type || achievement.isCompleted() || !achievement.isIncremental) continue;
    // Adding in 64 bits keeps the sum from overflowing before it is narrowed. The value may pass
    // the target: 19 of 20 plus 5 is stored as 24, and progress() clamps it to 100.
    achievement.currentValue = sys::SaturatedInt32(std::int64_t{achievement.currentValue} + amount);
    Report(achievement);
  }
}

void AchievementProvider::SetProgress(AchievementType type, std::int32_t value) {
  if (!Loaded()) return;
  for (Achievement& achievement : *achievements_) {
    if (achievement.type != type || achievement.isCompleted()) continue;
    if (achievement.isIncremental) {
      achievement.currentValue = value;
    } else if (value >= achievement.targetValue) {
      // All or nothing: a score of 1200 completes the targets 500 and 1000 and leaves 1500
      // untouched.
      achievement.currentValue = achievement.targetValue;
    } else {
      continue;
    }
    Report(achievement);
  }
}

void AchievementProvider::Report(const Achievement& achievement) {
  stavo::ISocialPlatform* platform = stavo::Social::Active();
  if (!platform) return;
  // The callback holds its own copy of the id, so it does not depend on the achievement's
  // lifetime.
  platform->ReportProgress(achievement.socialID, achievement.progress(), [id = achievement.socialID](bool success) {
    stavo::Console::Log("[ACH] " + id + " Report progress success? " + (success ? "True" : "False"));
  });
}

}  // namespace Plovix::Shell

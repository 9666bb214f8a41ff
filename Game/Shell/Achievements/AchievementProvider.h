#pragma once
// The game's achievements on the games service. The list is loaded from the service's reported
// progress at the first sign-in; progress made before that is lost. Main thread only.

#include <optional>
#include <vector>

#include "Game/Shell/Achievements/IAchievementProvider.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace Plovix::Shell {

class AchievementProvider final : public TovelGames::Framework::Core::AbstractService, public IAchievementProvider {
 public:
  explicit AchievementProvider(std::vector<Achievement> achievements) : awaiting_(std::move(achievements)) {}

  std::optional<std::vector<Achievement>> achievements() const override { return achievements_; }
  std::optional<std::vector<Achievement>> completedAchievements() const override;
  std::optional<std::vector<Achievement>> incompleteAchievements() const override;
  void AddProgress(AchievementType type, std::int32_t amount) override;
  void SetProgress(AchievementType type, std::int32_t value) override;

  void Start() override;
  void Destroy() override;

 private:
  std::optional<std::vector<Achievement>> Where(bool completed) const;
  void Synchronise();
  void OnReported(const std::vector<TovelGames::Framework::Core::ReportedAchievement>& reported);
  // False (after a synchronisation attempt) while the list is not loaded.
  bool Loaded();
  static void Report(const Achievement& achievement);

  std::optional<std::vector<Achievement>> awaiting_;
  std::optional<std::vector<Achievement>> achievements_;
  std::shared_ptr<TovelGames::Framework::Core::IGameService> gameService_;
  std::optional<sys::SubscriptionId> onAuthenticate_;
};

}  // namespace Plovix::Shell

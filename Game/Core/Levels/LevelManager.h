#pragma once
// The player's experience levels in the scene registry: play announces a level reached, the end of a
// game rewards the experience into the stored level and leaves a pending level-up, which the main menu
// pays in coins. A replayed earlier level counts its experience apart, from that level's threshold.
// Also chooses the level-table record that tells the board how many random pieces to pre-place.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Game/Core/Levels/LevelStore.h"
#include "Game/Core/Levels/LevelUpInfo.h"
#include "Game/Core/MergeLevels/MergeLevel.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Game {

class LevelManager final : public Shell::Provider {
 public:
  static constexpr std::string_view LevelFile = MergeLevels::MergeLevelRoot::AssetName;

  using LevelUpEventHandler = sys::Event<std::int32_t, std::int32_t>::Handler;  // (previousLevel, newLevel)
  using LevelUpAchievedEventHandler = sys::Event<std::int32_t>::Handler;        // (level)
  using ExperienceEventHandler = sys::Event<std::int32_t>::Handler;             // (experience)

  // Creates the store from the persistence service and reads the level table.
  void Awake() override;
  // Chooses the record for the level reached.
  void Start() override;
  void Destroy() override;

  // The active pair: the replay's counters while a replay runs, else the stored ones.
  std::int32_t level() const;
  std::int32_t experience() const;
  bool isPlayingLoadedLevel() const { return isPlayingLoadedLevel_; }
  const std::optional<LevelUpInfo>& pendingLevelUp() const { return store().pendingLevelUp(); }
  bool hasPendingLevelUp() const { return store().pendingLevelUp().has_value(); }
  std::int32_t locateRandomPiece() const { return store().locateRandomPiece(); }
  // None until a LoadLevel found one.
  const std::optional<MergeLevels::MergeLevel>& CurrentMergeLevel() const { return currentMergeLevel_; }

  std::int32_t levelAchieved() const;
  std::int32_t nextLevel() const { return levelAchieved() + 1; }
  std::int32_t experienceTotalForNextLevel() const;
  std::int32_t experienceEarnedSinceLastLevel() const;
  std::int32_t experienceRequiredForNextLevel() const;
  // experienceEarnedSinceLastLevel / experienceRequiredForNextLevel; 0 on a flat curve.
  float progress() const;

  std::int32_t GetHighestExperience() const;
  std::int32_t GetUnlockedLevel() const;
  bool IsLevelAlreadyUnlocked(std::int32_t level) const;

  void SetLocateRandomPiece(std::int32_t count);

  // The score's increase during play, written and flushed at once; raises OnExperienceUpdate and, the
  // first time a level beyond the stored one is reached, OnLevelUpAchieved.
  void AddExperience(std::int32_t amount);
  // Turns the game's experience into the stored level; a gained level becomes (or extends) the pending
  // level-up, raises OnLevelUp and sends "level_up". Without a gain it raises OnExperienceUpdate.
  void RewardExperience();
  // Pays a pending level-up: coins, the sound, the reward screen on that stack when the tuning shows it.
  void RewardCoinsAndPresentPopup(Shell::MenuSystem::IMenuManager& menuManager);
  // Chooses the first table record whose start is above the level; false (nothing changed) when none
  // is. From the levels screen, a level below the one reached starts a replay.
  bool LoadLevel(std::int32_t level, bool loadedFromMenu);

  sys::Event<std::int32_t, std::int32_t>& OnLevelUp() { return onLevelUp_; }
  sys::Event<std::int32_t>& OnLevelUpAchieved() { return onLevelUpAchieved_; }
  sys::Event<std::int32_t>& OnExperienceUpdate() { return onExperienceUpdate_; }

 private:
  LevelStore& store() const;

  std::unique_ptr<LevelStore> levelStore_;
  bool isPlayingLoadedLevel_ = false;
  std::vector<MergeLevels::MergeLevel> mergeLevels_;
  std::optional<MergeLevels::MergeLevel> currentMergeLevel_;
  sys::Event<std::int32_t, std::int32_t> onLevelUp_;
  sys::Event<std::int32_t> onLevelUpAchieved_;
  sys::Event<std::int32_t> onExperienceUpdate_;
};

}  // namespace Plovix::Game

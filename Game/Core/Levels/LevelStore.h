#pragma once
// The player's level, experience, unpaid level-up, replay counters and the board's random-piece
// flag, loaded from the persistence service when built and written back by Persist.

#include <cstdint>
#include <memory>
#include <optional>

#include "Game/Core/Levels/LevelUpInfo.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace Plovix::Game {

class LevelStore {
 public:
  static constexpr const char* LEVEL_KEY = "level_key";
  static constexpr const char* EXPERIENCE_KEY = "experience_key";
  static constexpr const char* PENDING_LEVEL_UP_KEY = "pending_level_up_key";
  static constexpr const char* LOCATE_RANDOM_PIECE_KEY = "locate_random_piece_key";
  static constexpr const char* LOADED_LEVEL_KEY = "loaded_level_key";
  static constexpr const char* LOADED_EXPERIENCE_KEY = "loaded_experience_key";

  // Reads the six keys. An unreadable pending record is logged and dropped.
  explicit LevelStore(std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> db);

  std::int32_t level() const { return level_; }
  std::int32_t experience() const { return experience_; }
  const std::optional<LevelUpInfo>& pendingLevelUp() const { return pendingLevelUp_; }
  std::int32_t locateRandomPiece() const { return locateRandomPiece_; }
  std::int32_t levelLoaded() const { return levelLoaded_; }
  std::int32_t experienceLoaded() const { return experienceLoaded_; }

  // In memory until Persist. Levels are at least 1, experience at least 0.
  void SetLevel(std::int32_t level);
  void SetExperience(std::int32_t experience);
  void SetPendingLevelUp(std::optional<LevelUpInfo> pendingLevelUp);
  void SetLocateRandomPiece(std::int32_t locateRandomPiece);
  void SetLevelLoaded(std::int32_t levelLoaded);
  void SetExperienceLoaded(std::int32_t experienceLoaded);

  // Adds the amount (nothing for a negative one, the sum held within the 32-bit range), writes that
  // key and flushes.
  void AddExperience(std::int32_t amount);
  void AddExperienceLoaded(std::int32_t amount);

  // Writes the six keys (removing the pending record's key when there is none) and flushes.
  void Persist();

 private:
  std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> db_;
  std::int32_t level_;
  std::int32_t experience_;
  std::optional<LevelUpInfo> pendingLevelUp_;
  std::int32_t locateRandomPiece_;
  std::int32_t levelLoaded_;
  std::int32_t experienceLoaded_;
};

}  // namespace Plovix::Game

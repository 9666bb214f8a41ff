/*
 * Keeps the player's counters in memory between one read at construction and the later writes. The
 * setters change memory alone and need a Persist to last, while the two Add methods write their
 * own key and flush at once, so experience earned during play does not wait for the end of the
 * game. The pending level-up travels as JSON text through LevelUpInfo.
 */
#include "Game/Core/Levels/LevelStore.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game {
namespace {

using TovelGames::Framework::Core::Logging::Logger;
using TovelGames::Framework::Services::Persistence::IPersistencyService;

Logger& LevelStoreLog() {
  static Logger& logger = Logger::Factory::Create<LevelStore>();
  return logger;
}

// Experience can grow or stay but not fall: an amount of -5 adds 0, and 2147483000 + 1000 stops at
// 2147483647 instead of wrapping to a negative total.
std::int32_t SaturatedSum(std::int32_t value, std::int32_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + std::max(amount, 0);
  return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

// A record that no longer reads would otherwise stop every start of the game; it is dropped instead.
std::optional<LevelUpInfo> ReadPendingLevelUp(IPersistencyService& db) {
  const auto text = db.GetString(LevelStore::PENDING_LEVEL_UP_KEY, std::nullopt);
  if (!text) return std::nullopt;
  try {
    return LevelUpInfo::FromJson(*text);
  } catch (const sys::FormatException& error) {
    // The unreadable text leaves storage at the next Persist, which removes the key when no record
    // is held.
    LevelStoreLog().Error("Dropping the unreadable pending level-up: {0}", error.Message());
    return std::nullopt;
  }
}

}  // namespace

// Members are initialised in declaration order, so db_ must stay declared first: the reads below
// go through it. The default of -1 for the loaded level lies below the setter's minimum of 1,
// which keeps it apart from a level set through this class.
LevelStore::LevelStore(std::shared_ptr<IPersistencyService> db)
    : db_(std::move(db)),
      level_(db_->GetInt(LEVEL_KEY, 1)),
      experience_(db_->GetInt(EXPERIENCE_KEY, 0)),
      pendingLevelUp_(ReadPendingLevelUp(*db_)),
      locateRandomPiece_(db_->GetInt(LOCATE_RANDOM_PIECE_KEY, 0)),
      levelLoaded_(db_->GetInt(LOADED_LEVEL_KEY, -1)),
      experienceLoaded_(db_->GetInt(LOADED_EXPERIENCE_KEY, 0)) {}

void LevelStore::SetLevel(std::int32_t level) { level_ = std::max(level, 1); }

void LevelStore::SetExperience(std::int32_t experience) { experience_ = std::max(experience, 0); }

void LevelStore::SetPendingLevelUp(std::optional<LevelUpInfo> pendingLevelUp) {
  pendingLevelUp_ = std::move(pendingLevelUp);
}

void LevelStore::SetLocateRandomPiece(std::int32_t locateRandomPiece) { locateRandomPiece_ = locateRandomPiece; }

void LevelStore::SetLevelLoaded(std::int32_t levelLoaded) { levelLoaded_ = std::max(levelLoaded, 1); }

void LevelStore::SetExperienceLoaded(std::int32_t experienceLoaded) {
  experienceLoaded_ = std::max(experienceLoaded, 0);
}

// The level key is not touched, so after a restart the stored experience may be ahead of the
// stored level; LevelManager::levelAchieved makes up the difference by walking the curve.
void LevelStore::AddExperience(std::int32_t amount) {
  experience_ = SaturatedSum(experience_, amount);
  db_->SetInt(EXPERIENCE_KEY, experience_, false);
  db_->PersistData();
}

void LevelStore::AddExperienceLoaded(std::int32_t amount) {
  experienceLoaded_ = SaturatedSum(experienceLoaded_, amount);
  db_->SetInt(LOADED_EXPERIENCE_KEY, experienceLoaded_, false);
  db_->PersistData();
}

void LevelStore::Persist() {
  db_->SetInt(LEVEL_KEY, level_, false);
  db_->SetInt(EXPERIENCE_KEY, experience_, false);
  if (pendingLevelUp_) {
    db_->SetString(PENDING_LEVEL_UP_KEY, pendingLevelUp_->ToJson(), false);
  } else {
    // Without the removal, a record already paid would be read again at the next start and paid a
    // second time.
    db_->Remove(PENDING_LEVEL_UP_KEY);
  }
  db_->SetInt(LOCATE_RANDOM_PIECE_KEY, locateRandomPiece_, false);
  db_->SetInt(LOADED_LEVEL_KEY, levelLoaded_, false);
  db_->SetInt(LOADED_EXPERIENCE_KEY, experienceLoaded_, false);
  db_->PersistData();
}

}  // namespace Plovix::Game

/*
 * Turns experience into levels, announcements and coins over two pairs of counters, a stored one
 * and a replay one, with isPlayingLoadedLevel_ choosing the active pair. Awake must come first,
 * since the counters are reached through store(), which throws until then. AddExperience moves the
 * active pair, RewardExperience folds the higher total into the stored pair and leaves a pending
 * record, and RewardCoinsAndPresentPopup pays and clears that record. LoadLevel decides which pair
 * is active and prepares the replay counters.
 */
#include "Game/Core/Levels/LevelManager.h"

#include <algorithm>
#include <limits>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Levels/LevelCurve.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Finance/IFinance.h"

namespace Plovix::Game {
namespace {

using LevelCurve::GetLevelForExperience;
using LevelCurve::GetTotalExperienceRequiredForLevel;

const Configuration& Tuning() { return Configuration::DefaultConfiguration(); }

std::int32_t Threshold(std::int32_t level) { return GetTotalExperienceRequiredForLevel(level, Tuning()); }

// 0 where a flat tuning leaves no way to the next level, so the stored record stays a number.
float ProgressAt(std::int32_t experience, std::int32_t level) {
  const auto floor = static_cast<float>(Threshold(level));
  const auto span = static_cast<float>(Threshold(level + 1)) - floor;
  // Thresholds of 100 and 300 with 150 experience give 50 / 200 = 0.25.
  return span > 0 ? (static_cast<float>(experience) - floor) / span : 0.0F;
}

}  // namespace

void LevelManager::Awake() {
  levelStore_ = std::make_unique<LevelStore>(Shell::ServiceProvider::GetDB());
  mergeLevels_ = MergeLevels::MergeLevelRoot::Load().MergeLevels;
}

// The replay flag is still false here, so levelAchieved reads the stored pair; LoadLevel then also
// resets replay counters left from an earlier run.
void LevelManager::Start() { LoadLevel(levelAchieved(), false); }

void LevelManager::Destroy() { store().Persist(); }

LevelStore& LevelManager::store() const {
  if (!levelStore_) throw sys::InvalidOperationException("The level manager has not woken yet.");
  return *levelStore_;
}

std::int32_t LevelManager::level() const { return isPlayingLoadedLevel_ ? store().levelLoaded() : store().level(); }

std::int32_t LevelManager::experience() const {
  return isPlayingLoadedLevel_ ? store().experienceLoaded() : store().experience();
}

// The stored level stays put during play while the experience grows, so this walks up from it; in
// a replay it walks up from the replayed level.
std::int32_t LevelManager::levelAchieved() const { return GetLevelForExperience(experience(), level(), Tuning()); }

std::int32_t LevelManager::experienceTotalForNextLevel() const { return Threshold(levelAchieved() + 1); }

std::int32_t LevelManager::experienceEarnedSinceLastLevel() const { return experience() - Threshold(levelAchieved()); }

std::int32_t LevelManager::experienceRequiredForNextLevel() const {
  const auto achieved = levelAchieved();
  return Threshold(achieved + 1) - Threshold(achieved);
}

float LevelManager::progress() const { return ProgressAt(experience(), levelAchieved()); }

std::int32_t LevelManager::GetHighestExperience() const {
  // A replay that ends below the stored total loses this comparison, so it cannot lower the
  // player's progress.
  return std::max(store().experience(), store().experienceLoaded());
}

std::int32_t LevelManager::GetUnlockedLevel() const {
  // levelLoaded is -1 while no level has been loaded; taking the larger value starts the walk at
  // the stored level then.
  return GetLevelForExperience(GetHighestExperience(), std::max(store().level(), store().levelLoaded()), Tuning());
}

bool LevelManager::IsLevelAlreadyUnlocked(std::int32_t level) const {
  return GetHighestExperience() >= Threshold(level);
}

void LevelManager::SetLocateRandomPiece(std::int32_t count) { store().SetLocateRandomPiece(count); }

void LevelManager::AddExperience(std::int32_t amount) {
  // Taken before the sum changes, because levelAchieved reads the active experience.
  const auto before = levelAchieved();
  if (isPlayingLoadedLevel_) {
    store().AddExperienceLoaded(amount);
  } else {
    store().AddExperience(amount);
  }
  onExperienceUpdate_.Raise(experience());
  const auto now = levelAchieved();
  // With stored level 5 and a replay from level 2, reaching 3 stays silent because 5 < 3 fails,
  // while reaching 6 is announced. A single amount that crosses two levels raises one event, for
  // the higher level.
  if (store().level() < now && before < now) onLevelUpAchieved_.Raise(now);
}

void LevelManager::RewardExperience() {
  auto& levels = store();
  const auto reached = GetHighestExperience();
  levels.SetExperience(reached);
  const auto unlocked = GetUnlockedLevel();
  // Only a gain is a level-up: stored values out of step (experience below the stored level's
  // threshold) must not turn into a negative coin reward.
  if (unlocked <= levels.level()) {
    onExperienceUpdate_.Raise(reached);
  } else {
    // An unpaid record keeps its starting level: with 3 to 4 still pending, reaching 6 makes it 3
    // to 6, so three levels are paid together.
    const auto previous = levels.pendingLevelUp() ? levels.pendingLevelUp()->previousLevel : levels.level();
    // The record and the new level are set before the event, because a handler may pay while it
    // runs: GameOverMenu without a level widget calls RewardCoinsAndPresentPopup straight away.
    // The Persist at the end then stores whatever the handler left.
    levels.SetPendingLevelUp(LevelUpInfo{previous, unlocked, reached, ProgressAt(reached, unlocked)});
    levels.SetLevel(unlocked);
    onLevelUp_.Raise(previous, unlocked);
    TovelGames::Framework::Services::Analytics::AnalyticsStringMap data;
    data.Set("level_id", std::to_string(unlocked));
    Shell::ServiceProvider::GetAnalytics()->TrackEvent("level_up", data);
  }
  levels.Persist();
}

void LevelManager::RewardCoinsAndPresentPopup(Shell::MenuSystem::IMenuManager& menuManager) {
  auto& levels = store();
  if (!levels.pendingLevelUp()) return;
  // A copy, since the record in the store is cleared below.
  const auto pending = *levels.pendingLevelUp();
  const std::int64_t levelsGained = static_cast<std::int64_t>(pending.newLevel) - pending.previousLevel;
  // From level 3 to 6 with a levelCoinReward of 50 this is 150. The product is formed in 64 bits
  // and then held between 0 and the 32-bit maximum.
  const auto coins = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(levelsGained * Tuning().levelCoinReward, 0, std::numeric_limits<std::int32_t>::max()));
  Shell::ServiceProvider::GetFinance()->Reward(TovelGames::Framework::Services::Finance::Reason::LEVEL_UP, coins);
  Shell::ServiceProvider::GetAudio()->PlayEffect("LEVEL_UP");
  if (Tuning().showLevelPopup) {
    using namespace Shell::MenuSystem;
    // The coins are already paid at this point, so a menu of another type, or none, costs the
    // player just the display.
    if (const auto reward = menuManager.PresentMenu(MenuType::Reward).As<RewardMenu>()) {
      const auto text = Shell::ServiceProvider::GetLocalization()->GetString(Shell::LocalizationKeys::LEVEL_UP, "");
      if (Shell::ITextElement* info = reward->infoText.Get()) info->SetText(sys::Format(text.value_or(""), pending.newLevel));
      if (Shell::ITextElement* price = reward->priceText.Get()) price->SetText(std::to_string(coins));
    }
  }
  // With the record gone, a second call returns at the check above and pays nothing.
  levels.SetPendingLevelUp(std::nullopt);
  levels.Persist();
}

bool LevelManager::LoadLevel(std::int32_t level, bool loadedFromMenu) {
  // The first match is the nearest start when the table is in ascending order. With starts 5, 10
  // and 20, level 4 picks 5 and level 5 picks 10, because the comparison is strict.
  const auto record = std::find_if(mergeLevels_.begin(), mergeLevels_.end(),
                                   [level](const MergeLevels::MergeLevel& entry) { return entry.Start > level; });
  if (record == mergeLevels_.end()) return false;
  currentMergeLevel_ = *record;
  auto& levels = store();
  // Read from the stored pair directly: levelAchieved would use the replay's counters if a replay
  // were still active.
  const auto achieved = GetLevelForExperience(levels.experience(), levels.level(), Tuning());
  isPlayingLoadedLevel_ = loadedFromMenu && level < achieved;
  if (isPlayingLoadedLevel_) {
    levels.SetLevelLoaded(level);
    // Starting exactly on the threshold makes the level count as reached, with the replay's gains
    // added on top.
    levels.SetExperienceLoaded(Threshold(level));
  } else {
    // These low values drop out of the maxima in GetHighestExperience and GetUnlockedLevel, so an
    // earlier replay no longer affects them.
    levels.SetLevelLoaded(1);
    levels.SetExperienceLoaded(0);
  }
  levels.Persist();
  return true;
}

}  // namespace Plovix::Game

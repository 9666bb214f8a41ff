/*
 * Answers setting lookups from a map in memory that starts with five defaults. Both getters go
 * through ValueOf(), so they fail alike on an unknown key, and the dictionary file written at
 * building plays no part in a lookup.
 */
#include "Source/Framework/Services/GameConfig/GameConfigProvider.h"

#include <algorithm>

#include "Base/Exception.h"
#include "Source/Framework/Core/Callbacks/CallbackList.h"

namespace TovelGames::Framework::Services::GameConfig {

GameConfigProvider::GameConfigProvider()
    : defaults_{{"StartingCoin", 0},
                {"ReplacePieceBoosterPrice", 50},
                {"Social", 0},
                {"VideoCPM", 15},
                {"IntersCPM", 3}},
      persist_("gameConfig", "", "") {
  persist_.Write();
}

std::int32_t GameConfigProvider::GetInt(const std::string& key) { return ValueOf(key); }

std::string GameConfigProvider::GetString(const std::string& key) { return std::to_string(ValueOf(key)); }

// Replaces or adds the value without writing the file, so a change ends with this object.
void GameConfigProvider::SetConfig(const std::string& key, std::int32_t value) {
  defaults_.insert_or_assign(key, value);
}

void GameConfigProvider::AddReadyListener(const ReadyListener& callback) {
  Core::AddUnlisted(readyListeners_, callback);
}

// Since adding refuses a listener already listed, erasing the first match removes it completely.
void GameConfigProvider::RemoveReadyListener(const ReadyListener& callback) {
  const auto found = std::find(readyListeners_.begin(), readyListeners_.end(), callback);
  if (found != readyListeners_.end()) readyListeners_.erase(found);
}

std::int32_t GameConfigProvider::ValueOf(const std::string& key) const {
  const auto found = defaults_.find(key);
  if (found == defaults_.end()) throw sys::KeyNotFoundException("Config Key " + key + " not set");
  return found->second;
}

}  // namespace TovelGames::Framework::Services::GameConfig

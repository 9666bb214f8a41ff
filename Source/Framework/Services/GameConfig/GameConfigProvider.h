#pragma once
// The game's integer settings, served from five defaults that the game may change in memory. The
// dictionary file "gameConfig" is opened and written back when the provider is built.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Source/Framework/Core/Dictionary/DictionaryFile.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"

namespace TovelGames::Framework::Services::GameConfig {

class GameConfigProvider final : public Core::AbstractService, public IGameConfig {
 public:
  // Needs the engine's persistent-data folder: writes the dictionary file at once.
  GameConfigProvider();

  std::int32_t GetInt(const std::string& key) override;
  std::string GetString(const std::string& key) override;
  void SetConfig(const std::string& key, std::int32_t value) override;
  bool IsReady() override { return isReady_; }
  void AddReadyListener(const ReadyListener& callback) override;
  void RemoveReadyListener(const ReadyListener& callback) override;

 private:
  std::int32_t ValueOf(const std::string& key) const;

  std::map<std::string, std::int32_t, std::less<>> defaults_;
  std::vector<ReadyListener> readyListeners_;
  bool isReady_ = true;
  Core::Dictionary::DictionaryFile persist_;
};

}  // namespace TovelGames::Framework::Services::GameConfig

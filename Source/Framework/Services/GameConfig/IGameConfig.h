#pragma once
// The game's integer settings by key.

#include <cstdint>
#include <string>

#include "Source/Framework/Core/Callbacks/SharedCallback.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::GameConfig {

// Listeners are told apart by identity (copies of one callback are the same listener).
using ReadyListener = Core::SharedCallback<void()>;

class IGameConfig : public virtual Core::IService {
 public:
  // The key's value; throws sys::KeyNotFoundException "Config Key <key> not set" for an unknown key.
  virtual std::int32_t GetInt(const std::string& key) = 0;
  // The key's value as decimal text; throws as GetInt for an unknown key.
  virtual std::string GetString(const std::string& key) = 0;
  // Adds or replaces the key's value, in memory only.
  virtual void SetConfig(const std::string& key, std::int32_t value) = 0;
  virtual bool IsReady() = 0;
  // A listener already listed is not added again; adding does not call it.
  virtual void AddReadyListener(const ReadyListener& callback) = 0;
  // A listener not listed is ignored.
  virtual void RemoveReadyListener(const ReadyListener& callback) = 0;
};

}  // namespace TovelGames::Framework::Services::GameConfig

#pragma once
// The game's side of the start-up: builds the framework's start-up record with the game's app id,
// callbacks and context initialisers, starts the framework, and once its core tiers have loaded, loads
// the game-level services and hands control back to the first scene. Main thread only, once per process.

#include <functional>
#include <memory>

#include "Source/Framework/Core/Services/IService.h"

namespace Plovix::Shell {

class Config {
 public:
  static constexpr const char* APPLICATION_ID = "plovixa";

  Config() = delete;

  // Starts the framework; `callback` runs once the game-level services are loaded.
  static void Initialize(std::function<void()> callback);
  // Loads the game-level services when the framework's start-up has completed.
  static void InitTVAppCallback();

  static std::shared_ptr<TovelGames::Framework::Core::IService> ConstructLocalization();
  static std::shared_ptr<TovelGames::Framework::Core::IService> ConstructStore();
  static std::shared_ptr<TovelGames::Framework::Core::IService> ConstructGameService();
  static std::shared_ptr<TovelGames::Framework::Core::IService> ConstructAchievement();

  // Applies the ads-enabled setting to the advertising service.
  static void SetAdStatus();
  // Wipes the game's own data after the player confirmed the deletion of their data.
  static void DeleteDataFromDevice();
};

}  // namespace Plovix::Shell

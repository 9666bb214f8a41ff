#pragma once
// The first scene's start-up component: starts the framework through Config and, once the game-level
// services are loaded, opens the main menu.

#include "Engine/Scene/Component.h"
#include "Game/Core/Configuration/Configuration.h"

namespace Plovix::Shell {

class Initial final : public stavo::Component {
 public:
  // With offlineGameMode, the default game configuration plays offlineMode.
  Initial(bool offlineGameMode, Game::Configuration::Mode offlineMode)
      : OfflineGameMode(offlineGameMode), OfflineMode(offlineMode) {}

  const bool OfflineGameMode;
  const Game::Configuration::Mode OfflineMode;

 protected:
  void Awake() override;
};

}  // namespace Plovix::Shell

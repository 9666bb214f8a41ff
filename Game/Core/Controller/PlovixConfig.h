#pragma once
// Wires the menu scene's and the game scene's providers into the scene registry and takes them out
// again. It belongs to the game shell's start-up, but the providers it makes are the game core's, so it
// lives with the game controller. Main thread only.

#include <memory>

#include "Game/Shell/Store/IStoreManager.h"

namespace Plovix::Shell {

class PlovixConfig {
 public:
  PlovixConfig() = delete;

  // Unless the registry has started: binds a new store manager and starts the registry.
  static void InitializeMenu();
  // Unbinds the store manager and marks the registry not started; the menu's other managers stay.
  static void DestroyMenu();

  // Unless the registry has started: binds a new block animation manager, score keeper and bus, then
  // the given store manager (none when the store is not part of the build), and starts the registry.
  static void InitializeGame(std::shared_ptr<IStoreManager> storeManager);
  // Unbinds those of them that are bound and marks the registry not started.
  static void DestroyGame();
};

}  // namespace Plovix::Shell

/*
 * Copies the default configuration's mode into ConfigGameType, then strips the scene for Vanilla.
 */
#include "Game/Core/Controller/InitializeGameModeEditor.h"

#include "Engine/Host/Engine.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/ConfigGameType.h"

namespace Plovix::Game {

void InitializeGameModeEditor::Awake() {
  const Configuration::Mode mode = Configuration::DefaultConfiguration().gameMode;
  ConfigGameType::SetGameType(mode);
  if (mode != Configuration::Mode::Vanilla) return;
  // Runs while the listed objects still exist; calling an empty std::function would throw.
  if (stavoEvent) stavoEvent();
  for (const auto& object : DestroyIfVanilla) stavo::Engine::Current().Destroy(object);
}

}  // namespace Plovix::Game

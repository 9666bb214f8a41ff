#pragma once
// The scene's record of one game mode: its board (whose tray is the board's tray), its piece generator
// asset, its booster controls and the scene objects the mode switches.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/IButton.h"

namespace Plovix::Game {

// The booster's controls of a mode; each operation does nothing when its control is missing.
struct SelectedBooster {
  stavo::Ref<stavo::SceneObject> BoosterInHierarchy;
  stavo::Ref<Shell::ITextElement> BoosterText;
  stavo::Ref<Shell::IButton> BoosterButton;
  stavo::Ref<stavo::SceneObject> BoosterQuestionMark;

  void ActivateBoosterInScene() const;
  void HideBoosterInScene() const;
  void SetBoosterPrice(std::string text) const;
  void SetBoosterButtonStatus(bool interactable) const;
  void SetBoosterQuestionMarkStatus(bool shown) const;
};

struct ChoosedGameType {
  Configuration::Mode Mode = Configuration::Mode::Normal;
  stavo::Ref<Board> GameBoard;
  // The mode's generator as loaded from its asset; a game plays on a clone of it.
  std::shared_ptr<PieceGenerator> pieceGenerator;
  SelectedBooster Booster;
  std::vector<stavo::Ref<stavo::SceneObject>> ActivateObjects;
  std::vector<stavo::Ref<stavo::SceneObject>> DeactivateObjects;
  std::vector<stavo::Ref<stavo::SceneObject>> DestroyObjects;
  // Run when the booster must be switched off; may be empty.
  std::function<void()> DisableBoostrerEvent;
};

}  // namespace Plovix::Game

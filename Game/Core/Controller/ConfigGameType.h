#pragma once
// Chooses the scene's record for the selected game mode, switches the mode's scene objects, starts the
// mode's board once the scene's components start, and makes the mode's replace-piece booster action.
// The selected mode is process-wide: the main menu or the start-up scene sets it before the game scene
// loads. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Actions/PieceReplacement/ChangePieceAction.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/ChoosedGameType.h"
#include "Game/Core/Tutorial/MultiPieceTutorial.h"
#include "Game/Core/Tutorial/TutorialEngine.h"

namespace Plovix::Game {

class TrashCan;

class ConfigGameType final : public stavo::Component {
 public:
  // `multiPieceTutorial` is the scene's three-piece tutorial; it may be missing in a scene without
  // that mode.
  explicit ConfigGameType(std::vector<ChoosedGameType> gameTypes, stavo::Ref<MultiPieceTutorial> multiPieceTutorial = {})
      : GameTypes(std::move(gameTypes)), multiPieceTutorial(std::move(multiPieceTutorial)) {}

  static Configuration::Mode SelectedMode();
  static void SetGameType(Configuration::Mode mode);
  static bool IsMode(Configuration::Mode mode);

  // Takes the last record of the selected mode and switches its objects. Throws
  // sys::InvalidOperationException when the scene has no record for the mode.
  void InitializeGameType();
  const ChoosedGameType& ConfiguredGame() const;
  Board& ConfiguredBoard() const;
  const std::shared_ptr<PieceGenerator>& ConfiguredPieceGen() const;

  // The persisted flag of the mode's initial tutorial (both tutorials share it).
  bool IsTutorialFinished() const;
  // Whether the mode has a replace-piece booster at all (Vanilla has none).
  bool HasBoosterAction() const;
  // A new replacement action for the mode's board; none in Vanilla.
  std::shared_ptr<ChangePieceAction> GetBoosterAction(Board& board, stavo::Ref<TrashCan> trashCan,
                                                      std::vector<BlockType> allBlockTypes,
                                                      BlockType maxUnlockedBlockType) const;

  void ActivateBoosterInScene() const { ConfiguredGame().Booster.ActivateBoosterInScene(); }
  void HideBoosterInScene() const { ConfiguredGame().Booster.HideBoosterInScene(); }
  void SetBoosterPrice(std::string text) const { ConfiguredGame().Booster.SetBoosterPrice(std::move(text)); }
  void SetBoosterButtonStatus(bool interactable) const {
    ConfiguredGame().Booster.SetBoosterButtonStatus(interactable);
  }
  void SetBoosterQuestionMarkStatus(bool shown) const { ConfiguredGame().Booster.SetBoosterQuestionMarkStatus(shown); }
  // Runs the record's switch-off callback.
  void DisableBooster() const;
  // The scene is being left before its components started: the board is not started, so that it
  // spends nothing (such as a picked level's random blocks) on a game that is never played.
  void CancelBoardStart() { isBoardStartCancelled_ = true; }

  const std::vector<ChoosedGameType> GameTypes;
  const stavo::Ref<MultiPieceTutorial> multiPieceTutorial;
  // The tutorial of the other modes, made by the game controller.
  std::unique_ptr<TutorialEngine> tutEngine;

 protected:
  // Starts the chosen board, after every component of the scene was created (and a saved game restored).
  void Start() override;

 private:
  std::unique_ptr<ChoosedGameType> configuredGame_;
  bool isBoardStartCancelled_ = false;
};

}  // namespace Plovix::Game

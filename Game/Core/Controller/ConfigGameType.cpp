/*
 * Keeps the selected game mode for the whole process and turns it into one scene's setup.
 * InitializeGameType copies the matching record, and the accessors, the booster forwards and the
 * board start then work on that copy. The mode must therefore be selected before
 * InitializeGameType runs; a later change affects IsMode and GetBoosterAction but not the record
 * already copied.
 */
#include "Game/Core/Controller/ConfigGameType.h"

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Game/Core/Actions/PieceReplacement/ChangeMultiPieceAction.h"
#include "Game/Core/Actions/PieceReplacement/ChangeRegularPieceAction.h"

namespace Plovix::Game {
namespace {

// Lives outside any component, so the choice survives scene loads; ThreePiece applies until
// SetGameType is called.
Configuration::Mode gSelectedMode = Configuration::Mode::ThreePiece;

}  // namespace

Configuration::Mode ConfigGameType::SelectedMode() { return gSelectedMode; }

void ConfigGameType::SetGameType(Configuration::Mode mode) { gSelectedMode = mode; }

bool ConfigGameType::IsMode(Configuration::Mode mode) { return gSelectedMode == mode; }

void ConfigGameType::InitializeGameType() {
  const ChoosedGameType* chosen = nullptr;
  for (const ChoosedGameType& record : GameTypes) {
    // There is no break, so with two records for the same mode the later one wins.
    if (record.Mode == gSelectedMode) chosen = &record;
  }
  if (!chosen) {
    throw sys::InvalidOperationException("The scene has no record for the game mode " +
                                         std::to_string(static_cast<int>(gSelectedMode)));
  }
  // Objects are switched only after a record was found, so the throw above leaves the scene
  // untouched.
  configuredGame_ = std::make_unique<ChoosedGameType>(*chosen);
  for (const auto& object : configuredGame_->ActivateObjects) {
    if (stavo::SceneObject* alive = object.Get()) alive->SetActive(true);
  }
  for (const auto& object : configuredGame_->DeactivateObjects) {
    if (stavo::SceneObject* alive = object.Get()) alive->SetActive(false);
  }
  for (const auto& object : configuredGame_->DestroyObjects) stavo::Engine::Current().Destroy(object);
}

const ChoosedGameType& ConfigGameType::ConfiguredGame() const {
  // ConfiguredBoard, ConfiguredPieceGen and DisableBooster come through here, so they too throw
  // until InitializeGameType has succeeded.
  if (!configuredGame_) throw sys::InvalidOperationException("No game mode has been configured yet");
  return *configuredGame_;
}

Board& ConfigGameType::ConfiguredBoard() const { return *ConfiguredGame().GameBoard; }

const std::shared_ptr<PieceGenerator>& ConfigGameType::ConfiguredPieceGen() const {
  return ConfiguredGame().pieceGenerator;
}

bool ConfigGameType::IsTutorialFinished() const {
  return IsMode(Configuration::Mode::ThreePiece) ? MultiPieceTutorial::isInitialTutorialFinished()
                                                 : TutorialEngine::isInitialTutorialFinished();
}

bool ConfigGameType::HasBoosterAction() const { return !IsMode(Configuration::Mode::Vanilla); }

std::shared_ptr<ChangePieceAction> ConfigGameType::GetBoosterAction(Board& board, stavo::Ref<TrashCan> trashCan,
                                                                    std::vector<BlockType> allBlockTypes,
                                                                    BlockType maxUnlockedBlockType) const {
  switch (gSelectedMode) {
    case Configuration::Mode::ThreePiece:
      return std::make_shared<ChangeMultiPieceAction>(board, std::move(trashCan), std::move(allBlockTypes),
                                                      maxUnlockedBlockType);
    case Configuration::Mode::NextPiece:
      return std::make_shared<ChangePieceAction>(board, std::move(trashCan), std::move(allBlockTypes),
                                                 maxUnlockedBlockType);
    case Configuration::Mode::Normal:
      return std::make_shared<ChangeRegularPieceAction>(board, std::move(trashCan), std::move(allBlockTypes),
                                                        maxUnlockedBlockType);
    case Configuration::Mode::Vanilla:
      break;
  }
  // Vanilla leaves the switch here, as does a value outside the enumeration, so callers should ask
  // HasBoosterAction first.
  return nullptr;
}

void ConfigGameType::DisableBooster() const {
  if (const auto& event = ConfiguredGame().DisableBoostrerEvent) event();
}

void ConfigGameType::Start() {
  // Testing the pointer first keeps a scene that never got its record from throwing here.
  if (configuredGame_ && !isBoardStartCancelled_) ConfiguredBoard().StartBoard();
}

}  // namespace Plovix::Game

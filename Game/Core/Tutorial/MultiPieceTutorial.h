#pragma once
// The initial tutorial of the ThreePiece mode: fills the three-piece tray with scripted pieces and
// walks through scripted steps (turn a piece, or place it on given cells), opening only the step's
// cells and showing the gesture with the finger. After the last step it publishes TUTORIAL_END
// (origin stavo::Ref<MultiPieceTutorial>) and stores the flag it shares with the single-piece tutorial.
//
// A component of the ThreePiece scene; the game controller initialises it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/IPiece.h"
#include "Game/Core/Pieces/PieceType.h"
#include "Game/Core/Tutorial/Finger.h"
#include "Game/Core/Utils/IntVector2.h"
#include "Game/Shell/UI/IUIMask.h"

namespace Plovix::Game {

class Board;
class MultiPieceTray;

class MultiPieceTutorial final : public stavo::Component, public MessageBus::Subscriber {
 public:
  // The kinds and the type of one scripted piece.
  struct tutorialPieces {
    std::vector<BlockType> blockTypes;
    PieceType pieceTypes = PieceType::SINGLE;
  };
  struct TutSteps {
    bool isRotating = false;
    // Where the finger's drag ends.
    stavo::Vector3 PositionPlace;
    // The target cells of a placement step.
    std::vector<IntVector2> GridPosition;
  };
  // The scene's values.
  struct Settings {
    stavo::Ref<stavo::SceneObject> gameMenu;
    stavo::Ref<MultiPieceTray> multiPieceTray;
    stavo::Ref<Shell::IUIMask> maskComponent;
    std::vector<tutorialPieces> tutPieces;
    std::vector<TutSteps> Steps;
  };

  explicit MultiPieceTutorial(Settings settings) : settings_(std::move(settings)) {}
  ~MultiPieceTutorial() override;

  static bool isInitialTutorialFinished();

  // Starts the tutorial unless it was finished before; `board` is the scene's and outlives this.
  void Init(std::shared_ptr<MessageBus> bus, Board& board);
  // The next step (for scene controls).
  void ProceedToNextStep();

  // PIECE_PLACE and PIECE_ROTATE move to the next step; after MERGE_CHAIN_END the step's cells are
  // opened again, as the merges may have freed others.
  void OnEvent(const MessageBus::Event& event) override;

  std::int32_t step() const { return step_; }
  stavo::Ref<Finger> finger() const { return finger_; }

 protected:
  void OnDestroy() override;

 private:
  void CreateTutorialPieces();
  void PresentStep(std::int32_t index);
  // Only the step's target cells (none for a turn) take a drop.
  void OpenStepCells(std::int32_t index) const;
  stavo::Ref<IPiece> PieceOfStep(std::int32_t index) const;
  void CompleteTutorial();
  void Unsubscribe();

  Settings settings_;
  std::shared_ptr<MessageBus> bus_;
  Board* board_ = nullptr;
  stavo::Ref<Finger> finger_;
  std::int32_t step_ = 0;
  bool subscribed_ = false;
};

}  // namespace Plovix::Game

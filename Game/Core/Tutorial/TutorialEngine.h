#pragma once
// The initial tutorial of the single-piece modes (Normal, NextPiece, Vanilla). It gives the tray a
// generator of scripted pieces and, for each of them, enables only the piece's target cells, cuts
// them and the tray out of the mask and lets the finger show the gesture. After the last scripted
// piece is placed it publishes TUTORIAL_END (origin std::reference_wrapper<const TutorialEngine>)
// and stores the shared flag. Once that flag is stored it
// does nothing in later games.
//
// A plain object of the game controller, created while the scene is wired and before the board
// spawns its first piece; it must outlive neither the bus nor the board. Main thread only.

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/IPiece.h"
#include "Game/Core/Tutorial/Finger.h"
#include "Game/Core/Tutorial/TutorialPieceGenerator.h"
#include "Game/Shell/UI/IUIMask.h"

namespace Plovix::Game {

class Board;

class TutorialEngine final : public MessageBus::Subscriber {
 public:
  struct Settings {
    // The mode's board; its tray takes the tutorial's generator.
    Board& board;
    std::shared_ptr<MessageBus> bus;
    std::shared_ptr<IBlockGenerator> blockGenerator;
    stavo::Ref<Shell::IUIMask> mask;
    // The head-up display's object; the finger's texts go on its parent.
    stavo::Ref<stavo::SceneObject> gameMenu;
  };

  explicit TutorialEngine(Settings settings);
  ~TutorialEngine() override;
  TutorialEngine(const TutorialEngine&) = delete;
  TutorialEngine& operator=(const TutorialEngine&) = delete;

  static bool isInitialTutorialFinished();
  static bool isExplosionTutorialFinished();

  void OnEvent(const MessageBus::Event& event) override;

  // None once the tutorial was finished before this game.
  const std::shared_ptr<TutorialPieceGenerator>& tutorialGenerator() const { return generator_; }
  stavo::Ref<Finger> finger() const { return finger_; }
  stavo::Vector3 averageEnabledGridBlockPosition() const { return averageEnabledGridBlockPosition_; }

 private:
  void OnPieceSpawn(const stavo::Ref<IPiece>& piece);
  void OnPieceRotate(const stavo::Ref<IPiece>& piece);
  void OnPiecePlace();
  void CompleteTutorial();
  void SubscribeToSteps();
  void UnsubscribeFromSteps();
  stavo::Vector3 DragTarget() const;

  Settings settings_;
  std::shared_ptr<TutorialPieceGenerator> generator_;
  stavo::Ref<Finger> finger_;
  stavo::Vector3 averageEnabledGridBlockPosition_;
  bool placeSubscribed_ = false;
  bool stepsSubscribed_ = false;
};

}  // namespace Plovix::Game

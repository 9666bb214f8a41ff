#pragma once
// The tray under the board holding the pieces the player can drag. It asks the piece generator for
// new pieces, hooks itself to their drags to show or hide the rotation hint, and announces every new
// piece with PIECE_SPAWN. This base tray plays one selectable piece with a preview of the next one;
// which piece is selectable and which is the preview is the spawn controller's strategy.

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Generation/IPieceGenerator.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/IPiece.h"
#include "Game/Core/Pieces/PieceType.h"
#include "Game/Shell/Widgets/AnchorTransformToUI.h"

namespace Plovix::Game {

class SpawnPieceController;

// The parts of a tray in the scene; each may be missing.
struct PieceTraySettings {
  // The rotation hint: a circle under the piece, and its animator with the flag "Rotate".
  stavo::Ref<stavo::SpriteRenderer> rotateCircleSpriteRenderer;
  stavo::Ref<stavo::Animator> rotateCircleAnimator;
  // The UI slot the preview piece is shown on, and its scale per unit of the slot's width.
  stavo::Ref<stavo::SceneObject> previewAnchor;
  float previewScale = Shell::AnchorTransformToUI::DefaultScaleFactor;
};

class PieceTray : public stavo::Component, public MessageBus::Subscriber {
 public:
  using Settings = PieceTraySettings;

  static constexpr const char* RotateFlag = "Rotate";
  static constexpr const char* PieceKey = "piece";

  // Starts with the normal spawn controller; the game controller may give it another.
  explicit PieceTray(Settings settings = {});
  ~PieceTray() override;

  // TUTORIAL_END: the next selectable piece is a single TWO.
  void OnEvent(const MessageBus::Event& event) override;
  // Once per game; the generator is shared with the game controller (the tutorial swaps in its own).
  virtual void Init(std::shared_ptr<IPieceGenerator> pieceGenerator, std::shared_ptr<MessageBus> bus);
  // A new piece from the generator (from the pool when a type is given), a child of the tray at local
  // zero, hooked to the rotation hint and announced with PIECE_SPAWN. None when the generator gives none.
  virtual stavo::Ref<IPiece> SpawnPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType);
  stavo::Ref<IPiece> SpawnRandomPiece() { return SpawnPiece(std::nullopt, std::nullopt); }
  // No selectable piece.
  virtual bool IsTrayEmpty() const;
  // The hint shows while the piece in the tray can turn and has more than one block.
  virtual void HandleOnDragEnd(IPiece& sender);
  virtual void HandleOnDragStart(IPiece& sender);

  void SetPieceGenerator(std::shared_ptr<IPieceGenerator> pieceGenerator);
  const std::shared_ptr<IPieceGenerator>& pieceGenerator() const { return pieceGenerator_; }
  void SetSpawnPieceController(std::unique_ptr<SpawnPieceController> controller);
  SpawnPieceController& spawnPieceController() const { return *spawnPieceController_; }

  // Forwarded to the spawn controller.
  void CreateSelectablePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType);
  void CreateNextPreviewPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType);
  void EraseSelectable();
  void SwitchPreviewToSelectable();
  void PresentSelectableToPlayer();

  const stavo::Ref<stavo::SceneObject>& PreviewAnchor() const { return settings_.previewAnchor; }
  float PreviewScale() const { return settings_.previewScale; }
  stavo::Ref<IPiece> CurrentPiece() const;
  // Fills only an empty place.
  void SetCurrentPiece(stavo::Ref<IPiece> piece);
  stavo::Ref<IPiece> PreviewPiece() const;
  // The last piece this tray spawned (a saved piece is turned through it after it is re-created).
  stavo::Ref<IPiece> LastCreatedPiece() const { return lastActivePiece_; }

  // The hint as on drag end, for the current piece.
  void CheckForRotationPiece();
  void SetActiveStatusOfRotationCircle(bool on);

 protected:
  const Settings& settings() const { return settings_; }
  MessageBus& messageBus() const { return *messageBus_; }
  const std::shared_ptr<MessageBus>& sharedMessageBus() const { return messageBus_; }
  // The generator's piece: `Generate(pool, type, false)` with a type, a random one without.
  stavo::Ref<IPiece> GeneratePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType,
                                   bool ignoreWeights = false) const;
  // Makes the piece a child of `parent` at local zero.
  static void PutInto(IPiece& piece, stavo::SceneObject& parent);
  // Routes the piece's drag start and end to HandleOnDragStart and HandleOnDragEnd while the tray lives.
  void ConnectDragEvents(IPiece& piece);
  void PublishPieceSpawn(const stavo::Ref<IPiece>& piece);
  void RememberLastCreated(stavo::Ref<IPiece> piece) { lastActivePiece_ = std::move(piece); }
  void OnDestroy() override;

 private:
  Settings settings_;
  std::shared_ptr<IPieceGenerator> pieceGenerator_;
  std::shared_ptr<MessageBus> messageBus_;
  std::unique_ptr<SpawnPieceController> spawnPieceController_;
  stavo::Ref<IPiece> lastActivePiece_;
  bool subscribed_ = false;
};

}  // namespace Plovix::Game

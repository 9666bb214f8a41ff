#pragma once
// The strategy of a PieceTray for its selectable piece and the preview of the next one.

#include <optional>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Pieces/IPiece.h"
#include "Game/Core/Pieces/PieceType.h"
#include "Game/Core/Trays/PieceTray.h"

namespace Plovix::Game {

// A piece asked for ahead of the next draw; set when both parts are present.
struct NextPieceToGenerate {
  BlockTypePool blockTypes;
  std::optional<PieceType> pieceType;

  bool IsSet() const { return blockTypes.has_value() && pieceType.has_value(); }
};

class SpawnPieceController {
 public:
  static constexpr float PresentSeconds = 0.4f;

  virtual ~SpawnPieceController() = default;

  // Fills only an empty place.
  virtual void SetPreviewPiece(stavo::Ref<IPiece> piece);
  virtual stavo::Ref<IPiece> PreviewPiece() const { return previewPiece_; }
  // The tray owns the controller and outlives it.
  virtual void SetPieceTrayController(PieceTray& tray) { pieceTrayInstance_ = &tray; }
  // When none is held: the next piece asked for, else one from the pool and type.
  virtual void CreateSelectablePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType);
  // When none is held: a preview shown at the tray's preview anchor that cannot be dragged.
  virtual void CreateNexPreviewPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType);
  virtual void EraseSelectable();
  // The preview becomes the selectable piece, which it replaces.
  virtual void SwitchPreviewToSelectable();
  // Moves the selectable piece from the preview place into the tray, then lets it be touched.
  virtual void PresentSelectableToPlayer();

  stavo::Ref<IPiece> CurrentPiece() const { return currentSelectablePiece_; }
  // Fills only an empty place.
  void SetCurrentPiece(stavo::Ref<IPiece> piece);
  const NextPieceToGenerate& nextPieceToGenerate() const { return nextPieceToGenerate_; }
  void SetNextPieceToGenerate(NextPieceToGenerate next) { nextPieceToGenerate_ = std::move(next); }

 protected:
  PieceTray& tray() const { return *pieceTrayInstance_; }

 private:
  NextPieceToGenerate nextPieceToGenerate_;
  stavo::Ref<IPiece> currentSelectablePiece_;
  stavo::Ref<IPiece> previewPiece_;
  PieceTray* pieceTrayInstance_ = nullptr;
};

// Until the player has finished a game and the tutorial: every request for a preview makes the piece
// played at once, so there is never a second piece on screen.
class TutorialSpawnPieceController final : public SpawnPieceController {
 public:
  stavo::Ref<IPiece> PreviewPiece() const override { return CurrentPiece(); }
  void CreateSelectablePiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) override;
  void CreateNexPreviewPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) override;
  void SwitchPreviewToSelectable() override {}
  void PresentSelectableToPlayer() override;
};

}  // namespace Plovix::Game

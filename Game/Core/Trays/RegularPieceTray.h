#pragma once
// The tray of the regular board: one piece at a time, no preview.

#include <optional>
#include <vector>

#include "Game/Core/Trays/PieceTray.h"

namespace Plovix::Game {

class RegularPieceTray final : public PieceTray {
 public:
  using PieceTray::PieceTray;

  void Init(std::shared_ptr<IPieceGenerator> pieceGenerator, std::shared_ptr<MessageBus> bus) override;
  // None when a piece is already in the tray.
  stavo::Ref<IPiece> SpawnPiece(const BlockTypePool& typePool, std::optional<PieceType> pieceType) override;
  bool IsTrayEmpty() const override;
  void HandleOnDragEnd(IPiece& sender) override;
  void HandleOnDragStart(IPiece& sender) override;

  // Destroys the piece when the tray holds it.
  void RemovePiece(const stavo::Ref<IPiece>& piece);
  // At most one; dead handles of pieces the engine destroyed are dropped.
  std::vector<stavo::Ref<IPiece>> pieces() const;

 private:
  std::vector<stavo::Ref<IPiece>> pieces_;
};

}  // namespace Plovix::Game

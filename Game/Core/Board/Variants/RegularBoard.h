#pragma once
// The board of the Normal mode: one tray piece at a time and no preview. A level picked from the
// levels screen starts with a few random blocks already on the board.

#include "Engine/Scene/Ref.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Trays/RegularPieceTray.h"

namespace Plovix::Game {

class RegularBoard final : public Board {
 public:
  RegularBoard(stavo::Ref<GridSystem::Grid> grid, stavo::Ref<RegularPieceTray> pieceTray, Settings settings);

  RegularPieceTray& regularPieceTray() const { return *regularPieceTray_; }

  // A random piece when the tray holds none, then the level's random blocks.
  void StartBoard() override;
  // When the level store asks for it (once), puts random blocks of kinds ONE to FIVE on random free
  // cells, without events.
  void LocateRandomPieces();
  // The next piece is a random one; a double that does not fit becomes a single; a single that does
  // not fit ends the game.
  void OnPieceDrop(const stavo::Ref<IPiece>& piece) override;
  // The tray removes the piece, which destroys it.
  void Remove(const stavo::Ref<IPiece>& piece);
  // The blocks and the tray's piece as the active piece.
  bool SaveState(Data::GameData& gameData) override;
  bool LoadState(const Data::GameData& gameData) override;

 private:
  void OnActionsComplete();

  stavo::Ref<RegularPieceTray> regularPieceTray_;
};

}  // namespace Plovix::Game

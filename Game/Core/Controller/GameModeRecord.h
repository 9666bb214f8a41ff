#pragma once
// The game scene's data for one mode, from the asset "GameModes/<mode>": which board (and so which
// tray) the mode plays on, its piece generator asset, the board's size and spacing, and the slots of a
// tray with several places. CreateModeBoard builds that board and tray into the running scene.
//
// Asset: {"mode": 3, "board": "Board" | "RegularBoard" | "MultiPieceTrayBoard",
//   "pieceGenerator": "PieceGenerators/ThreePiece", "gridSize": 5, "spacing": 0.1, "cubeSize": 1.0,
//   "traySlots": [[-3, -6], [0, -6], [3, -6]]}

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/GridSystem/Grid.h"

namespace Plovix::Game {

struct GameModeRecord {
  // The board kinds and, with each, its tray: PieceTray, RegularPieceTray, MultiPieceTray.
  enum class BoardKind { Board, RegularBoard, MultiPieceTrayBoard };

  Configuration::Mode mode = Configuration::Mode::Normal;
  BoardKind board = BoardKind::Board;
  std::string pieceGenerator;
  Board::Settings boardSettings;
  // World positions of the tray's places; the three-piece tray needs at least one.
  std::vector<stavo::Vector3> traySlots;

  static std::string AssetNameOf(Configuration::Mode mode);
  // Throws sys::ArgumentException when the asset is missing and sys::FormatException when it is
  // malformed, names another mode, or gives a three-piece board no tray slots.
  static GameModeRecord Load(Configuration::Mode mode);
};

// The record's tray and board (with the grid of the scene) on new objects "Tray" and "Board"; the tray
// and the slots wear the pictures of the "TrayLooks" asset.
stavo::Ref<Board> CreateModeBoard(const GameModeRecord& record, stavo::Ref<GridSystem::Grid> grid);

}  // namespace Plovix::Game

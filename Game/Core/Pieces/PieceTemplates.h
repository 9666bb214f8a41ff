#pragma once
// The piece templates from the "PieceTemplates" asset: the numbers (block spacing, touch area, the
// rotation hint's place and colour) are data, the structure of a piece is the template's builder.
//
// {"Piece": {"blockSpacing": 0.55, "touchArea": [2.2, 2.2]},
//  "MultiTrayPiece": {"blockSpacing": 0.55, "touchArea": [2.2, 2.2],
//                     "rotateGizmos": {"offset": [0, -1.3], "sprite": "rotate-hint", "size": [0.75, 0.75],
//                                      "color": [255, 255, 255, 200]}}}
// The rotation hint's look is a SpriteLook drawn on the piece layer.
//
// An instance's root carries its touch area (a sprite that draws nothing but sorts the collider with
// the pieces, so a piece above a cell is hit first), a BoxCollider2D, a Selectable and the piece
// component; the MultiTrayPiece also has the child "RotateGizmos". Blocks come from the generator.

#include <string_view>

#include "Engine/Scene/Prefab.h"

namespace Plovix::Game {

class PieceTemplates {
 public:
  static constexpr std::string_view AssetName = "PieceTemplates";
  static constexpr std::string_view PieceName = "Piece";
  static constexpr std::string_view MultiTrayPieceName = "MultiTrayPiece";

  // Instances carry a Piece.
  stavo::Prefab piece;
  // Instances carry a MultiTrayPiece.
  stavo::Prefab multiTrayPiece;

  // The running engine's asset; throws sys::ArgumentException when it is missing and
  // sys::FormatException when it is malformed.
  static PieceTemplates Load();
  static PieceTemplates Parse(std::string_view json);
};

}  // namespace Plovix::Game

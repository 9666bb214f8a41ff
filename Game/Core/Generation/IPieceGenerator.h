#pragma once
// Creates the pieces the trays hand out. The tutorials have an implementation of their own.

#include <optional>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Pieces/IPiece.h"
#include "Game/Core/Pieces/PieceType.h"

namespace Plovix::Game {

// The kinds a piece may be made of; none for any unlocked kind.
using BlockTypePool = std::optional<std::vector<BlockType>>;

class IPieceGenerator {
 public:
  virtual ~IPieceGenerator() = default;

  // A random piece of one or two blocks, by weight.
  virtual stavo::Ref<IPiece> Generate() = 0;
  // A SINGLE piece or (any other type) a two-block piece from the pool; with `ignoreWeights` the
  // blocks follow the pool's order. None when the pool is too small for the type.
  virtual stavo::Ref<IPiece> Generate(const BlockTypePool& typePool, PieceType pieceType, bool ignoreWeights) = 0;
};

}  // namespace Plovix::Game

#pragma once
// The block templates, one per kind, from the "BlockData" asset: the looks (colours, dot counts,
// shadow) are data, the structure of a block is the template's builder.
//
// {"sprite": "block", "dotSprite": "block-dot", "dotSize": 0.16, "dotRing": 0.26,
//  "shadowSprite": "block-shadow", "shadowSize": [1.25, 1.25], "shadowColor": [0, 0, 0, 90],
//  "shadowOffset": [0.06, -0.08],
//  "templates": [{"type": 1, "name": "Block1", "color": [94, 196, 235], "dots": 1, "dotColor": [255, 255, 255]}, …,
//                {"type": 8, …, "sprite": "block-8"}]}
// Colours are 8-bit RGB or RGBA. A block's sprite covers one cell and is tinted with its colour (a
// template may name its own sprite); a dot's sprite is one unit across on an object scaled to the dot
// size; the shadow's sprite has its size in world units, its soft edge reaching past the block.

#include <string_view>
#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Prefab.h"
#include "Game/Core/Blocks/BlockType.h"

namespace Plovix::Game {

struct BlockTemplate {
  BlockType type;
  stavo::Color color;
  // Instances carry a Block (with its GridElement), its sprite, the dots under "DotContainer" and
  // the hidden shadow; those of kind EIGHT also their ExplosionAction.
  stavo::Prefab prefab;
};

class BlockData {
 public:
  static constexpr std::string_view AssetName = "BlockData";

  std::vector<BlockTemplate> templates;

  // The kind of each template, in asset order.
  std::vector<BlockType> allTypes() const;

  // The running engine's asset; throws sys::ArgumentException when it is missing and
  // sys::FormatException when it is malformed.
  static BlockData Load();
  static BlockData Parse(std::string_view json);
};

}  // namespace Plovix::Game

#pragma once
// What the player drags from the tray onto the board: one block, or two side by side. Pieces are scene
// components, referred to by stavo::Ref<IPiece>.

#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/Pieces/PieceType.h"

namespace Plovix::Game {

class IPiece {
 public:
  virtual ~IPiece() = default;

  virtual stavo::Transform& transform() const = 0;
  // A copy, in the order the blocks were added.
  virtual std::vector<stavo::Ref<IBlock>> blocks() const = 0;
  virtual PieceType type() const = 0;
  virtual bool isRotationEnabled() const = 0;
  virtual void SetRotationEnabled(bool enabled) = 0;
  virtual bool isDragEnabled() const = 0;
  virtual void SetDragEnabled(bool enabled) = 0;
  // World angle about the view axis in whole degrees, 0 <= angle < 360.
  virtual int rotation() const = 0;
  virtual void Rotate() = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual void AddBlock(stavo::Ref<IBlock> block) = 0;
  virtual void CancelDrop() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Plovix::Game

#pragma once
// A block of the board or of a piece. Blocks are scene components, referred to by stavo::Ref<IBlock>.

#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Transform.h"
#include "Game/Core/Blocks/BlockType.h"

namespace Plovix::Game {

class IBlock {
 public:
  virtual ~IBlock() = default;

  // The tint of the block's own sprite.
  virtual stavo::Color color() const = 0;
  virtual void SetColor(stavo::Color color) = 0;
  virtual BlockType type() const = 0;
  virtual stavo::Transform& transform() const = 0;
  virtual void Hit() = 0;
  virtual void Destroy() = 0;
  virtual void HideDots() = 0;
  virtual void ShowShadow() = 0;
  virtual void HideShadow() = 0;
  // Turns the dots inside the block so they stay upright while the piece turns by the opposite angle.
  virtual void RotateDots(float rotation) = 0;
};

}  // namespace Plovix::Game

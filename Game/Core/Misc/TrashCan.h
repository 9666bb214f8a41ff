#pragma once
// The replace-piece booster's target on the game screen: the old piece is thrown toward
// `pieceTarget`, and the can plays its "Trash" animation.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Plovix::Game {

class TrashCan final : public stavo::Component {
 public:
  static constexpr const char* TrashState = "Trash";

  // Where thrown pieces fly; set by the screen. Not owned.
  stavo::Transform* pieceTarget = nullptr;

  // Plays "Trash" on the can's animator.
  void Play();
};

}  // namespace Plovix::Game

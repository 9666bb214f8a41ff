#pragma once
// Creates the merge, dot and explosion animation objects by key. Found through the scene registry.

#include <string_view>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/MergeAnimation.h"

namespace Plovix::Game {

class IBlockAnimationManager {
 public:
  virtual ~IBlockAnimationManager() = default;

  // A new animation object turned to the entry's rotation; none for an unknown key. The caller
  // parents, positions, plays and destroys it.
  virtual stavo::Ref<MergeAnimation> GetAnimation(std::string_view key) = 0;
  // The same from the entry's variant for a surviving block of kind SEVEN; none for an unknown key
  // or an entry without that variant.
  virtual stavo::Ref<MergeAnimation> GetSevenAnimation(std::string_view key) = 0;
};

}  // namespace Plovix::Game

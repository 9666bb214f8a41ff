#pragma once
// The animation objects of merges, dots and the explosion, from the "BlockAnimationData" asset:
// {"templates": {"<name>": {"controller": "<animator controller asset>",
//                           "parts": [{"sprite": "merge-arm", "position": [x, y], "scale": [w, h],
//                                      "color": [r, g, b(, a)], "order": 5}]}},
//  "animations": [{"key": "10", "template": "<name>", "sevenTemplate": "<name>", "rotation": [0, 0, 0]}]}
// "sevenTemplate" may be left out where no block of kind SEVEN can survive (the dots, the explosion).
// A part's sprite is one unit across, so its scale is its size in world units; a part without sprite
// draws nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Prefab.h"

namespace Plovix::Game {

struct AnimationInfo {
  std::string key;
  // The design's "template" (a reserved word here).
  std::shared_ptr<const stavo::Prefab> animationTemplate;
  std::shared_ptr<const stavo::Prefab> sevenTemplate;
  // Euler angles in degrees.
  stavo::Vector3 rotation;
};

class BlockAnimationData {
 public:
  static constexpr std::string_view AssetName = "BlockAnimationData";

  std::vector<AnimationInfo> animations;

  // The running engine's asset (and the animator controllers it names); throws sys::ArgumentException
  // when one is missing and sys::FormatException when one is malformed or names an unknown template.
  static BlockAnimationData Load();
};

}  // namespace Plovix::Game

#pragma once
// Layout helpers for screens that fill lists at run time.

#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell::MenuSystem {

class MenuUtils {
 public:
  MenuUtils() = delete;

  // Puts `child` under `parent` at the parent's origin, unscaled.
  static void AddChild(stavo::SceneObject& parent, stavo::SceneObject& child);
  // Destroys every direct child of `object` (at the end of the frame) and returns `object`.
  static stavo::SceneObject& RemoveAllChildren(stavo::SceneObject& object);
};

}  // namespace Plovix::Shell::MenuSystem

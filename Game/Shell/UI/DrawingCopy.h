#pragma once
// A copy of an object tree as it looks, for drawing it somewhere else: names, activity, layers, tags,
// local placement and the engine's drawing parts (sprite renderers, UI rectangles, canvas groups,
// images, raw images and text labels, each with its enabled flag). Behaviours are left out on purpose:
// a component's code state cannot be duplicated, and a copy made to be drawn must not play along with
// the original. The copy is a new top-level object at the original's world position and rotation,
// owned by the scene like any other. Main thread.

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell {

stavo::Ref<stavo::SceneObject> CopyForDrawing(const stavo::SceneObject& original);

}  // namespace Plovix::Shell

#pragma once
// Auto layout of a tree of UI rectangles, main thread. Preferred sizes are asked on demand (a layout
// group asks its children, bottom-up); rectangles are set top-down: every controller of the tree for the
// horizontal axis, then every one for the vertical axis, each object's own controllers before those of
// its children. Layout controllers lay their tree out once a frame in the late-update phase
// (AutoLayoutComponent); code that reads a size it has just changed the inputs of rebuilds at once.

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

// The largest preferred size the object's active layout elements give along the axis; 0 with none.
float PreferredSizeOf(const SceneObject& object, RectAxis axis);

// The rectangles of the active children a layout group places, in hierarchy order.
std::vector<RectTransform*> LaidOutChildren(const Transform& parent);

// Lays out `root` and everything below it that is active.
void RebuildLayoutImmediate(SceneObject& root);

}  // namespace stavo

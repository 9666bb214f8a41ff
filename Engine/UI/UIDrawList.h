#pragma once
// The UI elements of one group of canvases in the order they are drawn (the last on top), with what
// they inherit: their screen rectangle, the clip of the masks above, the product of the group alphas,
// the state tint of the buttons at and above them, and whether the pointer may reach them. The renderer
// draws it front to back in order; the pointer reads it backwards, so both agree on what is on top.
// Main thread.

#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

class Camera;
class Graphic;
class SceneObject;

struct UIDrawEntry {
  const SceneObject* object;
  // The active, enabled graphic on the object; none for an element that draws nothing.
  const Graphic* graphic;
  ScreenRect rect;
  ScreenRect clip;
  float alpha;
  Color tint;
  float scale;
  bool blocksRaycasts;
  bool interactable;
};

// The canvases drawn by `camera` (camera canvases), or with none the overlay canvases (camera canvases
// without camera included, and rectangles outside every canvas), by sorting order then hierarchy order.
void CollectUIDraws(const Camera* camera, std::vector<UIDrawEntry>& entries);

}  // namespace stavo

#pragma once
// One request to SceneObjectRenderer: what to draw, at which size, over which background, with which
// UI overlays, and what to do with the objects afterwards. A plain value; the objects it names belong
// to the scene and may be destroyed while the request waits in the queue.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell {

struct RenderConf {
  using OutroCallback = std::function<void(std::shared_ptr<stavo::Texture2D> texture)>;

  RenderConf(stavo::Ref<stavo::SceneObject> toRender, int width, int height, OutroCallback outro)
      : ToRender(std::move(toRender)), Width(width), Height(height), Outro(std::move(outro)) {}

  stavo::Ref<stavo::SceneObject> ToRender;
  // The texture's size in pixels.
  int Width;
  int Height;
  // Receives the finished texture.
  OutroCallback Outro;
  // Added to the drawn object's local position.
  std::optional<stavo::Vector3> PositionOffset;
  // The drawn object's local scale.
  std::optional<stavo::Vector3> Scale;
  // Kept by the camera for the later requests that set none.
  std::optional<stavo::Color> BackgroundColor;
  // UI objects drawn over the object, stretched over the whole texture.
  std::vector<stavo::Ref<stavo::SceneObject>> OverlayObjs;
  bool CloneMainObject = true;
  // Overlays are always drawn themselves; the flag is kept for the callers that set it.
  bool CloneOverlayObjects = true;
  // Detach and hide the overlays (the drawn object) after the render.
  bool CleanUpOverlayObjects = false;
  bool CleanUpMainObject = false;

  // ToRender or an object below it, active or not, carries a UI graphic.
  bool IsObjectUIElement() const;
};

}  // namespace Plovix::Shell

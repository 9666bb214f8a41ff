/*
 * Works out which canvas is the root of a tree, which screen area a canvas covers and how many
 * pixels one of its units takes. The scale always comes from the root canvas, whose area depends
 * on its render mode: the world rectangle, the camera's pixels or the whole screen. Waking
 * canvases also make sure the rendering state has the pass that draws them.
 */
#include "Engine/UI/Canvas.h"

#include <memory>

#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UICanvasPass.h"

namespace stavo {

const Canvas* RootCanvasOf(const Component& element) {
  const Canvas* root = nullptr;
  for (const Transform* at = &element.GetTransform(); at != nullptr; at = at->Parent()) {
    if (const auto canvas = at->GetSceneObject().GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
      // The walk goes on to the top, so the outermost enabled canvas wins; without one the result
      // is null.
      root = canvas.Get();
    }
  }
  return root;
}

bool Canvas::isRootCanvas() const { return RootCanvasOf(*this) == this; }

bool Canvas::coversScreen() const {
  if (!isRootCanvas()) return false;
  for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    // A RectTransform above would place the canvas within another rectangle.
    if (at->GetSceneObject().GetComponent<RectTransform>()) return false;
  }
  return true;
}

Camera* Canvas::drawingCamera() const {
  return renderMode_ == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : worldCamera_.Get();
}

ScreenRect Canvas::ScreenArea() const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) return WorldArea();
  // A camera mode with no camera set falls through to the whole screen.
  if (const Camera* camera = drawingCamera()) {
    const Rect pixels = camera->pixelRect();
    return {{pixels.x, pixels.y}, {pixels.xMax(), pixels.yMax()}};
  }
  return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

float Canvas::scaleFactor() const {
  const Canvas* root = RootCanvasOf(*this);
  // No enabled canvas here or above, so this one stands in as its own root.
  if (root == nullptr) root = this;
  const auto scaler = root->GetSceneObject().GetComponent<CanvasScaler>();
  if (root->renderMode_ == CanvasRenderMode::WorldSpace) {
    const auto rect = root->GetSceneObject().GetComponent<RectTransform>();
    const float width = rect ? rect->sizeDelta().x : 0;
    // Pixels per unit: a canvas 200 units wide that covers 400 pixels gives 2. A missing or zero
    // width gives 1 and avoids the division.
    return width > 0 ? root->WorldArea().size().x / width : 1;
  }
  if (!scaler || !scaler->IsEnabled()) return 1;
  const ScreenRect area = root->ScreenArea();
  return scaler->ScaleFor(area.max - area.min);
}

ScreenRect Canvas::WorldArea() const {
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  const Vector2 sizeDelta = rect ? rect->sizeDelta() : Vector2{};
  const Vector2 pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
  const Vector3 position = GetTransform().Position();
  const Vector3 scale = GetTransform().LossyScale();
  const Vector2 size{sizeDelta.x * scale.x, sizeDelta.y * scale.y};
  // The pivot is the fraction of the size lying before the position: at x 50, width 100 and pivot
  // 0.5, the canvas spans 0 to 100.
  Vector3 min{position.x - pivot.x * size.x, position.y - pivot.y * size.y, position.z};
  Vector3 max{min.x + size.x, min.y + size.y, position.z};
  if (const Camera* camera = drawingCamera()) {
    min = camera->WorldToScreenPoint(min);
    max = camera->WorldToScreenPoint(max);
  }
  return {{min.x, min.y}, {max.x, max.y}};
}

void Canvas::Awake() {
  RenderingState& rendering = Engine::Current().Rendering();
  // The first canvas to wake creates the pass; later ones find it and share it.
  if (!rendering.canvasPass) rendering.canvasPass = std::make_shared<UICanvasPass>();
}

}  // namespace stavo

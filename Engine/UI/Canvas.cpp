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
      root = canvas.Get();
    }
  }
  return root;
}

bool Canvas::isRootCanvas() const { return RootCanvasOf(*this) == this; }

bool Canvas::coversScreen() const {
  if (!isRootCanvas()) return false;
  for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    if (at->GetSceneObject().GetComponent<RectTransform>()) return false;
  }
  return true;
}

Camera* Canvas::drawingCamera() const {
  return renderMode_ == CanvasRenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
}

ScreenRect Canvas::ScreenArea() const {
  if (const Camera* camera = drawingCamera()) {
    const Rect pixels = camera->pixelRect();
    return {{pixels.x, pixels.y}, {pixels.xMax(), pixels.yMax()}};
  }
  return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

float Canvas::scaleFactor() const {
  const Canvas* root = RootCanvasOf(*this);
  if (root == nullptr) root = this;
  const auto scaler = root->GetSceneObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->IsEnabled()) return 1;
  const ScreenRect area = root->ScreenArea();
  return scaler->ScaleFor(area.max - area.min);
}

void Canvas::Awake() {
  RenderingState& rendering = Engine::Current().Rendering();
  if (!rendering.canvasPass) rendering.canvasPass = std::make_shared<UICanvasPass>();
}

}  // namespace stavo

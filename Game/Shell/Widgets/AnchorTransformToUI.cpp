#include "Game/Shell/Widgets/AnchorTransformToUI.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell {
namespace {

// An element of a canvas drawn over the screen has the screen's pixels for its world: the object goes to
// the world point the main camera shows there, keeping its own depth. An element of any other canvas is
// in the world already; an anchor outside every canvas is where its transform is.
stavo::Vector3 WorldPointOf(const stavo::SceneObject& anchor, float depth) {
  const auto rect = anchor.GetComponent<stavo::RectTransform>();
  const stavo::Canvas* canvas = rect ? stavo::RootCanvasOf(*rect) : nullptr;
  if (canvas == nullptr) return anchor.GetTransform().Position();
  const stavo::Vector3 point = stavo::WorldPositionOf(anchor);
  const stavo::Camera* camera = stavo::Camera::main();
  if (canvas->renderMode() != stavo::CanvasRenderMode::ScreenSpaceOverlay || camera == nullptr) return point;
  const stavo::Vector3 world = camera->ScreenToWorldPoint(point);
  return {world.x, world.y, depth};
}

}  // namespace

void AnchorTransformToUI::SetAnchorUI(stavo::Ref<stavo::SceneObject> anchor) {
  UIAnchor = std::move(anchor);
  Reposition();
}

void AnchorTransformToUI::Reposition() {
  const stavo::SceneObject* anchor = UIAnchor.Get();
  if (anchor == nullptr) return;
  stavo::Transform& transform = GetTransform();
  transform.SetPosition(WorldPointOf(*anchor, transform.Position().z));
  if (const auto rect = anchor->GetComponent<stavo::RectTransform>()) {
    const float scale = scaleFactor * rect->size().x;
    transform.SetLocalScale({scale, scale, scale});
  }
}

}  // namespace Plovix::Shell

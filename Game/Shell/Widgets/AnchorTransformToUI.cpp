#include "Game/Shell/Widgets/AnchorTransformToUI.h"

#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell {

void AnchorTransformToUI::SetAnchorUI(stavo::Ref<stavo::SceneObject> anchor) {
  UIAnchor = std::move(anchor);
  Reposition();
}

void AnchorTransformToUI::Reposition() {
  const stavo::SceneObject* anchor = UIAnchor.Get();
  if (anchor == nullptr) return;
  stavo::Transform& transform = GetTransform();
  transform.SetPosition(anchor->GetTransform().Position());
  if (const auto rect = anchor->GetComponent<stavo::RectTransform>()) {
    const float scale = scaleFactor * rect->size().x;
    transform.SetLocalScale({scale, scale, scale});
  }
}

}  // namespace Plovix::Shell

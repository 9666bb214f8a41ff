#include "Engine/UI/ScreenRect.h"

#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

namespace {

ScreenRect ParentRectOf(const RectTransform& rect) {
  for (const Transform* at = rect.GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    if (const auto parent = at->GetSceneObject().GetComponent<RectTransform>()) return ScreenRectOf(*parent);
  }
  return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

}  // namespace

ScreenRect ScreenRectOf(const RectTransform& rect) {
  const ScreenRect parent = ParentRectOf(rect);
  const Vector2 parentSize{parent.max.x - parent.min.x, parent.max.y - parent.min.y};
  const Vector2 offsetMin = rect.offsetMin();
  const Vector2 offsetMax = rect.offsetMax();
  return {{parent.min.x + rect.anchorMin().x * parentSize.x + offsetMin.x,
           parent.min.y + rect.anchorMin().y * parentSize.y + offsetMin.y},
          {parent.min.x + rect.anchorMax().x * parentSize.x + offsetMax.x,
           parent.min.y + rect.anchorMax().y * parentSize.y + offsetMax.y}};
}

}  // namespace stavo

/*
 * Makes one controller lay out a whole tree: LateUpdate does nothing when an active controller
 * sits above, since that one's rebuild already reaches down here.
 */
#include "Engine/UI/AutoLayoutComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace stavo {

void AutoLayoutComponent::LateUpdate() {
  if (!HasControllingAncestor()) RebuildLayoutImmediate(GetSceneObject());
}

bool AutoLayoutComponent::HasControllingAncestor() const {
  for (const Transform* at = GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    for (const auto& controller : at->GetSceneObject().GetComponents<ILayoutController>()) {
      const auto* component = dynamic_cast<const Component*>(controller.Get());
      // Disabled or inactive controllers are passed over, as they would not run a layout
      // themselves.
      if (component != nullptr && component->IsActiveAndEnabled()) return true;
    }
  }
  return false;
}

}  // namespace stavo

/*
 * Runs the layout controllers of a tree and answers the questions layout groups ask about sizes
 * and children. SetLayoutAlong visits an object, then its children, for one axis, so a parent's
 * rectangle is set before its children's controllers read theirs. Disabled components and inactive
 * objects are left out both when measuring and when placing.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "Engine/UI/ILayoutElement.h"

namespace stavo {

namespace {

bool IsActiveLayoutPart(const Component& component) { return component.IsActiveAndEnabled(); }

void SetLayoutAlong(SceneObject& object, RectAxis axis) {
  // An inactive object ends the walk here, so its whole subtree keeps its rectangles.
  if (!object.ActiveInHierarchy()) return;
  for (const auto& controller : object.GetComponents<ILayoutController>()) {
    const auto* component = dynamic_cast<const Component*>(controller.Get());
    // The enabled state is read through Component, so a controller that is not a Component is
    // skipped as well.
    if (component == nullptr || !IsActiveLayoutPart(*component)) continue;
    if (axis == RectAxis::Horizontal) {
      controller->SetLayoutHorizontal();
    } else {
      controller->SetLayoutVertical();
    }
  }
  // A controller may reparent or create children; walk a copy.
  const std::vector<Transform*> children = object.GetTransform().Children();
  for (Transform* child : children) SetLayoutAlong(child->GetSceneObject(), axis);
}

}  // namespace

float PreferredSizeOf(const SceneObject& object, RectAxis axis) {
  // Starting from 0 means a negative preferred size never gets out.
  float preferred = 0;
  for (const auto& element : object.GetComponents<ILayoutElement>()) {
    const auto* component = dynamic_cast<const Component*>(element.Get());
    if (component == nullptr || !IsActiveLayoutPart(*component)) continue;
    preferred = std::max(preferred, axis == RectAxis::Horizontal ? element->preferredWidth() : element->preferredHeight());
  }
  return preferred;
}

std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
  std::vector<RectTransform*> children;
  for (Transform* child : parent.Children()) {
    SceneObject& object = child->GetSceneObject();
    if (!object.ActiveInHierarchy()) continue;
    if (const auto rect = object.GetComponent<RectTransform>()) children.push_back(rect.Get());
  }
  return children;
}

void RebuildLayoutImmediate(SceneObject& root) {
  // All widths are set before the first height, so a height that depends on a width sees the new
  // one.
  SetLayoutAlong(root, RectAxis::Horizontal);
  SetLayoutAlong(root, RectAxis::Vertical);
}

}  // namespace stavo

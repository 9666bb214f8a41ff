/*
 * Replaces the rectangle's size on each fitted axis with the object's preferred size, one axis per
 * layout call.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

void ContentSizeFitter::SetLayoutHorizontal() { Fit(RectAxis::Horizontal, horizontalFit_); }

void ContentSizeFitter::SetLayoutVertical() { Fit(RectAxis::Vertical, verticalFit_); }

void ContentSizeFitter::Fit(RectAxis axis, FitMode fit) {
  // An unconstrained axis keeps the size it already has, so a text can grow in height at a fixed
  // width.
  if (fit == FitMode::Unconstrained) return;
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  if (!rect) return;
  rect->SetSizeWithCurrentAnchors(axis, PreferredSizeOf(GetSceneObject(), axis));
}

}  // namespace stavo

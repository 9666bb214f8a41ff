/*
 * Measures a row or column of children and places them, one axis per call. Arrange takes the
 * group's own rectangle less its padding and hands each child a position and length through
 * PlaceChild. PreferredSize walks the same children with the same ChildSize, so measuring and
 * placing agree. Along the main axis lengths add up with spacing; across it only the longest child
 * counts. No sizes are kept between calls, so each pass works from the children as they are then.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace stavo {

namespace {

// Matches the order of childControl_ and childForceExpand_, where slot 0 is width and slot 1
// height.
std::size_t Index(RectAxis axis) { return axis == RectAxis::Horizontal ? 0 : 1; }

float Along(Vector2 value, RectAxis axis) { return axis == RectAxis::Horizontal ? value.x : value.y; }

// Places the child `size` long at `position` from the group's left edge (horizontal) or top edge
// (vertical), anchored at the group's top left.
void PlaceChild(RectTransform& child, RectAxis axis, float position, float size) {
  // With both anchors on one point the size delta is the size itself; anchors apart would add a
  // share of the parent's length.
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 sizeDelta = child.sizeDelta();
  Vector2 anchored = child.anchoredPosition();
  if (axis == RectAxis::Horizontal) {
    sizeDelta.x = size;
    anchored.x = position + size * child.pivot().x;
  } else {
    sizeDelta.y = size;
    // Y grows upwards, so a distance below the top edge is negative. At position 10, size 40 and
    // pivot 0.5 the pivot lands at -10 - 20 = -30.
    anchored.y = -position - size * (1 - child.pivot().y);
  }
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(anchored);
}

}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, RectAxis axis) const {
  return childControl_[Index(axis)] ? PreferredSizeOf(child.GetSceneObject(), axis) : Along(child.size(), axis);
}

float HorizontalOrVerticalLayoutGroup::PaddingBefore(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? padding_.left : padding_.top;
}

float HorizontalOrVerticalLayoutGroup::PaddingAfter(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? padding_.right : padding_.bottom;
}

float HorizontalOrVerticalLayoutGroup::AlignmentAlong(RectAxis axis) const {
  const int index = static_cast<int>(childAlignment_);
  // Relies on the enum listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1
  // horizontally and 5 / 3 = 1 gives 0.5 vertically.
  const int step = axis == RectAxis::Horizontal ? index % 3 : index / 3;
  return static_cast<float>(step) * 0.5f;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(RectAxis axis) const {
  const std::vector<RectTransform*> children = LaidOutChildren(GetTransform());
  float content = 0;
  for (const RectTransform* child : children) {
    const float size = ChildSize(*child, axis);
    content = axis == mainAxis_ ? content + size : std::max(content, size);
  }
  // Gaps lie only between children. The check also keeps the unsigned count from wrapping below
  // zero when there are none.
  if (axis == mainAxis_ && children.size() > 1) content += spacing_ * static_cast<float>(children.size() - 1);
  return PaddingBefore(axis) + content + PaddingAfter(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectAxis axis) {
  const auto own = GetSceneObject().GetComponent<RectTransform>();
  if (!own) return;
  const std::vector<RectTransform*> children = LaidOutChildren(GetTransform());
  const bool control = childControl_[Index(axis)];
  const bool expand = childForceExpand_[Index(axis)];
  const float room = Along(own->size(), axis) - PaddingBefore(axis) - PaddingAfter(axis);
  const float alignment = AlignmentAlong(axis);

  if (axis != mainAxis_) {
    for (RectTransform* child : children) {
      const float preferred = ChildSize(*child, axis);
      // Across the main axis a controlled child fills the room or is cut down to it; an
      // uncontrolled one keeps its size and may stick out.
      const float size = control ? (expand ? room : std::min(room, preferred)) : preferred;
      PlaceChild(*child, axis, PaddingBefore(axis) + (room - size) * alignment, size);
    }
    return;
  }

  // Negative when the children need more than the room; then nothing is shared or aligned, and
  // they run on past the far edge.
  const float spare = room - (PreferredSize(axis) - PaddingBefore(axis) - PaddingAfter(axis));
  // Force-expand shares spare room out between the children (grown when their size is controlled,
  // spread apart otherwise); without it the block of children is aligned in the spare room.
  const float share = expand && spare > 0 && !children.empty() ? spare / static_cast<float>(children.size()) : 0;
  // Room 300, two children of 100 and spacing 20 leave 80 spare, a share of 40 each. Controlled
  // children become 140 long, at 0 and 160; uncontrolled centred ones stay 100, at 20 and 180.
  float position = PaddingBefore(axis) + (share == 0 && spare > 0 ? spare * alignment : 0);
  for (RectTransform* child : children) {
    const float preferred = ChildSize(*child, axis);
    const float size = control ? preferred + share : preferred;
    const float offsetInSlot = control ? 0 : share * alignment;
    PlaceChild(*child, axis, position + offsetInSlot, size);
    position += preferred + share + spacing_;
  }
}

}  // namespace stavo

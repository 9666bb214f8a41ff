/*
 * Derives each child's cell from its index: the remainder by columns_ is the column, the quotient
 * the row. The horizontal pass sets anchors, width and x and keeps y; the vertical pass sets
 * height and y, counting on the top-left anchors of the first. SetColumnCount keeps columns_ at 1
 * or more, so the divisions hold.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/Scene/Transform.h"

namespace stavo {

float GridLayoutGroup::BlockWidth(int columns) const {
  // Without the zero case an empty group would count -1 gaps.
  return columns == 0 ? 0 : static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
}

float GridLayoutGroup::preferredWidth() const {
  const int children = static_cast<int>(LaidOutChildren(GetTransform()).size());
  return padding_.left + BlockWidth(std::min(children, columns_)) + padding_.right;
}

float GridLayoutGroup::preferredHeight() const {
  const int children = static_cast<int>(LaidOutChildren(GetTransform()).size());
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  const int rows = (children + columns_ - 1) / columns_;
  const float block = rows == 0 ? 0 : static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
  return padding_.top + block + padding_.bottom;
}

void GridLayoutGroup::SetLayoutHorizontal() {
  const auto own = GetSceneObject().GetComponent<RectTransform>();
  if (!own) return;
  const std::vector<RectTransform*> children = LaidOutChildren(GetTransform());
  const float room = own->size().x - padding_.left - padding_.right;
  // A block wider than the room starts at the left padding instead of moving past it.
  const float left = padding_.left + std::max(0.0f, room - BlockWidth(std::min(static_cast<int>(children.size()), columns_))) / 2;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const auto column = static_cast<float>(static_cast<int>(i) % columns_);
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta({cellSize_.x, child.sizeDelta().y});
    child.SetAnchoredPosition({left + column * (cellSize_.x + spacing_.x) + cellSize_.x * child.pivot().x, child.anchoredPosition().y});
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const std::vector<RectTransform*> children = LaidOutChildren(GetTransform());
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const auto row = static_cast<float>(static_cast<int>(i) / columns_);
    child.SetSizeDelta({child.sizeDelta().x, cellSize_.y});
    // Positions run downwards from the top anchor, hence negative, and the pivot is measured from
    // the cell's bottom.
    child.SetAnchoredPosition(
        {child.anchoredPosition().x, -padding_.top - row * (cellSize_.y + spacing_.y) - cellSize_.y * (1 - child.pivot().y)});
  }
}

}  // namespace stavo

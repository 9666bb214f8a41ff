#pragma once
// Lays its active children (objects with a RectTransform) out as equal cells in rows of a fixed
// number of columns, in sibling order from the top left: padding inside the edges, spacing between
// cells, the rows centred across the group's width. The group answers its preferred size from the
// number of rows, so a ContentSizeFitter on the same object grows it with its children (the content of
// a scroll view). Children are anchored at the group's top left. Acts in the layout pass
// (AutoLayoutComponent).

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/AutoLayoutComponent.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

class GridLayoutGroup final : public AutoLayoutComponent, public ILayoutElement {
 public:
  const LayoutPadding& padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { padding_ = padding; }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  int columnCount() const { return columns_; }
  // At least 1 (smaller counts are taken as 1).
  void SetColumnCount(int columns) { columns_ = columns < 1 ? 1 : columns; }

  float preferredWidth() const override;
  float preferredHeight() const override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  float BlockWidth(int columns) const;

  LayoutPadding padding_;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{};
  int columns_ = 1;
};

}  // namespace stavo

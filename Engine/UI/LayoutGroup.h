#pragma once
// Lays its active children (objects with a RectTransform) out in a row or a column inside its own
// rectangle, in sibling order: padding inside the edges, spacing between children, the block of children
// aligned when it is smaller than the room. Along either axis the group may control the children's sizes
// (their preferred sizes; with force-expand, the spare room shared out equally) or leave them as they
// are. The group answers its own preferred size from its children's, so a ContentSizeFitter on the same
// object fits it to them. Children are anchored at the group's top left. Acts in the layout pass
// (AutoLayoutComponent).

#include <vector>

#include "Engine/UI/AutoLayoutComponent.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

struct LayoutPadding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

enum class LayoutAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class HorizontalOrVerticalLayoutGroup : public AutoLayoutComponent, public ILayoutElement {
 public:
  const LayoutPadding& padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { padding_ = padding; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  LayoutAlignment childAlignment() const { return childAlignment_; }
  void SetChildAlignment(LayoutAlignment alignment) { childAlignment_ = alignment; }

  bool childControlWidth() const { return childControl_[0]; }
  void SetChildControlWidth(bool control) { childControl_[0] = control; }
  bool childControlHeight() const { return childControl_[1]; }
  void SetChildControlHeight(bool control) { childControl_[1] = control; }
  bool childForceExpandWidth() const { return childForceExpand_[0]; }
  void SetChildForceExpandWidth(bool expand) { childForceExpand_[0] = expand; }
  bool childForceExpandHeight() const { return childForceExpand_[1]; }
  void SetChildForceExpandHeight(bool expand) { childForceExpand_[1] = expand; }

  float preferredWidth() const override { return PreferredSize(RectAxis::Horizontal); }
  float preferredHeight() const override { return PreferredSize(RectAxis::Vertical); }
  void SetLayoutHorizontal() override { Arrange(RectAxis::Horizontal); }
  void SetLayoutVertical() override { Arrange(RectAxis::Vertical); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(RectAxis mainAxis) : mainAxis_(mainAxis) {}

 private:
  float ChildSize(const RectTransform& child, RectAxis axis) const;
  float PreferredSize(RectAxis axis) const;
  void Arrange(RectAxis axis);
  // The padding before and after the children along the axis (left/right, top/bottom).
  float PaddingBefore(RectAxis axis) const;
  float PaddingAfter(RectAxis axis) const;
  // Where the block of children sits in spare room along the axis: 0 at the left/top, 1 at the right/bottom.
  float AlignmentAlong(RectAxis axis) const;

  RectAxis mainAxis_;
  LayoutPadding padding_;
  float spacing_ = 0;
  LayoutAlignment childAlignment_ = LayoutAlignment::UpperLeft;
  bool childControl_[2] = {true, true};
  bool childForceExpand_[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Horizontal) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Vertical) {}
};

}  // namespace stavo

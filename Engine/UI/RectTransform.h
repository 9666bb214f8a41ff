#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle (the screen for an element
// whose parent has none). Anchors and pivot are fractions of the parent's and of the element's own size;
// the anchored position is the pivot's offset from the anchor point, the size delta what the element is
// larger than the distance between its anchors. Offsets and sizes are canvas units (see ScreenRect).

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace stavo {

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }

  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta) { sizeDelta_ = sizeDelta; }

  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors. Setting
  // one corner keeps the other where it is.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);

  // The left edge's distance right of its anchor (offsetMin.x) and the top edge's distance below its
  // anchor (−offsetMax.y); setting one edge keeps the opposite edge.
  float left() const { return offsetMin().x; }
  void SetLeft(float left);
  float top() const { return -offsetMax().y; }
  void SetTop(float top);

  // Width and height in the parent's units.
  Vector2 size() const;
  // Its own rectangle in its units, from the pivot: x and y are the lower-left corner's offsets.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right. Outside camera-drawn canvases the world is the
  // screen (pixels, origin lower left, z 0); on a canvas drawn by a camera they are the world points the
  // camera shows there, on the canvas's plane.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Makes the element `size` long along the axis, keeping its anchors, pivot and anchored position.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // The pivot's position relative to the parent's pivot (the screen's centre without a parent
  // rectangle), at the parent's present size: what a local position is on a platform where the
  // rectangle is the element's transform. Setting it changes the anchored position only.
  Vector2 localPosition() const;
  void SetLocalPosition(Vector2 position);

 private:
  Vector2 ParentSize() const;
  // Where the anchored position counts from, relative to the parent's pivot.
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
};

// A scene object's local position: a UI element's from its rectangle (the depth from the transform), any
// other object's from its transform. Setting it moves a UI element through its rectangle.
Vector3 LocalPositionOf(const SceneObject& object);
void SetLocalPosition(SceneObject& object, Vector3 position);
// A scene object's world position: a UI element's is its pivot's world point (the world of
// GetWorldCorners), any other object's its transform's. Setting it moves a UI element through its
// rectangle, so that its pivot lands there.
Vector3 WorldPositionOf(const SceneObject& object);
void SetWorldPosition(SceneObject& object, Vector3 position);

}  // namespace stavo

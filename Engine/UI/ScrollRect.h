#pragma once
// A scroll view: moves its content (a RectTransform, a child of the viewport) inside its viewport (a
// RectTransform; none: the scroll view's own) along the axes it scrolls. A finger that goes down over
// the viewport and moves more than a few pixels drags the content while the current event system
// handles input; once lifted, the content glides on with its velocity, slowed by the deceleration rate
// (the fraction of the velocity kept per second) when inertia is on. Content beyond its range springs
// back (elastic, the spring's time being `elasticity` seconds), is stopped at the edge (clamped), or may
// go anywhere (unrestricted). Content smaller than the viewport keeps to it by its own pivot.
//
// Normalised positions run from 0 (left, bottom) to 1 (right, top) of the content's range. Setting one
// takes any value, even outside [0, 1]: the content is placed there and pulled back into range in the
// next late update, as any content out of range is. Movement and the pull back act in the late-update
// phase, after the content's own auto layout; drags are read in the update phase. Nothing is clipped
// here: a mask on the viewport clips the content when it is drawn.
//
// A finger that dragged the view taps nothing when it is lifted (PointerClicks asks IsDraggedBy).
// Subclasses (a paged view) extend the drag hooks and call the base first.

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

class ScrollRect : public Component {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // How far, in screen pixels, a finger moves before it drags.
  static constexpr float kDragThresholdPixels = 10;

  const Ref<RectTransform>& content() const { return content_; }
  void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
  const Ref<RectTransform>& viewport() const { return viewport_; }
  void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool scrolls) { vertical_ = scrolls; }

  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  // In the viewport's units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

  // Lays the content out now and takes its new extent, for code that changed the content and reads or
  // sets positions before the next late update.
  void Rebuild();

  bool IsDragging() const { return dragging_; }
  // The finger drags this view now, or stopped dragging it in this frame: its lifting is no tap.
  bool IsDraggedBy(int fingerId) const;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  // Positions are the finger's, in screen pixels.
  virtual void OnBeginDrag(const PointerEventData& eventData);
  virtual void OnDrag(const PointerEventData& eventData);
  virtual void OnEndDrag(const PointerEventData& eventData);

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
  };
  // The viewport's rectangle in its own units, origin at its lower left.
  RectTransform* Viewport() const;
  Bounds ViewBounds() const;
  // The content's rectangle in the viewport's units, widened to the viewport where it is smaller.
  Bounds ContentBounds() const;
  // How far the content moved by `delta` must move back to be in range.
  Vector2 OffsetToRange(Vector2 delta) const;
  Vector2 ToViewportPoint(Vector2 screenPoint) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float position);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vector2 velocity_;
  Vector2 previousContentPosition_;
  bool dragging_ = false;
  // The finger that went down over the viewport and where, until it is lifted.
  std::optional<int> pressFinger_;
  // The finger of the current or last drag and the frame that drag ended in.
  std::optional<int> dragFinger_;
  int dragEndFrame_ = -1;
  Vector2 pressPoint_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
};

}  // namespace stavo

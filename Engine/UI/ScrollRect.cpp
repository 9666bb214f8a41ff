/*
 * Moves the content by its anchored position in two phases. Update follows one finger from press
 * to lift and calls the drag hooks; LateUpdate lays the content out, applies spring or glide when
 * no drag is on, and measures the drag's speed for the glide to come. Both judge the range through
 * ContentBounds and OffsetToRange, in viewport units, while touches arrive in pixels and pass
 * through ToViewportPoint. The drag flag, the velocity and the previous content position link the
 * phases.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

namespace {

// Slack in viewport units, so that rounding errors at an edge do not count as out of range.
constexpr float kInRange = 0.001f;
// Speeds below it, in units per second, count as standing still.
constexpr float kRestingSpeed = 1;

float& At(Vector2& value, int axis) { return axis == 0 ? value.x : value.y; }
float At(const Vector2& value, int axis) { return axis == 0 ? value.x : value.y; }

// A critically damped spring from `current` towards `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
  // The lower bound keeps the division below from failing for a zero time.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; the value then stops exactly
  // there instead of swinging back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    speed = 0;
  }
  return output;
}

// How far a drag beyond the edge by `overStretch` moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return overStretch;
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return GetSceneObject().GetComponent<RectTransform>().Get();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* viewport = Viewport();
  return {{0, 0}, viewport ? viewport->size() : Vector2{}};
}

// Needs content to be set. The anchors are applied to the viewport's size, which is why the
// content has to be its direct child.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform& content = *content_;
  const Vector2 view = ViewBounds().max;
  Bounds bounds{{content.anchorMin().x * view.x + content.offsetMin().x, content.anchorMin().y * view.y + content.offsetMin().y},
                {content.anchorMax().x * view.x + content.offsetMax().x, content.anchorMax().y * view.y + content.offsetMax().y}};
  for (int axis = 0; axis < 2; ++axis) {
    // Widening makes small content exactly as large as the view, so it has no range to scroll.
    // Content 60 high in a view of 100 with pivot 1 grows by 40 at the bottom only and so is held
    // at the top.
    const float shortfall = At(view, axis) - (At(bounds.max, axis) - At(bounds.min, axis));
    if (shortfall <= 0) continue;
    const float pivot = At(content.pivot(), axis);
    At(bounds.min, axis) -= shortfall * pivot;
    At(bounds.max, axis) += shortfall * (1 - pivot);
  }
  return bounds;
}

Vector2 ScrollRect::OffsetToRange(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    // A negative toMin is a gap before the content's lower edge, a positive toMax a gap after its
    // upper one. With a view of 0 to 100 and content of 0 to 300, a delta of 20 gives toMin -20,
    // which is the way back.
    const float toMin = At(view.min, axis) - (At(content.min, axis) + At(delta, axis));
    const float toMax = At(view.max, axis) - (At(content.max, axis) + At(delta, axis));
    // Vertically the top edge wins, as lists are read from the top.
    if (axis == 0) {
      if (toMin < -kInRange) {
        At(offset, axis) = toMin;
      } else if (toMax > kInRange) {
        At(offset, axis) = toMax;
      }
    } else if (toMax > kInRange) {
      At(offset, axis) = toMax;
    } else if (toMin < -kInRange) {
      At(offset, axis) = toMin;
    }
  }
  return offset;
}

Vector2 ScrollRect::ToViewportPoint(Vector2 screenPoint) const {
  const RectTransform* viewport = Viewport();
  if (viewport == nullptr) return {};
  const ScreenRect onScreen = ScreenRectOf(*viewport);
  const Vector2 size = viewport->size();
  const Vector2 pixels = onScreen.max - onScreen.min;
  // A viewport 200 units wide shown over 400 pixels turns 100 pixels from its left edge into 50
  // units. An axis without pixels gives 0 rather than a division by zero.
  return {pixels.x > 0 ? (screenPoint.x - onScreen.min.x) * size.x / pixels.x : 0,
          pixels.y > 0 ? (screenPoint.y - onScreen.min.y) * size.y / pixels.y : 0};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content_->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  content_->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content_ || Viewport() == nullptr) return 0;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
  // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
  if (hidden <= kInRange) return At(view.min, axis) > At(content.min, axis) + kInRange ? 1.0f : 0.0f;
  return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(0, position.x);
  SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
  if (!content_ || Viewport() == nullptr) return;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
  // With 200 units hidden and the content's lower edge at -50, position 0.5 gives 0 - 100 + 50 =
  // -50, which puts that edge at -100. The result is written directly, so it also moves an axis
  // whose scrolling is off.
  const float delta = At(view.min, axis) - position * hidden - At(content.min, axis);
  if (std::abs(delta) <= kInRange) return;
  Vector2 anchored = content_->anchoredPosition();
  At(anchored, axis) += delta;
  content_->SetAnchoredPosition(anchored);
}

void ScrollRect::Rebuild() {
  if (content_) RebuildLayoutImmediate(content_->GetSceneObject());
  // Keeps a move caused by the layout from being measured as drag speed in the next LateUpdate.
  if (content_) previousContentPosition_ = content_->anchoredPosition();
}

void ScrollRect::Update() {
  if (!content_ || Viewport() == nullptr) return;
  if (!EventSystem::IsHandlingInput()) {
    if (dragging_) OnEndDrag({pressPoint_});
    pressFinger_.reset();
    return;
  }
  for (int index = 0; index < Input::touchCount(); ++index) {
    const Touch touch = Input::GetTouch(index);
    if (touch.phase == TouchPhase::Began) {
      // The first finger down over the viewport holds the press until it is lifted; others are
      // ignored meanwhile.
      if (pressFinger_ || !ScreenRectOf(*Viewport()).Contains(touch.position)) continue;
      pressFinger_ = touch.fingerId;
      pressPoint_ = touch.position;
      // A finger put down stops the glide, as on a phone.
      StopMovement();
      continue;
    }
    if (!pressFinger_ || touch.fingerId != *pressFinger_) continue;
    const PointerEventData eventData{touch.position};
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      if (dragging_) {
        OnEndDrag(eventData);
        dragEndFrame_ = Time::frameCount();
      }
      pressFinger_.reset();
      continue;
    }
    const Vector2 moved = touch.position - pressPoint_;
    // Measured from the press point in a straight line, so 6 across and 8 up is enough. The drag
    // itself starts from the present position, so the content does not jump by the threshold.
    if (!dragging_ && std::hypot(moved.x, moved.y) >= kDragThresholdPixels) {
      dragFinger_ = touch.fingerId;
      OnBeginDrag(eventData);
    }
    if (dragging_) OnDrag(eventData);
  }
}

// The frame test keeps the answer true after Update has ended the drag, so within the lifting
// frame it does not matter whether the caller runs before or after this view.
bool ScrollRect::IsDraggedBy(int fingerId) const {
  if (dragFinger_ != fingerId) return false;
  return dragging_ || dragEndFrame_ == Time::frameCount();
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  if (!content_) return;
  pointerStart_ = ToViewportPoint(eventData.position);
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  if (!dragging_ || !content_) return;
  // Computed from the start of the drag and not from the last frame, so that edge corrections do
  // not add up.
  Vector2 position = contentStart_ + (ToViewportPoint(eventData.position) - pointerStart_);
  const Vector2 offset = OffsetToRange(position - content_->anchoredPosition());
  position = position + offset;
  if (movementType_ == MovementType::Elastic) {
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already put the content at its edge; this lets it out again by the damped
      // part. Pulled 100 too far in a view of 100, it stands about 35.5 beyond.
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view.max, axis) - At(view.min, axis));
    }
  }
  SetContentAnchoredPosition(position);
}

// The velocity is left alone, as LateUpdate turns it into the glide.
void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  pressFinger_.reset();
  StopMovement();
}

void ScrollRect::LateUpdate() {
  if (!content_ || Viewport() == nullptr) return;
  // The layout comes first because the range depends on the content's size.
  RebuildLayoutImmediate(content_->GetSceneObject());
  const float deltaTime = Time::unscaledDeltaTime();
  const Vector2 offset = OffsetToRange({});
  if (!dragging_ && deltaTime > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = content_->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = At(velocity_, axis);
      if (!Scrolls(axis)) {
        speed = 0;
      } else if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity_, deltaTime);
        if (std::abs(speed) < kRestingSpeed) speed = 0;
      } else if (inertia_) {
        // The power makes the slowing independent of the frame rate: two steps of half a second
        // keep as much speed as one of a whole second, 13.5% at the default rate.
        speed *= std::pow(decelerationRate_, deltaTime);
        if (std::abs(speed) < kRestingSpeed) speed = 0;
        At(position, axis) += speed * deltaTime;
      } else {
        speed = 0;
      }
    }
    // Runs after the glide, so the step that would cross the edge ends on it.
    if (movementType_ == MovementType::Clamped) position = position + OffsetToRange(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && deltaTime > 0) {
    const Vector2 dragSpeed = (content_->anchoredPosition() - previousContentPosition_) * (1 / deltaTime);
    // Smooths the speed over several frames: at 0.02 seconds each frame takes 20% of the new
    // measure. A finger that rests before lifting therefore leaves little glide.
    const float blend = std::min(1.0f, deltaTime * 10);
    velocity_ = velocity_ + (dragSpeed - velocity_) * blend;
  }
  previousContentPosition_ = content_->anchoredPosition();
}

}  // namespace stavo

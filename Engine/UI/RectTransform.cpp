/*
 * Converts between a UI element's stored anchors, pivot, anchored position and size delta and the
 * positions and sizes callers ask for. Only those stored values are kept; sizes are worked out on
 * each call from the screen rectangle and the canvas scale, so they follow changes in the parent.
 * Edge setters rewrite size delta and anchored position together. World positions go through the
 * screen, and through the canvas's camera where it has one.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

Vector2 RectTransform::offsetMin() const {
  // The pivot splits the size delta: anchored x 10, delta 100 and pivot 0.5 give a left offset of
  // -40 and, in offsetMax, a right offset of 60.
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Must be read before the size delta changes, as it is derived from it.
  const Vector2 keptMax = offsetMax();
  sizeDelta_ = keptMax - offset;
  // Uses the new size delta to put the pivot back in proportion. Moving the left offset from -40
  // to 0 with the right at 60 gives delta 60 and anchored x 30.
  anchoredPosition_ = {offset.x + sizeDelta_.x * pivot_.x, offset.y + sizeDelta_.y * pivot_.y};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 keptMin = offsetMin();
  sizeDelta_ = offset - keptMin;
  anchoredPosition_ = {keptMin.x + sizeDelta_.x * pivot_.x, keptMin.y + sizeDelta_.y * pivot_.y};
}

void RectTransform::SetLeft(float left) { SetOffsetMin({left, offsetMin().y}); }

// Top counts downwards from the anchor while offsets count upwards, hence the sign.
void RectTransform::SetTop(float top) { SetOffsetMax({offsetMax().x, -top}); }

Vector2 RectTransform::size() const {
  const float scale = CanvasScaleOf(*this);
  // Screen pixels over canvas scale give canvas units; a scale of zero or less leaves pixels as
  // they are, which avoids dividing by zero.
  return ScreenRectOf(*this).size() * (scale > 0 ? 1 / scale : 1);
}

Rect RectTransform::rect() const {
  const Vector2 own = size();
  // A 200 by 100 element with pivot (0.5, 0) gives x -100, y 0.
  return {-pivot_.x * own.x, -pivot_.y * own.y, own.x, own.y};
}

namespace {

// The camera that draws the element's canvas and how far along its view the canvas's plane lies; no
// camera outside camera-drawn canvases, where the world is the screen.
struct CanvasView {
  const Camera* camera = nullptr;
  float depth = 0;
};

// Without a root canvas or a drawing camera the view is empty, and ScreenToWorld then passes
// pixels through with z 0.
CanvasView ViewOf(const RectTransform& rect) {
  const Canvas* root = RootCanvasOf(rect);
  const Camera* camera = root ? root->drawingCamera() : nullptr;
  if (camera == nullptr) return {};
  // A world-space canvas takes its depth from the difference in z between canvas and camera, other
  // camera-drawn ones from their plane distance.
  return {camera, root->renderMode() == CanvasRenderMode::WorldSpace
                      ? root->GetTransform().Position().z - camera->GetTransform().Position().z
                      : root->planeDistance()};
}

Vector3 ScreenToWorld(const CanvasView& view, Vector2 screen) {
  return view.camera ? view.camera->ScreenToWorldPoint({screen.x, screen.y, view.depth}) : Vector3{screen.x, screen.y, 0};
}

// Where the element's pivot is on the screen.
Vector2 PivotOnScreen(const RectTransform& rect) {
  const ScreenRect screen = ScreenRectOf(rect);
  const Vector2 size = screen.size();
  return {screen.min.x + rect.pivot().x * size.x, screen.min.y + rect.pivot().y * size.y};
}

}  // namespace

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const ScreenRect screen = ScreenRectOf(*this);
  const CanvasView view = ViewOf(*this);
  return {ScreenToWorld(view, screen.min), ScreenToWorld(view, {screen.min.x, screen.max.y}),
          ScreenToWorld(view, screen.max), ScreenToWorld(view, {screen.max.x, screen.min.y})};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const Vector2 parent = ParentSize();
  if (axis == RectAxis::Horizontal) {
    // The anchors already span part of the parent, and the delta holds only the rest: size 300 in
    // a parent of 400 with anchors 0 and 1 gives -100.
    sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  }
}

Vector2 RectTransform::localPosition() const { return AnchorReference() + anchoredPosition_; }

// The inverse of localPosition; both use the same reference, so a value read and set back leaves
// the element in place.
void RectTransform::SetLocalPosition(Vector2 position) { anchoredPosition_ = position - AnchorReference(); }

Vector2 RectTransform::AnchorReference() const {
  // Stands in when the parent has no rectangle, which puts the origin at the screen's centre.
  Vector2 parentPivot{0.5f, 0.5f};
  if (const Transform* parent = GetTransform().Parent()) {
    if (const auto parentRect = parent->GetSceneObject().GetComponent<RectTransform>()) parentPivot = parentRect->pivot();
  }
  const Vector2 parent = ParentSize();
  // The point between the anchors at the element's own pivot fraction. With both anchors at x 1, a
  // parent 400 wide and parent pivot 0.5, the reference is 200 to the right.
  const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {(anchor.x - parentPivot.x) * parent.x, (anchor.y - parentPivot.y) * parent.y};
}

Vector2 RectTransform::ParentSize() const {
  if (const Transform* parent = GetTransform().Parent()) {
    if (const auto parentRect = parent->GetSceneObject().GetComponent<RectTransform>()) return parentRect->size();
  }
  // No parent rectangle: the screen's size in canvas units takes its place, with the same guard on
  // the scale as in size().
  const float scale = CanvasScaleOf(*this);
  return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())} *
         (scale > 0 ? 1 / scale : 1);
}

Vector3 LocalPositionOf(const SceneObject& object) {
  const Vector3 local = object.GetTransform().LocalPosition();
  if (const auto rect = object.GetComponent<RectTransform>()) {
    const Vector2 position = rect->localPosition();
    return {position.x, position.y, local.z};
  }
  return local;
}

void SetLocalPosition(SceneObject& object, Vector3 position) {
  Transform& transform = object.GetTransform();
  if (const auto rect = object.GetComponent<RectTransform>()) {
    rect->SetLocalPosition({position.x, position.y});
    // Only the depth goes to the transform; its x and y are kept, since the rectangle holds the
    // element's place.
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, position.z});
    return;
  }
  transform.SetLocalPosition(position);
}

Vector3 WorldPositionOf(const SceneObject& object) {
  const auto rect = object.GetComponent<RectTransform>();
  return rect ? ScreenToWorld(ViewOf(*rect), PivotOnScreen(*rect)) : object.GetTransform().Position();
}

void SetWorldPosition(SceneObject& object, Vector3 position) {
  const auto rect = object.GetComponent<RectTransform>();
  if (!rect) {
    object.GetTransform().SetPosition(position);
    return;
  }
  const CanvasView view = ViewOf(*rect);
  // Brings the target into screen pixels, where the pivot is measured too. Its z is not used
  // afterwards, so the element stays on its canvas's plane.
  const Vector3 target = view.camera ? view.camera->WorldToScreenPoint(position) : position;
  // The pivot moves with the anchored position, one canvas unit per `scale` pixels.
  const Vector2 pivot = PivotOnScreen(*rect);
  const float scale = CanvasScaleOf(*rect);
  const float pixelsPerUnit = scale > 0 ? scale : 1;
  // Moves by the difference, so anchors and parent size need not be worked out: 50 pixels to the
  // right at scale 2 add 25 units.
  rect->SetAnchoredPosition(rect->anchoredPosition() +
                            Vector2{(target.x - pivot.x) / pixelsPerUnit, (target.y - pivot.y) / pixelsPerUnit});
}

}  // namespace stavo

/*
 * Polls the touches each frame and starts one SelectionLoop for every new touch that lands on a
 * free Selectable. The loop then drives that Selectable through Select, Drag and Deselect, reading
 * its finger's touch afresh each frame. The shared count of running loops holds Update back until
 * the last of them has ended.
 */
#include "Game/Core/InputSystem/InputManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UIRaycast.h"

namespace Plovix::Game::InputSystem {
namespace {

// Counts a loop as running for as long as it lives. It shares ownership of the counter, so
// counting down works even after the manager is gone, and it cannot be copied, since a copy would
// count down without having counted up.
class LoopCount {
 public:
  explicit LoopCount(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
  LoopCount(const LoopCount&) = delete;
  LoopCount& operator=(const LoopCount&) = delete;
  ~LoopCount() { --*count_; }

 private:
  std::shared_ptr<int> count_;
};

bool HasEnded(stavo::TouchPhase phase) {
  return phase == stavo::TouchPhase::Ended || phase == stavo::TouchPhase::Canceled;
}

}  // namespace

void InputManager::Update() {
  if (!isEnabled_ || stavo::Input::touchCount() == 0 || isTrackingFinger()) return;
  for (int i = 0; i < stavo::Input::touchCount(); ++i) {
    const stavo::Touch touch = stavo::Input::GetTouch(i);
    if (touch.phase != stavo::TouchPhase::Began) continue;
    // A touch on a button or panel of the UI belongs to the UI, never to what lies under it.
    if (stavo::UIRaycast::TopTargetAt(touch.position).object != nullptr) continue;
    const TouchHit hit = HitUnder(touch.position);
    if (hit.kind == HitKind::Nothing) continue;
    // Unlike a miss, a blocked touch also drops the touches after it in this frame's list.
    if (hit.kind == HitKind::Blocking) break;
    StartRoutine(SelectionLoop(hit.selectable, touch.fingerId));
  }
}

InputManager::TouchHit InputManager::HitUnder(stavo::Vector2 screenPoint) const {
  const stavo::Camera* camera = camera_.Get();
  if (camera == nullptr) return {};
  const stavo::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  const stavo::Ref<stavo::BoxCollider2D> collider = stavo::Physics2D::GetRayIntersection(ray);
  if (!collider) return {};
  // The orthographic ray runs along +z from the camera, so the depth along it is the z difference.
  const float depth = collider->GetTransform().Position().z - ray.origin.z;
  if (depth < 0 || depth > raycastDistance_) return {};
  stavo::Ref<Selectable> selectable = collider->GetSceneObject().GetComponent<Selectable>();
  // A Selectable already held counts as blocking, so a second finger cannot take it over.
  if (!selectable || !selectable->isEnabled() || selectable->isSelected()) return {HitKind::Blocking, {}};
  return {HitKind::Free, selectable};
}

std::optional<stavo::Touch> InputManager::TouchOf(int fingerID) const {
  if (!isEnabled_) return std::nullopt;
  for (int i = 0; i < stavo::Input::touchCount(); ++i) {
    const stavo::Touch touch = stavo::Input::GetTouch(i);
    if (touch.fingerId == fingerID) return touch;
  }
  return std::nullopt;
}

stavo::Routine InputManager::SelectionLoop(stavo::Ref<Selectable> selectable, int fingerID) {
  // Constructed before Select, so handlers of OnSelect already see isTrackingFinger as true.
  const LoopCount counted(followedFingers_);
  selectable->Select(fingerID);
  for (;;) {
    const std::optional<stavo::Touch> touch = TouchOf(fingerID);
    // Checked again after every wait, because the object or the camera may have gone in the
    // meantime.
    if (!touch || !selectable || !camera_) break;
    if (touch->phase == stavo::TouchPhase::Moved) {
      const stavo::Vector3 world = camera_->ScreenToWorldPoint({touch->position.x, touch->position.y, 0});
      selectable->Drag({world.x, world.y}, touch->deltaPosition);
    }
    co_yield stavo::NextFrame{};
    // This is the phase read before the wait, so a lifted finger is released one frame after its
    // end was seen.
    if (HasEnded(touch->phase)) break;
  }
  if (selectable) selectable->Deselect();
}

}  // namespace Plovix::Game::InputSystem

/*
 * Pairs each finger's press with its release and taps the element when both fall on the same one.
 * Update stores what a finger went down on in pressed_ and, on release, resolves the target again
 * through TargetAt before Tap calls it.
 */
#include "Engine/UI/PointerClicks.h"

#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRaycast.h"

namespace stavo {

namespace {

// The element that takes a tap on the hit object: the nearest button or click handler at or above it.
Component* HandlerAt(SceneObject& hit) {
  // A disabled button or handler does not stop the search; it goes on to the object's other
  // handlers and then to the parent. On one object an enabled button wins over other handlers.
  for (Transform* at = &hit.GetTransform(); at != nullptr; at = at->Parent()) {
    SceneObject& object = at->GetSceneObject();
    if (const auto button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled()) return button.Get();
    for (const auto& handler : object.GetComponents<IPointerClickHandler>()) {
      auto* component = dynamic_cast<Component*>(handler.Get());
      if (component != nullptr && component->IsActiveAndEnabled()) return component;
    }
  }
  return nullptr;
}

bool DraggedAScrollView(int fingerId) {
  for (const auto& scroll : Engine::Current().FindObjectsOfType<ScrollRect>()) {
    if (scroll->IsDraggedBy(fingerId)) return true;
  }
  return false;
}

}  // namespace

Component* PointerClicks::TargetAt(Vector2 screenPoint) {
  const UIRaycastHit hit = UIRaycast::TopTargetAt(screenPoint);
  // Only the topmost hit counts: if it is not interactable, nothing beneath it is tried.
  if (hit.object == nullptr || !hit.interactable) return nullptr;
  return HandlerAt(*hit.object);
}

void PointerClicks::Tap(Component& target, Vector2 screenPoint) {
  if (auto* button = dynamic_cast<Button*>(&target)) {
    button->Click();
  } else if (auto* handler = dynamic_cast<IPointerClickHandler*>(&target)) {
    handler->OnPointerClick({screenPoint});
  }
}

void PointerClicks::Update() {
  const bool handling = EventSystem::IsHandlingInput();
  for (int index = 0; index < Input::touchCount(); ++index) {
    const Touch touch = Input::GetTouch(index);
    if (touch.phase == TouchPhase::Began) {
      const Component* down = handling ? TargetAt(touch.position) : nullptr;
      // Keeps an index instead of a pointer, since the component may be destroyed before the
      // finger lifts. A press on nothing is stored too, replacing any older entry for that finger
      // id.
      pressed_[touch.fingerId] = down ? std::optional(down->CreationIndex()) : std::nullopt;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      const auto pressed = pressed_.find(touch.fingerId);
      const std::optional<std::uint64_t> down = pressed == pressed_.end() ? std::nullopt : pressed->second;
      // Erased before the checks below, so a canceled or refused release leaves no entry behind.
      if (pressed != pressed_.end()) pressed_.erase(pressed);
      // Asked again here because a tap earlier in this loop may have changed the answer.
      if (touch.phase == TouchPhase::Canceled || !down || !EventSystem::IsHandlingInput()) continue;
      if (DraggedAScrollView(touch.fingerId)) continue;
      Component* up = TargetAt(touch.position);
      if (up != nullptr && up->CreationIndex() == *down) Tap(*up, touch.position);
    }
  }
}

}  // namespace stavo

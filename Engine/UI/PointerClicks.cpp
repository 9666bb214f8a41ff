#include "Engine/UI/PointerClicks.h"

#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/ScrollRect.h"

namespace stavo {

namespace {

int SortingOrderOf(const Component& component) {
  const auto canvas = component.GetSceneObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->sortingOrder() : 0;
}

bool IsUnder(const Component& component, Vector2 screenPoint) {
  const auto rect = component.GetSceneObject().GetComponent<RectTransform>();
  return component.IsActiveAndEnabled() && rect && ScreenRectOf(*rect).Contains(screenPoint);
}

void ConsiderTop(Component& candidate, Vector2 screenPoint, Component*& top) {
  if (!IsUnder(candidate, screenPoint)) return;
  if (top == nullptr) {
    top = &candidate;
    return;
  }
  const int order = SortingOrderOf(candidate);
  const int topOrder = SortingOrderOf(*top);
  if (order > topOrder || (order == topOrder && candidate.CreationIndex() > top->CreationIndex())) top = &candidate;
}

bool DraggedAScrollView(int fingerId) {
  for (const auto& scroll : Engine::Current().FindObjectsOfType<ScrollRect>()) {
    if (scroll->IsDraggedBy(fingerId)) return true;
  }
  return false;
}

}  // namespace

Component* PointerClicks::TargetAt(Vector2 screenPoint) {
  Component* top = nullptr;
  const Engine& engine = Engine::Current();
  for (const auto& handler : engine.FindObjectsOfType<IPointerClickHandler>()) {
    if (auto* component = dynamic_cast<Component*>(handler.Get())) ConsiderTop(*component, screenPoint, top);
  }
  for (const auto& button : engine.FindObjectsOfType<Button>()) ConsiderTop(*button.Get(), screenPoint, top);
  return top;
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
      pressed_[touch.fingerId] = down ? std::optional(down->CreationIndex()) : std::nullopt;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      const auto pressed = pressed_.find(touch.fingerId);
      const std::optional<std::uint64_t> down = pressed == pressed_.end() ? std::nullopt : pressed->second;
      if (pressed != pressed_.end()) pressed_.erase(pressed);
      if (touch.phase == TouchPhase::Canceled || !down || !EventSystem::IsHandlingInput()) continue;
      if (DraggedAScrollView(touch.fingerId)) continue;
      Component* up = TargetAt(touch.position);
      if (up != nullptr && up->CreationIndex() == *down) Tap(*up, touch.position);
    }
  }
}

}  // namespace stavo

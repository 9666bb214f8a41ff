#pragma once
// A headless engine with an event system taking taps, UI rectangles made in one call, and a receiver
// for the native ad SDK stand-in's messages.

#include <string>
#include <vector>

#include "Base/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"

namespace stavo::testing {

// A layout element of a fixed preferred size, standing in for a text or an image.
class FixedPreferredSize final : public Component, public ILayoutElement {
 public:
  explicit FixedPreferredSize(Vector2 size) : size_(size) {}
  void SetSize(Vector2 size) { size_ = size; }
  float preferredWidth() const override { return size_.x; }
  float preferredHeight() const override { return size_.y; }

 private:
  Vector2 size_;
};

// The receiver object the native ad SDK stand-in answers: the names of the messages that reached it.
class SdkMessages final : public Component {
 public:
  SdkMessages(std::vector<std::string>& journal, const std::vector<std::string>& methods) {
    for (const auto& method : methods) {
      RegisterMessage(method, [&journal, method](const sys::Object&) { journal.push_back(method); });
    }
  }
};

struct RectSpec {
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{0, 0};
  Vector2 pivot{0, 0};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};
};

class UiTest : public EngineTest {
 protected:
  UiTest() {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerClicks>();
  }

  Ref<RectTransform> NewRect(const std::string& name, const RectSpec& spec, RectTransform* parent = nullptr) {
    SceneObject& object = NewObject(name);
    if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform(), false);
    auto rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin(spec.anchorMin);
    rect->SetAnchorMax(spec.anchorMax);
    rect->SetPivot(spec.pivot);
    rect->SetSizeDelta(spec.sizeDelta);
    rect->SetAnchoredPosition(spec.anchoredPosition);
    return rect;
  }

  void Tap(Vector2 point) {
    Host().Input().QueueTouch(0, TouchPhase::Began, point);
    Host().Step();
    Host().Input().QueueTouch(0, TouchPhase::Ended, point);
    Host().Step();
  }
};

}  // namespace stavo::testing

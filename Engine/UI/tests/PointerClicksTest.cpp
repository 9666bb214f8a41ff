// Touches become taps on the top UI element that was under the finger both when it went down and when
// it was lifted.

#include "Engine/UI/PointerClicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {
namespace {

// Touches are played over 100 x 100 elements, and what reaches the elements' click handlers is
// compared with what was expected. Every element sits on a canvas of its own, whose sorting order
// decides which one is on top. The recorders in a test share the fixture's list, so the list shows
// who was tapped, where and in what order. A step after building the scene comes before the first
// touch.
class TapRecorder final : public Component, public IPointerClickHandler {
 public:
  explicit TapRecorder(std::vector<std::string>& taps) : taps_(taps) {}
  void OnPointerClick(const PointerEventData& eventData) override {
    taps_.push_back(GetSceneObject().Name() + "@" + std::to_string(static_cast<int>(eventData.position.x)));
  }

 private:
  // A reference to the test's own list, which has to outlive any tap.
  std::vector<std::string>& taps_;
};

class PointerClicksTest : public testing::EngineTest {
 protected:
  PointerClicksTest() {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerClicks>();
  }

  // A full-screen canvas with an element covering the left 100 x 100 pixels.
  SceneObject& Element(const std::string& name, int sortingOrder) {
    SceneObject& canvas = NewObject(name + "Canvas");
    canvas.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    SceneObject& element = NewObject(name);
    element.GetTransform().SetParent(&canvas.GetTransform());
    auto rect = element.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    return element;
  }

  void Tap(Vector2 down, Vector2 up) {
    Host().Input().QueueTouch(0, TouchPhase::Began, down);
    Host().Step();
    Host().Input().QueueTouch(0, TouchPhase::Ended, up);
    Host().Step();
  }

  std::vector<std::string> taps;
};

TEST_F(PointerClicksTest, TheTopElementUnderTheFingerIsTapped) {
  // Front is made first, so it wins through its higher sorting order and not by being the newest.
  Element("Front", 5).AddComponent<TapRecorder>(taps);
  Element("Back", 1).AddComponent<TapRecorder>(taps);
  Host().Step();
  // The recorded x is 60, where the finger was lifted, not 50, where it went down.
  Tap({50, 50}, {60, 50});
  Tap({150, 50}, {150, 50});  // beside both
  EXPECT_EQ(taps, (std::vector<std::string>{"Front@60"}));
}

TEST_F(PointerClicksTest, AButtonUnderTheFingerIsClicked) {
  int clicks = 0;
  Element("Button", 0).AddComponent<Button>()->AddClickListener([&] { ++clicks; });
  Host().Step();
  // The finger moves 80 pixels each way but stays on the button, so it still counts as a click.
  Tap({10, 10}, {90, 90});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerClicksTest, NoTapWhenTheFingerLeavesTheElementOrUiInputIsOff) {
  Element("Target", 0).AddComponent<TapRecorder>(taps);
  Host().Step();
  Tap({50, 50}, {150, 50});
  // The next tap stays on the element, so only the disabled event system can keep it from being
  // recorded.
  EventSystem::current()->SetEnabled(false);
  Tap({50, 50}, {50, 50});
  EXPECT_TRUE(taps.empty());
}

}  // namespace
}  // namespace stavo

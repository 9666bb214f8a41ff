// The scroll view places its content by normalised position, pulls content out of range back, follows a
// dragging finger, glides on after it and calls the drag hooks a subclass extends.

#include "Engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TouchScript.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

using testing::RectSpec;
using testing::TouchPoint;
using testing::TouchScript;

class RecordingScrollRect final : public ScrollRect {
 public:
  std::vector<std::string> hooks;

 protected:
  void OnBeginDrag(const PointerEventData& eventData) override {
    ScrollRect::OnBeginDrag(eventData);
    hooks.push_back("begin");
  }
  void OnDrag(const PointerEventData& eventData) override {
    ScrollRect::OnDrag(eventData);
    if (hooks.empty() || hooks.back() != "drag") hooks.push_back("drag");
  }
  void OnEndDrag(const PointerEventData& eventData) override {
    ScrollRect::OnEndDrag(eventData);
    hooks.push_back("end");
  }
};

// A 400 x 400 view at the screen's lower left over a column 1000 high pinned to its top.
class ScrollRectTest : public testing::UiTest {
 protected:
  ScrollRectTest() {
    auto view = NewRect("Scroll View", {{0, 0}, {0, 0}, {0, 0}, {400, 400}});
    viewport = NewRect("Viewport", {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, view.Get());
    content = NewRect("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}}, viewport.Get());
    scroll = view->GetSceneObject().AddComponent<RecordingScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
  }

  float ContentY() const { return content->anchoredPosition().y; }

  Ref<RectTransform> viewport;
  Ref<RectTransform> content;
  Ref<RecordingScrollRect> scroll;
};

TEST_F(ScrollRectTest, NormalisedPositionsRunOverTheContentsRange) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentY(), 600);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentY(), 450);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  scroll->SetHorizontalNormalizedPosition(0.7f);  // not a scrolling axis, and no room on it
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);

  // Content shorter than the view stays at its top whatever is asked.
  content->SetSizeDelta({0, 300});
  scroll->SetVerticalNormalizedPosition(0);
  Host().Step();
  EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, APositionOutsideTheRangeIsTakenAndPulledBackAtTheNextLayout) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetVerticalNormalizedPosition(-1);
  EXPECT_FLOAT_EQ(ContentY(), 1200);
  Host().Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

  // Elastic content springs back over a few frames instead.
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  scroll->SetVerticalNormalizedPosition(2);
  Host().Step();
  EXPECT_GT(ContentY(), -600);
  EXPECT_LT(ContentY(), 0);
  Host().RunFrames(60);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
  EXPECT_EQ(scroll->velocity(), Vector2{});
}

TEST_F(ScrollRectTest, AFingerDragsTheContentWhichGlidesOnAfterItIsLifted) {
  TouchScript script;
  script.Down(0, TouchPoint::Screen(200, 100)).Frame().Glide(0, TouchPoint::Screen(200, 300), 5);
  script.Play(Host());
  // The drag starts once the finger has moved 40 pixels, at (200, 140): the content follows the rest.
  EXPECT_FLOAT_EQ(ContentY(), 160);
  EXPECT_TRUE(scroll->IsDragging());
  script.Frame().Up(0);
  script.Play(Host());
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_GT(scroll->velocity().y, 0);

  const float released = ContentY();
  Host().RunFrames(10);
  EXPECT_GT(ContentY(), released);
  Host().RunFrames(600);
  EXPECT_EQ(scroll->velocity(), Vector2{});
  EXPECT_EQ(scroll->hooks, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(ScrollRectTest, DraggingPastTheEdgeStretchesLessThanTheFingerAndSpringsBack) {
  TouchScript script;
  script.Down(0, TouchPoint::Screen(200, 300)).Frame().Glide(0, TouchPoint::Screen(200, 100), 4);
  script.Play(Host());
  EXPECT_LT(ContentY(), 0);
  EXPECT_GT(ContentY(), -150);
  script.Frame().Up(0).Hold(60);
  script.Play(Host());
  EXPECT_NEAR(ContentY(), 0, 0.1);  // within a tenth of a unit after a second
}

TEST_F(ScrollRectTest, AFingerThatDraggedTheContentTapsNothingWhenLifted) {
  // A button over the whole content: the finger stays on it while it drags it.
  int clicks = 0;
  auto button = NewRect("Row", {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, content.Get());
  button->GetSceneObject().AddComponent<Button>()->AddClickListener([&] { ++clicks; });
  Host().Step();
  TouchScript drag;
  drag.Down(0, TouchPoint::Screen(200, 100)).Frame().Glide(0, TouchPoint::Screen(200, 300), 5).Frame().Up(0);
  drag.Play(Host());
  EXPECT_EQ(clicks, 0);
  Tap({200, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, NothingIsDraggedWithoutAnEventSystemHandlingInputOrFromOutsideTheView) {
  TouchScript outside;
  outside.Down(0, TouchPoint::Screen(600, 100)).Frame().Glide(0, TouchPoint::Screen(600, 300), 5).Frame().Up(0);
  outside.Play(Host());
  GetEngine().FindObjectsOfType<EventSystem>().front()->SetEnabled(false);
  TouchScript inside;
  inside.Down(0, TouchPoint::Screen(200, 100)).Frame().Glide(0, TouchPoint::Screen(200, 300), 5).Frame().Up(0);
  inside.Play(Host());
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_TRUE(scroll->hooks.empty());
}

}  // namespace
}  // namespace stavo

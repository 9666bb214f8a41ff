// The probe finds what a player sees by name or path, taps, drags and types through the input, and
// reads back the texts and rectangles.

#include "Engine/Testing/UI/UiProbe.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {
namespace {

// A canvas "Menu" with "Panel" holding a button "Ok" labelled "OK" at (10, 20) sized 100 x 40, a field
// "Name" above it, and an inactive "Hidden"; a second "Ok" at the top level elsewhere.
class UiProbeTest : public testing::EngineTest {
 protected:
  // Button::Click refuses a tap unless the current event system handles input, so the scene gets
  // one before anything clickable.
  UiProbeTest() {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerClicks>();
    SceneObject& menu = NewObject("Menu");
    menu.AddComponent<Canvas>();
    SceneObject& panel = Child(menu, "Panel", {0, 0}, {400, 400});
    SceneObject& ok = Child(panel, "Ok", {10, 20}, {100, 40});
    ok.AddComponent<Image>();
    ok.AddComponent<Button>()->AddClickListener([this] { ++clicks; });
    Child(ok, "Label", {0, 0}, {100, 40}).AddComponent<TextLabel>()->SetText("OK");
    SceneObject& name = Child(panel, "Name", {10, 100}, {200, 40});
    name.AddComponent<Image>();
    field = name.AddComponent<InputField>();
    Child(panel, "Hidden", {0, 0}, {10, 10}).SetActive(false);
    // Shares its name with the panel's button, so a search for plain "Ok" has two candidates, and
    // the tests expect the panel's.
    Child(NewObject("Elsewhere"), "Ok", {300, 300}, {10, 10});
  }

  // Anchors and pivot all sit at the parent's lower left corner, so `position` is simply the
  // offset of the child's lower left corner from the parent's, and `size` is its full size. The
  // rectangles expected in the tests are sums that rely on this.
  SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
  }

  // Built before the constructor body creates the scene, so the tests depend on the probe looking
  // objects up when it is called.
  testing::UiProbe probe{Host()};
  Ref<InputField> field;
  int clicks = 0;
};

TEST_F(UiProbeTest, FindsByNameOrPathAndOnlyActiveObjectsUnlessAsked) {
  struct Case {
    const char* path;
    bool includeInactive;
    const char* parent;  // of the match; nullptr: no match
  };
  // A path may start below the top level, as "Panel/Hidden" does, but may not skip a level:
  // "Menu/Ok" finds nothing because "Panel" lies between.
  const Case cases[] = {
      {"Ok", false, "Panel"},           {"Menu/Panel/Ok", false, "Panel"}, {"Elsewhere/Ok", false, "Elsewhere"},
      {"Menu/Ok", false, nullptr},      {"Hidden", false, nullptr},        {"Panel/Hidden", true, "Panel"},
      {"Menu/Panel/Nope", false, nullptr},
  };
  for (const auto& c : cases) {
    auto found = probe.Find(c.path, c.includeInactive);
    if (c.parent == nullptr) {
      EXPECT_FALSE(found) << c.path;
    } else {
      // Ends the test on a miss, since the next line dereferences the result.
      ASSERT_TRUE(found) << c.path;
      EXPECT_EQ(found->GetTransform().Parent()->GetSceneObject().Name(), c.parent) << c.path;
    }
  }
  // Where Find reports an inactive object as an empty result, Get throws.
  EXPECT_THROW(probe.Get("Hidden"), sys::InvalidOperationException);
}

TEST_F(UiProbeTest, ReadsTextsAndScreenRectangles) {
  // The text sits on the child "Label", so TextOf has to look below the named object.
  EXPECT_EQ(probe.TextOf("Ok"), "OK");
  const ScreenRect rect = probe.RectOf("Menu/Panel/Ok");
  // The panel lies at the canvas origin, so the button spans 10 to 10 + 100 and 20 to 20 + 40,
  // with its centre at (60, 40).
  EXPECT_EQ(rect.min, (Vector2{10, 20}));
  EXPECT_EQ(rect.max, (Vector2{110, 60}));
  EXPECT_EQ(probe.CenterOf("Ok"), (Vector2{60, 40}));
}

TEST_F(UiProbeTest, TapsButtonsAndTypesIntoFields) {
  probe.Click("Ok");
  probe.Click("Ok");
  EXPECT_EQ(clicks, 2);

  probe.Type("Name", "abc");
  EXPECT_EQ(probe.TextOf("Name"), "abc");
  // Typing must also leave the field again, not only fill it.
  EXPECT_FALSE(field->isFocused());
}

TEST_F(UiProbeTest, DragsAScrollViewByTheFingersWay) {
  SceneObject& view = Child(probe.Get("Panel"), "View", {200, 0}, {200, 200});
  view.AddComponent<Image>();
  // The bottom is at -800 and the height 1000, so the top is at 200, the view's own height; 800
  // units hang below, leaving room to scroll upwards.
  SceneObject& content = Child(view, "Content", {0, -800}, {200, 1000});  // its top at the view's
  auto scroll = view.AddComponent<ScrollRect>();
  scroll->SetContent(content.GetComponent<RectTransform>());
  const float before = probe.RectOf("View/Content").min.y;
  probe.Drag("View", {0, 80});
  // The content follows the finger up. Only 60 of the 80 dragged are demanded, so the test
  // tolerates a little movement lost on the way.
  EXPECT_GT(probe.RectOf("View/Content").min.y, before + 60);
}

}  // namespace
}  // namespace stavo

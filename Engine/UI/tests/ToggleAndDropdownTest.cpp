// Switches flip on a tap and show their graphic while on; drop-down lists open on a tap, choose the
// option tapped and close on a tap beside them.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

class Checkmark final : public Graphic {
 public:
  void Draw(UIDrawContext& /*context*/) const override {}
};

using ToggleAndDropdownTest = testing::UiTest;

TEST_F(ToggleAndDropdownTest, ATapFlipsAnInteractableToggleAndItsGraphicFollows) {
  auto rect = NewRect("Toggle", {});
  auto toggle = rect->GetSceneObject().AddComponent<Toggle>();
  auto mark = NewRect("Checkmark", {}, rect.Get())->GetSceneObject().AddComponent<Checkmark>();
  toggle->SetGraphic(mark);
  std::vector<bool> heard;
  toggle->AddValueChangedListener([&](bool isOn) { heard.push_back(isOn); });
  EXPECT_FALSE(mark->IsEnabled());
  Host().Step();

  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->IsEnabled());
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->IsEnabled());
  toggle->SetIsOn(false);  // no change, no call
  toggle->SetInteractable(false);
  Tap({50, 50});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(ToggleAndDropdownTest, ADropdownListChoosesTheTappedOptionAndCloses) {
  auto rect = NewRect("Dropdown", {{0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 1000}});
  auto caption = NewRect("Label", {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, rect.Get())->GetSceneObject().AddComponent<TextLabel>();
  auto dropdown = rect->GetSceneObject().AddComponent<Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->AddOptions({"production", "staging", "development"});
  std::vector<int> heard;
  dropdown->AddValueChangedListener([&](int value) { heard.push_back(value); });
  EXPECT_EQ(caption->text(), "production");
  Host().Step();

  Tap({150, 1050});
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->items().size(), 3u);
  Tap({150, 750});  // the third row, two rows below the first one under the dropdown
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "development");

  // A tap beside the open list closes it without a choice.
  Tap({150, 1050});
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap({900, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  Host().Step();
  EXPECT_TRUE(GetEngine().FindObjectsOfType<Button>().empty());

  dropdown->SetValue(7);  // clamped to the last option: no change
  dropdown->SetValue(-3);
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));

  // Left open as the engine ends: the list and its blocker go with it.
  Tap({150, 1050});
  EXPECT_TRUE(dropdown->IsExpanded());
}

}  // namespace
}  // namespace stavo

// A panel that grows out of the control that opened it: it starts at that control's size, rises by 200
// with its content hidden and all UI input off, and shrinks back before it is popped.

#include "Game/Shell/Menus/UpwardExpandingMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/UI/EventSystem.h"
#include "Game/Shell/tests/ScreenStackScene.h"

namespace Plovix::Shell::MenuSystem::Testing {
namespace {

using ::testing::ElementsAre;

class ExpandingMenuTest : public ScreenStackScene {
 protected:
  ExpandingMenuTest() {
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    root = AddScreen<Screen>("Root", MenuType::Main, false, true);
    stavo::SceneObject& panelObject = NewObject("Settings");
    panelObject.GetTransform().SetParent(&menus_.GetTransform(), false);
    // The panel is switched off before its menu component is added, so it is not on screen when
    // the manager starts with the root.
    panelObject.SetActive(false);
    rect = panelObject.AddComponent<stavo::RectTransform>();
    // Anchors and pivot all lie at the top left corner, so the anchored position places the
    // panel's own top left corner: y = -300 reads as a top of 300, and a rise of 200 ends at 100.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({20, -300});
    // Differs from the opener's 100 by 80 set below, so the size checks can tell which of the two
    // the panel took.
    rect->SetSizeDelta({500, 600});
    panel = panelObject.AddComponent<Journaled<UpwardExpandingMenu>>(journal_, "Settings", MenuType::Settings, true);

    panel->content = NewChildRect("Content", panelObject);
    panel->initiatingRect = NewObject("SettingsButton").AddComponent<stavo::RectTransform>();
    panel->initiatingRect->SetSizeDelta({100, 80});
    StartManager(root);
    Host().Step();
  }

  stavo::Ref<stavo::RectTransform> NewChildRect(const char* name, stavo::SceneObject& parent) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object.AddComponent<stavo::RectTransform>();
  }

  // Goes by the whole hierarchy, so it is also false while the panel itself is inactive.
  bool ContentShown() const { return panel->content->GetSceneObject().ActiveInHierarchy(); }

  stavo::Ref<Screen> root;
  stavo::Ref<stavo::RectTransform> rect;
  stavo::Ref<Journaled<UpwardExpandingMenu>> panel;
};

TEST_F(ExpandingMenuTest, OpeningGrowsFromTheOpenersSizeWithTheUiInputOff) {
  manager_->PresentMenu(MenuType::Settings);
  Host().Step();
  EXPECT_EQ(rect->size().x, 100) << "the opener's size, anchors kept";
  // One step has already run, so the height may be slightly off 80; the width must match exactly.
  EXPECT_NEAR(rect->size().y, 80, 1) << "and its height, less the first step of the rise";
  EXPECT_EQ(rect->left(), 20);
  EXPECT_FALSE(ContentShown());
  EXPECT_FALSE(stavo::EventSystem::IsHandlingInput());
  Host().Step();
  EXPECT_LT(rect->top(), 300) << "rising";
  EXPECT_GT(rect->top(), 100);

  Host().RunUntil([&] { return !manager_->isPresenting(); }, 30);
  EXPECT_EQ(rect->top(), 100) << "200 higher than where it started";
  EXPECT_EQ(rect->left(), 20);
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(stavo::EventSystem::IsHandlingInput());
  EXPECT_EQ(journal_.back(), "Settings.DidAppear");
}

TEST_F(ExpandingMenuTest, ClosingShrinksWithTheContentHiddenAndThenPops) {
  manager_->PresentMenu(MenuType::Settings);
  Host().RunUntil([&] { return !manager_->isPresenting(); }, 30);
  // Drops the entries from opening, so the order checked below covers the closing alone.
  journal_.clear();

  panel->Close();
  // Checked before any frame runs: Close hides the content itself and does not leave it to the
  // animation.
  EXPECT_FALSE(ContentShown());
  Host().Step();
  EXPECT_GT(rect->top(), 100) << "shrinking";
  EXPECT_EQ(manager_->activeMenu(), panel) << "popped only at the end";

  Host().RunUntil([&] { return manager_->activeMenu() == root; }, 30);
  // The wait ends once the root is active, so all four calls must have been made by then.
  // ElementsAre also fails on an extra or reordered call.
  EXPECT_THAT(journal_, ElementsAre("Settings.WillDisappear", "Root.WillAppear", "Settings.DidDisappear",
                                    "Root.DidAppear"));
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem::Testing

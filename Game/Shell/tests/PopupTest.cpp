// Popups slide their panel in from below with an ease-in cubic over 0.3 s of real time, hold the board's
// input off while they are up, and close through their manager.

#include "Game/Shell/Menus/Popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Time.h"
#include "Game/Shell/tests/ScreenStackScene.h"

namespace Plovix::Shell::MenuSystem::Testing {
namespace {

using ::testing::ElementsAre;

// Takes the place of the board's input and only keeps the flag, so tests can read what the popup
// last set.
class BoardInput final : public stavo::Component, public IInputSwitch {
 public:
  bool isEnabled() const override { return enabled_; }
  void SetIsEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

class PopupTest : public ScreenStackScene {
 protected:
  PopupTest() {
    root = AddScreen<Screen>("Root", MenuType::InGame, false, true);
    popup = AddScreen<JournaledPopup>("Popup", MenuType::Pause, true);
    input = NewObject("Input").AddComponent<BoardInput>();
    // The input and the panel are attached before the manager starts, so the popup has both when
    // it is first presented.
    popup->inputManager = input;
    stavo::SceneObject& panelObject = NewObject("Panel");
    panelObject.GetTransform().SetParent(&popup->GetTransform(), false);
    panel = panelObject.AddComponent<stavo::RectTransform>();
    popup->innerPanel = panel;
    StartManager(root);
    Host().Step();
  }

  // The panel's height at the end of each frame until the popup has appeared.
  std::vector<float> SlideIn() {
    // Presenting journals nothing until the next frame, so clearing the journal here loses no
    // entry of this popup. Heights are collected once the journal has its first entry, which skips
    // any check made before the popup begins to appear. The run stops when the popup is active and
    // the presentation has ended, or after 60 frames.
    manager_->PresentMenu(MenuType::Pause);
    std::vector<float> heights;
    journal_.clear();
    Host().RunUntil(
        [&] {
          if (!journal_.empty()) heights.push_back(panel->anchoredPosition().y);
          return manager_->activeMenu() == popup && !manager_->isPresenting();
        },
        60);
    return heights;
  }

  stavo::Ref<Screen> root;
  stavo::Ref<JournaledPopup> popup;
  stavo::Ref<BoardInput> input;
  stavo::Ref<stavo::RectTransform> panel;
};

TEST_F(PopupTest, ThePanelRisesFromThreeTimesItsRestBelowWithAnEaseInCubic) {
  // Resting at 100, the panel starts at -3 * 100 = -300 and has 400 to travel.
  panel->SetAnchoredPosition({30, 100});
  const std::vector<float> heights = SlideIn();

  // 0.3 s at 60 frames per second is 18 frames; fewer would make the indices below unsafe.
  ASSERT_GE(heights.size(), 18u);
  // The slide starts in the frame of the will-appear: after n frames (n/60 s) the ease is (n/18)³.
  for (std::size_t frame : {std::size_t{0}, std::size_t{8}, std::size_t{14}}) {
    const float progress = static_cast<float>(frame + 1) / 18;
    // Frame 8 is halfway, so the ease is 0.125 and the height -300 + 50 = -250. Frame 14 gives
    // (15/18)³, about 0.579, and a height near -68.5.
    EXPECT_NEAR(heights[frame], -300 + 400 * progress * progress * progress, 0.5f) << "frame " << frame;
  }
  EXPECT_EQ(panel->anchoredPosition(), (stavo::Vector2{30, 100})) << "exactly at rest, across unchanged";
  EXPECT_EQ(journal_.back(), "Popup.DidAppear");
}

TEST_F(PopupTest, APanelRestingAtZeroDoesNotMove) {
  panel->SetAnchoredPosition({5, 0});
  // Three times zero is still zero, so start and rest coincide and each recorded height must be
  // exactly 0.
  for (float height : SlideIn()) EXPECT_EQ(height, 0);
  EXPECT_EQ(journal_.back(), "Popup.DidAppear");
}

TEST_F(PopupTest, APopupPresentedWhileTheGameTimeStandsStillStillArrives) {
  panel->SetAnchoredPosition({0, 100});
  // A slide measured in game time would never advance at scale 0, and the popup would never finish
  // appearing.
  stavo::Time::SetTimeScale(0);
  SlideIn();
  EXPECT_EQ(journal_.back(), "Popup.DidAppear");
  EXPECT_EQ(panel->anchoredPosition().y, 100);
  // The time scale is global, so it is put back for the tests that follow.
  stavo::Time::SetTimeScale(1);
}

TEST_F(PopupTest, TheBoardInputIsOffFromWillAppearUntilTheCloseControlPopsIt) {
  manager_->PresentMenu(MenuType::Pause);
  EXPECT_TRUE(input->isEnabled()) << "not before the popup shows";
  Host().Step();
  EXPECT_FALSE(input->isEnabled());
  Host().RunUntil([&] { return !manager_->isPresenting(); }, 60);
  EXPECT_TRUE(root->GetSceneObject().ActiveSelf()) << "the popup is an overlay";

  journal_.clear();
  popup->OnClose();
  // No frame runs between OnClose and these checks, so closing returns the input and the active
  // menu within the call itself.
  EXPECT_TRUE(input->isEnabled());
  EXPECT_EQ(manager_->activeMenu(), root);
  // The two screens' calls interleave: both are told of the coming change before either is told
  // that it is done.
  EXPECT_THAT(journal_, ElementsAre("Popup.WillDisappear", "Root.WillAppear", "Popup.DidDisappear", "Root.DidAppear"));
}

TEST_F(PopupTest, APopupWithoutAPanelAppearsAtOnce) {
  // With no panel there is nothing to slide, so a single frame is enough for the whole
  // presentation.
  popup->innerPanel = {};
  manager_->PresentMenu(MenuType::Pause);
  Host().Step();
  EXPECT_FALSE(manager_->isPresenting());
  EXPECT_EQ(journal_.back(), "Popup.DidAppear");
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem::Testing

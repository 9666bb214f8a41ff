// The message popup: its two button layouts, the game time frozen while it is up, and a confirm action
// that does not outlive the popup.

#include "Game/Shell/Menus/GenericPopup.h"

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Shell/tests/ScreenStackScene.h"

namespace Plovix::Shell::MenuSystem::Testing {
namespace {

class GenericPopupTest : public ScreenStackScene {
 protected:
  GenericPopupTest() {
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    root = AddScreen<Screen>("Root", MenuType::Main, false, true);
    stavo::SceneObject& popupObject = NewObject("Message");
    popupObject.GetTransform().SetParent(&menus_.GetTransform(), false);
    popupObject.SetActive(false);
    popup = popupObject.AddComponent<GenericPopup>(MenuType::GenericPopup, true);
    // Parents each button to the popup, so it may only be called once popup has been assigned
    // above.
    const auto NewButton = [this](const char* name) {
      stavo::SceneObject& object = NewObject(name);
      object.GetTransform().SetParent(&popup->GetTransform(), false);
      return object.AddComponent<stavo::Button>();
    };
    popup->okayButton = NewButton("OK");
    popup->cancelButton = NewButton("Cancel");
    popup->tickButton = NewButton("Tick");
    StartManager(root);
    Host().Step();
  }

  // Presents the popup, lets the caller fill it, and lets it appear.
  template <class Fill>
  void Show(Fill fill) {
    // A failed ASSERT below ends this helper but not the test that called it.
    const auto shown = manager_->PresentMenu(MenuType::GenericPopup).As<GenericPopup>();
    ASSERT_TRUE(shown);
    // Filled after the menu is presented but before any frame runs, so the layout is set by the
    // time the popup appears.
    fill(*shown);
    Host().RunUntil([&] { return !manager_->isPresenting(); }, 60);
  }

  // Reads the button's own switch, so the answer does not depend on whether the popup around it is
  // active.
  static bool Shown(const stavo::Ref<stavo::Button>& button) { return button->GetSceneObject().ActiveSelf(); }

  stavo::Ref<Screen> root;
  stavo::Ref<GenericPopup> popup;
};

TEST_F(GenericPopupTest, OneButtonOrCancelAndConfirm) {
  Show([](GenericPopup& shown) { shown.ShowSingleButton(); });
  EXPECT_TRUE(Shown(popup->okayButton));
  EXPECT_FALSE(Shown(popup->cancelButton));
  EXPECT_FALSE(Shown(popup->tickButton));

  int confirmed = 0;
  // Changes the layout while the popup is already up, so the OK button shown before has to be
  // hidden again.
  popup->ShowActionButtons([&] { ++confirmed; });
  EXPECT_FALSE(Shown(popup->okayButton));
  EXPECT_TRUE(Shown(popup->cancelButton));
  EXPECT_TRUE(Shown(popup->tickButton));
  EXPECT_TRUE(popup->tickButton->Click());
  EXPECT_EQ(confirmed, 1);
}

TEST_F(GenericPopupTest, TheGameTimeStandsStillWhileItIsUpAndTheConfirmActionGoesWithIt) {
  int confirmed = 0;
  Show([&](GenericPopup& shown) {
    shown.ShowActionButtons([&] { ++confirmed; });
    // Presenting alone does not stop the clock; the scale drops to 0 only while the popup appears.
    EXPECT_EQ(stavo::Time::timeScale(), 1);
  });
  EXPECT_EQ(stavo::Time::timeScale(), 0);

  popup->OnClose();
  // Checked without running a frame: OnClose itself restores the time scale and removes the click
  // listener.
  EXPECT_EQ(stavo::Time::timeScale(), 1);
  EXPECT_EQ(popup->tickButton->ClickListenerCount(), 0u);

  Show([](GenericPopup& shown) { shown.ShowSingleButton(); });
  // The single-button layout hides the tick button, so it is switched on by hand; otherwise a
  // leftover action could go unnoticed because the click never reached it.
  popup->tickButton->GetSceneObject().SetActive(true);
  popup->tickButton->Click();
  EXPECT_EQ(confirmed, 0) << "the earlier message's action does not run for the next one";
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem::Testing

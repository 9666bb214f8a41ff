// Toasts show their queue in order, each for its own time, and wait while their object is inactive;
// dialog messages wait for OK when dismissible and take the dialog at once when not; the menu's event
// messages reach the manager of their kind. Read through the UI as a tester sees it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/UIDialogManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

// A canvas with a toast ("Toasts/Panel/Message") and a dialog ("Dialogs/Panel/Message", "…/Ok").
class MessageWidgetsTest : public stavo::testing::EngineTest {
 protected:
  // Builds the scene from the outside in, because each manager takes its panel and its label or
  // button when it is constructed, so those have to exist before its AddComponent call.
  MessageWidgetsTest() {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<stavo::EventSystem>();
    events.AddComponent<stavo::PointerClicks>();
    SceneObject& canvas = NewObject("Canvas");
    canvas.AddComponent<stavo::Canvas>();

    SceneObject& toastObject = Child(canvas, "Toasts", {0, 0}, {1080, 200});
    SceneObject& toastPanel = Child(toastObject, "Panel", {0, 0}, {1080, 200});
    auto toastLabel = Child(toastPanel, "Message", {0, 0}, {1080, 200}).AddComponent<stavo::TextLabel>();
    // The manager sits on "Toasts" and not on the panel it is given, so hiding the panel leaves
    // the manager's own object active.
    toasts = toastObject.AddComponent<UIToastManager>(Ref<SceneObject>(toastPanel), toastLabel);

    SceneObject& dialogObject = Child(canvas, "Dialogs", {0, 400}, {1080, 600});
    SceneObject& dialogPanel = Child(dialogObject, "Panel", {0, 0}, {1080, 600});
    auto dialogLabel = Child(dialogPanel, "Message", {0, 200}, {1080, 400}).AddComponent<stavo::TextLabel>();
    SceneObject& ok = Child(dialogPanel, "Ok", {440, 0}, {200, 100});
    ok.AddComponent<stavo::Image>();
    auto okButton = ok.AddComponent<stavo::Button>();
    dialogs = dialogObject.AddComponent<UIDialogManager>(Ref<SceneObject>(dialogPanel), dialogLabel, okButton);
  }

  // Leaves the anchors and the pivot at the RectTransform's defaults, unlike the helper of the
  // same name in PanelTestScene, so a position does not mean the same in both.
  SceneObject& Child(SceneObject& parent, const std::string& name, stavo::Vector2 position, stavo::Vector2 size) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto rect = object.AddComponent<stavo::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
  }

  // The toast's text, or "-" while no toast shows.
  std::string Toast() const {
    return probe.Exists("Toasts/Panel") ? probe.TextOf("Toasts/Panel/Message") : std::string("-");
  }
  // Folds the message and the button into one string, so a single comparison checks both: "first
  // [OK]" for a dismissible message, "urgent" for one without the button, "-" while no panel
  // shows.
  std::string Dialog() const {
    if (!probe.Exists("Dialogs/Panel")) return "-";
    return probe.TextOf("Dialogs/Panel/Message") + (probe.Exists("Dialogs/Panel/Ok") ? " [OK]" : "");
  }

  stavo::testing::UiProbe probe{Host()};
  Ref<UIToastManager> toasts;
  Ref<UIDialogManager> dialogs;
};

TEST_F(MessageWidgetsTest, ToastsShowInOrderEachForItsOwnTimeThenThePanelHides) {
  EXPECT_EQ(Toast(), "-");
  // The result says whether this call started the display. "one" finds nothing showing and starts
  // it; the next two are queued behind it and return false.
  EXPECT_TRUE(toasts->Toast("one", 1));
  EXPECT_FALSE(toasts->Toast("two", 2));
  EXPECT_FALSE(toasts->Toast("three", 0.5f));

  // Sampled every quarter second, away from the ends of the waits.
  struct Sample {
    double at;
    const char* shown;
  };
  // The waits end at 1 s, at 1 + 2 = 3 s and at 3 + 0.5 = 3.5 s. So 1.5 and 2.75 both fall to
  // "two", 3.25 to "three", and by 4 the queue has run out.
  const Sample samples[] = {{0.5, "one"}, {1.5, "two"}, {2.75, "two"}, {3.25, "three"}, {4, "-"}};
  double now = 0;
  for (const auto& sample : samples) {
    // A quarter is exact in binary and the sample times are multiples of it, so the sum meets them
    // without rounding error.
    while (now < sample.at) {
      Host().Step(0.25);
      now += 0.25;
    }
    EXPECT_EQ(Toast(), sample.shown) << "at " << sample.at << " s";
  }
  EXPECT_FALSE(toasts->IsToasting());
}

TEST_F(MessageWidgetsTest, AToastWhileInactiveWaitsAndComesFirstOnceActiveAgain) {
  probe.Get("Toasts").SetActive(false);
  EXPECT_FALSE(toasts->Toast("queued", 1));
  // The second argument lets the probe find an object that is inactive.
  probe.Get("Toasts", true).SetActive(true);
  // Becoming active does not start the queue by itself; the next Toast call does.
  EXPECT_EQ(Toast(), "-");

  // Returns true although "queued" is what goes up: the call started the display, and the older
  // message is taken first.
  EXPECT_TRUE(toasts->Toast("later", 1));
  EXPECT_EQ(Toast(), "queued");
  // 1.25 s is past the one second of "queued" but short of the 2 s at which "later" would end too.
  Host().Step(1.25);
  EXPECT_EQ(Toast(), "later");
}

TEST_F(MessageWidgetsTest, DismissibleMessagesWaitForOkAndOthersTakeTheDialogAtOnce) {
  dialogs->ShowDialog("first", true);
  dialogs->ShowDialog("second", true);
  EXPECT_EQ(Dialog(), "first [OK]");
  probe.Click("Dialogs/Panel/Ok");
  EXPECT_EQ(Dialog(), "second [OK]");
  probe.Click("Dialogs/Panel/Ok");
  EXPECT_EQ(Dialog(), "-");

  dialogs->ShowDialog("shown", true);
  // Replaces a message that still waits for its OK, and shows no button of its own, hence no
  // "[OK]" in the expected text.
  dialogs->ShowDialog("urgent", false);
  EXPECT_EQ(Dialog(), "urgent");
}

TEST_F(MessageWidgetsTest, DismissingDropsTheQueueSoTheNextOkShowsNothing) {
  for (const char* message : {"a", "b", "c"}) dialogs->ShowDialog(message, true);
  dialogs->DismissDialog();
  EXPECT_EQ(Dialog(), "-");
  // Called directly because the hidden panel offers no button to click. Had "b" or "c" stayed
  // queued, this call would bring it up.
  dialogs->OkButtonClicked();
  EXPECT_EQ(Dialog(), "-");
  EXPECT_FALSE(dialogs->IsShowing());
}

TEST_F(MessageWidgetsTest, EventMessagesGoToTheManagerOfTheirKindAndNowhereForOtherKinds) {
  struct Case {
    int type;
    const char* toast;
    const char* dialog;
  };
  // The kinds are kept as integers and cast, so that 7, which reaches neither manager, can be
  // passed along with 0 for the toast and 1 for the dialog.
  const Case cases[] = {{0, "loaded", "-"}, {1, "-", "loaded [OK]"}, {7, "-", "-"}};
  for (const auto& c : cases) {
    Commons::ShowDebugUI(static_cast<Commons::DebugUIType>(c.type), "loaded");
    EXPECT_EQ(Toast(), c.toast) << c.type;
    EXPECT_EQ(Dialog(), c.dialog) << c.type;
    // Together with the dismissal below, this empties both widgets, so the next case does not read
    // the message of this one.
    Host().Step(3.25);  // the toast's 3 s are over
    dialogs->DismissDialog();
  }
}

TEST_F(MessageWidgetsTest, TheAutomationTypeFollowsTheSwitchAndSaysSo) {
  const bool saved = Commons::ShowAutomationDialog;
  for (const bool dialog : {true, false}) {
    // Made anew in each pass, so the count below covers the one line written by that pass's call.
    stavo::ConsoleCapture console;
    Commons::ShowAutomationDialog = dialog;
    EXPECT_EQ(Commons::GetAutomationUIType(), dialog ? Commons::DebugUIType::Dialog : Commons::DebugUIType::Toast);
    // Stops the test when nothing was captured, since front() on an empty list is undefined.
    ASSERT_EQ(console.Texts().size(), 1u);
    EXPECT_EQ(console.Texts().front(), std::string("[] In ShowAutomationDialog Value:  ") + (dialog ? "true" : "false"));
  }
  Commons::ShowAutomationDialog = saved;
}

TEST_F(MessageWidgetsTest, AManagerDestroyedIsForgottenForTheNextOneInTheScene) {
  EXPECT_EQ(UIToastManager::Instance().Get(), toasts.Get());
  GetEngine().Destroy(probe.Get("Toasts"));
  // Gives the destruction a frame to take effect before the next manager is added.
  Host().Step();
  SceneObject& replacement = NewObject("Replacement");
  // The empty references suffice because this manager is never asked to show anything; the test
  // looks at which one Instance() returns.
  auto next = replacement.AddComponent<UIToastManager>(Ref<SceneObject>(), Ref<stavo::TextLabel>());
  EXPECT_EQ(UIToastManager::Instance().Get(), next.Get());
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu

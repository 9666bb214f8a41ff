// The error dialog (texts by error type, OK as its only way out, the front of the queue), the loading
// spinner that gives way to the next dialog, and the bridge dialog that cannot be shown.

#include <gtest/gtest.h>

#include <cmath>

#include "Base/Exception.h"
#include "Engine/Scene/Transform.h"
#include "Source/Framework/Services/Compliance/Dialogs/BridgeDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/LoadingDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/TOSDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/tests/PrivacyDialogTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using namespace DialogTesting;

class ErrorAndLoadingDialogTest : public PrivacyDialogTest {
 protected:
  ErrorDialogView& ErrorView() { return ViewIn<ErrorDialogView>(DialogViewSlot::ErrorDialog); }
  // The caption is not on the button itself but on a text label below its scene object.
  static std::string Caption(const stavo::Ref<stavo::Button>& button) {
    return DialogViewLayout::ChildText(button->GetSceneObject())->text();
  }
};

// Walks through three error types. The connection error has its own title and OK key, while the
// other two share the general ones; the body only has to be non-empty.
TEST_F(ErrorAndLoadingDialogTest, OnlyTheConnectionErrorHasItsOwnTexts) {
  struct Case {
    ErrorType type;
    const char* title;
    const char* okKey;
  };
  for (const Case& c : {Case{ErrorType::ConnectionError, "Connection Error", "Connection_Error_Ok"},
                        Case{ErrorType::Default, "Something went wrong", "Error_Ok"},
                        Case{ErrorType::CMPDialogCannotShow, "Something went wrong", "Error_Ok"}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    manager->EnqueueErrorDialog(c.type, {});
    EXPECT_EQ(ErrorView().errorTitle->text(), c.title);
    EXPECT_EQ(Caption(ErrorView().okButton), localization->GetDefault(c.okKey));
    EXPECT_FALSE(ErrorView().errorBody->text().empty());
    // The error must be gone before the next case, or the next error would wait in the queue and
    // the view would still show the old texts. The step lets the closing finish.
    manager->Dismiss();
    Step();
  }
}

TEST_F(ErrorAndLoadingDialogTest, OkDismissesOnceAndOnlyTheClosingIsReported) {
  int dismissals = 0;
  manager->EnqueueErrorDialog(ErrorType::Default, [&] { ++dismissals; });
  // The reference is taken before the click, so the second click hits the same button after its
  // view was switched off.
  const stavo::Ref<stavo::Button> ok = ErrorView().okButton;
  EXPECT_TRUE(ok->Click());
  EXPECT_FALSE(ok->Click());  // the view is off: its listeners are gone
  // The click only starts the closing; the callback runs during the next step, and then exactly
  // once.
  EXPECT_EQ(dismissals, 0);
  Step();
  EXPECT_EQ(dismissals, 1);
  EXPECT_EQ(manager->Current(), nullptr);
  // The list holds no line for the opening, only the one for the dismissal.
  EXPECT_EQ(funnel->lines, (std::vector<std::string>{"dismissed error"}));

  manager->EnqueueErrorDialog(ErrorType::Default, {});
  EXPECT_TRUE(ErrorView().okButton->Click());  // a later showing listens again
}

// The first terms dialog is on screen when a second one is queued at the back. The error comes
// last but is listed ahead of the second one, and it still does not interrupt the dialog on
// screen.
TEST_F(ErrorAndLoadingDialogTest, AnErrorWaitsAtTheFrontUntilTheDialogOnScreenHasClosed) {
  manager->EnqueueTOSDialog(false, [this](const Result&) { journal.push_back("tos"); });
  manager->EnqueueDialog<TOSDialog>(DialogManager::QueuePosition::Back, TOSDialogOptions(true), {});
  manager->EnqueueErrorDialog(ErrorType::Default, [this] { journal.push_back("error"); });
  EXPECT_EQ(manager->GetQueuedDialogNames(), (std::vector<std::string>{"ErrorDialog", "TOSDialog"}));
  ASSERT_NE(dynamic_cast<TOSDialog*>(manager->Current()), nullptr);
  dynamic_cast<TOSDialog*>(manager->Current())->View()->acceptButton->Click();
  Step();
  EXPECT_NE(dynamic_cast<ErrorDialog*>(manager->Current()), nullptr);
  // The error is showing but not yet dismissed, so its callback has not written to the journal.
  EXPECT_EQ(journal, (std::vector<std::string>{"tos"}));
}

// Any trace would be a queue entry, an active canvas or a line in the funnel. The spinner is first
// replaced by an error and later ended by the queue itself.
TEST_F(ErrorAndLoadingDialogTest, ALoadingDialogGivesWayWithoutAnyTraceAndTheQueueCanEndIt) {
  manager->EnqueueLoading();
  ASSERT_NE(dynamic_cast<LoadingDialog*>(manager->Current()), nullptr);
  manager->EnqueueErrorDialog(ErrorType::Default, {});
  EXPECT_NE(dynamic_cast<ErrorDialog*>(manager->Current()), nullptr);
  EXPECT_TRUE(manager->GetQueuedDialogNames().empty());
  // The canvas is the parent of the view object, so the check climbs one level to see that the
  // whole canvas is off.
  EXPECT_FALSE(platform->rootView->ViewObject(DialogViewSlot::LoadingDialog)
                   ->GetTransform()
                   .Parent()
                   ->GetSceneObject()
                   .ActiveSelf());
  manager->Dismiss();
  Step();

  manager->EnqueueLoading();
  // No step follows here, unlike after the error above: a loading dialog is gone as soon as
  // Dismiss returns.
  manager->Dismiss();
  EXPECT_EQ(manager->Current(), nullptr);  // closed in the same frame
  // The one line comes from the error; neither of the two loading dialogs added any.
  EXPECT_EQ(funnel->lines, (std::vector<std::string>{"dismissed error"}));
}

// Uneven frames add up to one second: 4 x 0.125 + 2 x 0.25 = 1.0. Adding 360 before fmod handles
// the wrap of the angle: from 0 to 160 gives 0 - 160 + 360 = 200.
TEST_F(ErrorAndLoadingDialogTest, TheSpinnerTurnsByGameTimeWhateverTheFrameRate) {
  manager->EnqueueLoading();
  stavo::Transform& spinner = platform->rootView->ViewObject(DialogViewSlot::LoadingDialog)->GetTransform();
  const float start = spinner.EulerAngles().z;
  for (int frame = 0; frame < 4; ++frame) Host().Step(0.125);
  Host().Step(0.25);
  Host().Step(0.25);
  // One second at 200 degrees per second, turning clockwise on the screen.
  EXPECT_NEAR(std::fmod(start - spinner.EulerAngles().z + 360.0f, 360.0f), 200.0f, 0.01f);
}

// Initialize and PreOpen must pass without an exception, while Open, Close and Reset each throw.
TEST(BridgeDialogTest, CanBeSetUpButNotShown) {
  BridgeDialog dialog;
  dialog.Initialize();
  dialog.PreOpen();
  EXPECT_TRUE(dialog.TrackEventName().empty());
  EXPECT_THROW(dialog.Open(), sys::NotImplementedException);
  EXPECT_THROW(dialog.Close(), sys::NotImplementedException);
  EXPECT_THROW(dialog.Reset(), sys::NotImplementedException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

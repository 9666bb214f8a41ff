// The dialog queue: one dialog on screen at a time, results and dismissals delivered after the close
// finishes on the next frame, the front and back rules, holds and the offline return.

#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerClicks.h"
#include "Source/Framework/Services/Compliance/Dialogs/ErrorDialog.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/tests/DialogTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using namespace DialogTesting;
using Position = DialogManager::QueuePosition;

// The tests drive the manager by frames and read three traces: its current dialog, the journal of
// callbacks and the recorded analytics moments.
class DialogManagerTest : public stavo::testing::EngineTest {
 protected:
  DialogManagerTest() {
    localization->Initialize();
    // Just these three slots have a view, so the test dialogs have to use one of them. The
    // template must be in place before the first enqueue, as the manager loads the root view then.
    platform->rootView = BuildTemplate(GetEngine(), {DialogViewSlot::TosDialog, DialogViewSlot::ErrorDialog,
                                                     DialogViewSlot::LoadingDialog});
    manager->Initialize();
  }

  // Both callbacks write to the journal with the dialog's name in front. The result is written as
  // the number of its type, so "first result 0" is a Success and a 1 is Deferred. The name is
  // captured by value because the callbacks run after this call has returned.
  template <class TDialog>
  void Enqueue(const std::string& name, Position position = Position::Back,
               DialogNavigatingOptions navigating = DialogNavigatingOptions::None) {
    manager->EnqueueDialog<TDialog>(
        position, NoOption::Default(),
        [this, name](const Result& result) {
          journal.push_back(name + " result " + std::to_string(static_cast<int>(result.GetResultType())));
        },
        [this, name] { journal.push_back(name + " dismissed"); }, navigating);
    names.push_back(name);
  }

  template <class TDialog = TestDialog>
  TDialog& Current() {
    // TDialog has to be the type on screen: the cast yields null for another type or for an idle
    // manager.
    auto* current = dynamic_cast<TDialog*>(manager->Current());
    EXPECT_NE(current, nullptr);
    return *current;
  }
  void Step(int frames = 1) { Host().RunFrames(frames); }

  std::shared_ptr<ScriptedPlatformLayer> platform = std::make_shared<ScriptedPlatformLayer>();
  std::shared_ptr<Localization> localization = std::make_shared<Localization>(BagWithUser(), platform);
  std::shared_ptr<RecordingAnalyticsBinding> analytics = std::make_shared<RecordingAnalyticsBinding>();
  // Declared after the localization, platform and analytics because its initializer uses them, and
  // members are built in the order of declaration.
  std::shared_ptr<DialogManager> manager = std::make_shared<DialogManager>(localization, platform, analytics);
  std::vector<std::string> journal;
  std::vector<std::string> names;
};

TEST_F(DialogManagerTest, TheFirstDialogOpensAtOnceAndTheNextAfterTheCloseFinishes) {
  // The queue is idle, so the dialog opens within the call and no frame is needed.
  Enqueue<TestDialog>("first");
  IDialogBase* first = manager->Current();
  ASSERT_NE(first, nullptr);
  const auto view = platform->rootView->ViewObject(DialogViewSlot::TosDialog)->GetComponent<TestView>();
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(view->title->text(), "Notice");  // localised right after opening

  Enqueue<TestDialog>("second");
  EXPECT_EQ(manager->Current(), first);
  // The queue lists what is waiting. The dialog on screen has already left it.
  EXPECT_EQ(manager->GetQueuedDialogNames(), (std::vector<std::string>{"TestDialog"}));

  // Closing has two halves: the view is hidden within this call, while the result and the advance
  // to the next dialog wait for the following frame.
  Current().Answer(ResultType::Success);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(manager->Current(), first);  // closed, post-close pending
  EXPECT_TRUE(journal.empty());

  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first result 0"}));
  ASSERT_NE(manager->Current(), nullptr);
  EXPECT_NE(manager->Current(), first);
  // Both dialogs use the same slot, so the view that was just hidden is shown again for the second
  // one.
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(analytics->moments, (std::vector<std::string>{"opened TestDialog", "opened TestDialog"}));
}

// An entry put at the front goes before those already waiting, so front2, which came last, stands
// ahead of front1, and back is behind both.
TEST_F(DialogManagerTest, FrontEntriesGoAheadAndTheLaterFrontOneFirst) {
  Enqueue<TestDialog>("shown");
  Enqueue<TestDismissibleDialog>("back");
  Enqueue<TestDialog>("front1", Position::Front);
  Enqueue<TestLoadingDialog>("front2", Position::Front);
  EXPECT_EQ(manager->GetQueuedDialogNames(),
            (std::vector<std::string>{"TestLoadingDialog", "TestDialog", "TestDismissibleDialog"}));
  // The loading entry waiting at the head goes with the next enqueue.
  Enqueue<TestDialog>("another");
  // front2 is gone, and the new entry went to the end: front1, back, another.
  EXPECT_EQ(manager->GetQueuedDialogNames(),
            (std::vector<std::string>{"TestDialog", "TestDismissibleDialog", "TestDialog"}));
  IDialogBase* shown = manager->Current();
  // Clearing affects the waiting entries and leaves the dialog on screen open.
  manager->ClearQueue();
  EXPECT_TRUE(manager->GetQueuedDialogNames().empty());
  EXPECT_EQ(manager->Current(), shown);
}

TEST_F(DialogManagerTest, ALoadingDialogGivesWayWithoutClosing) {
  Enqueue<TestLoadingDialog>("loading");
  const auto loadingView = platform->rootView->ViewObject(DialogViewSlot::LoadingDialog)->GetComponent<TestView>();
  EXPECT_TRUE(loadingView->IsVisible());
  Enqueue<TestDialog>("next");
  // No frame was stepped, so the loading dialog was replaced within the enqueue itself, unlike an
  // ordinary dialog, which has to be answered first.
  EXPECT_NE(dynamic_cast<TestDialog*>(manager->Current()), nullptr);
  // Hidden by the next view's canvas switch, not by a close.
  EXPECT_TRUE(loadingView->IsVisible());
  // The view still counts as visible, but its parent canvas is switched off, and that takes it off
  // the screen.
  EXPECT_FALSE(platform->rootView->ViewObject(DialogViewSlot::LoadingDialog)->GetTransform().Parent()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(analytics->moments, (std::vector<std::string>{"opened TestLoadingDialog", "opened TestDialog"}));
}

TEST_F(DialogManagerTest, ADeferredResultKeepsTheDialogOpenAndArrivesOneFrameLater) {
  Enqueue<TestDialog>("dialog");
  IDialogBase* dialog = manager->Current();
  // Deferred hands a result to the caller without closing, so the same dialog can be answered
  // again, as happens below with Success.
  Current().Answer(ResultType::Deferred);
  EXPECT_TRUE(journal.empty());
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"dialog result 1"}));
  EXPECT_EQ(manager->Current(), dialog);

  Current().Answer(ResultType::Success);
  Step();
  EXPECT_EQ(journal.back(), "dialog result 0");
  EXPECT_EQ(manager->Current(), nullptr);
}

TEST_F(DialogManagerTest, HeldClosesDoNotAdvanceTheQueue) {
  // The queue can be held by a call on the manager or by an option of the dialog, and both have to
  // behave alike. Each round ends with an empty queue, so the second starts like the first.
  for (const bool inline_ : {false, true}) {
    SCOPED_TRACE(inline_ ? "inline option" : "HoldQueue");
    Enqueue<TestDialog>("held", Position::Back,
                        inline_ ? DialogNavigatingOptions::DontExecuteQueueAfterDismiss : DialogNavigatingOptions::None);
    Enqueue<TestDialog>("waiting");
    if (!inline_) manager->HoldQueue();
    Current().Answer(ResultType::Success);
    Step();
    // The held dialog has closed, yet "waiting" stays in the queue and nothing is on screen.
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(manager->GetQueuedDialogNames().size(), 1u);
    // The hold is spent: the next enqueue opens the head, the next close advances again.
    Enqueue<TestDialog>("later");
    // Enqueuing "later" opened "waiting", the head of the queue. This answer closes it and brings
    // up "later", and the next answer leaves the manager idle.
    Current().Answer(ResultType::Success);
    Step();
    EXPECT_NE(manager->Current(), nullptr);
    Current().Answer(ResultType::Success);
    Step();
    EXPECT_EQ(manager->Current(), nullptr);
  }
}

TEST_F(DialogManagerTest, ADialogEnqueuedByAHeldResultCallbackStaysCurrent) {
  // The callback enqueues while its own dialog is still finishing its close. The new dialog must
  // not be cleared by the rest of that step, and the hold option keeps "queued" from taking its
  // place.
  manager->EnqueueDialog<TestDialog>(
      Position::Front, NoOption::Default(),
      [this](const Result&) { manager->EnqueueDialog<TestLoadingDialog>(Position::Front, NoOption::Default(), {}); }, {},
      DialogNavigatingOptions::CheckConnectivityBeforeResult | DialogNavigatingOptions::DontExecuteQueueAfterDismiss);
  Enqueue<TestDialog>("queued");
  Current().Answer(ResultType::Success);
  Step();
  EXPECT_NE(dynamic_cast<TestLoadingDialog*>(manager->Current()), nullptr);
  EXPECT_EQ(manager->GetQueuedDialogNames(), (std::vector<std::string>{"TestDialog"}));
}

TEST_F(DialogManagerTest, OfflineTheConnectionErrorComesFirstAndThenTheSameDialogAgain) {
  Enqueue<TestDialog>("needs internet", Position::Front, DialogNavigatingOptions::CheckConnectivityBeforeResult);
  IDialogBase* dialog = manager->Current();
  // The connection is cut after the dialog has opened, so it is the answer and not the opening
  // that meets the offline state.
  platform->online = false;
  Current().Answer(ResultType::Success);
  EXPECT_EQ(manager->Current(), dialog);
  Step();
  const auto* error = dynamic_cast<ErrorDialog*>(manager->Current());
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Options().GetErrorType(), ErrorType::ConnectionError);
  // The offline answer is withheld and not stored: the player has to answer again once the dialog
  // is back.
  EXPECT_TRUE(journal.empty());
  manager->Dismiss();  // the player closes the error
  Step();
  EXPECT_EQ(manager->Current(), dialog);  // the same object, shown again
  EXPECT_TRUE(platform->rootView->ViewObject(DialogViewSlot::TosDialog)->GetComponent<TestView>()->IsVisible());

  // Back online, the same dialog passes the connectivity check, and its result reaches the caller
  // at last.
  platform->online = true;
  Current().Answer(ResultType::Success);
  Step();
  EXPECT_EQ(journal.back(), "needs internet result 0");
  // Opened, the error opened, opened again, and only then the error's close: its dismiss callback
  // reopens the dialog first.
  EXPECT_EQ(analytics->moments, (std::vector<std::string>{"opened TestDialog", "opened TestDialog", "opened TestDialog",
                                                          "dismissed TestDialog"}));
}

TEST_F(DialogManagerTest, DismissClosesAPlainDialogAtOnceAndADismissibleOneOnTheNextFrame) {
  Enqueue<TestDialog>("plain");
  Enqueue<TestDismissibleDialog>("dismissible");
  Enqueue<TestDialog>("last");
  // A plain dialog closes and the next one opens inside this call, with no frame in between.
  manager->Dismiss();
  EXPECT_NE(dynamic_cast<TestDismissibleDialog*>(manager->Current()), nullptr);
  EXPECT_TRUE(journal.empty());  // a forced close delivers no result

  manager->Dismiss();
  // The dismissible dialog remains current after the call, because its dismiss callback is
  // delivered with the next frame.
  EXPECT_NE(dynamic_cast<TestDismissibleDialog*>(manager->Current()), nullptr);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"dismissible dismissed"}));
  EXPECT_NE(dynamic_cast<TestDialog*>(manager->Current()), nullptr);
}

TEST_F(DialogManagerTest, EveryCloseOfADismissibleDialogIsReportedOnce) {
  // The three ways of closing are an answer, the player's own dismissal and a dismissal through
  // the manager. Each has to leave exactly one "dismissed" moment.
  for (const char* how : {"result", "player", "forced"}) {
    SCOPED_TRACE(how);
    analytics->moments.clear();
    Enqueue<TestDismissibleDialog>(how);
    auto& dialog = Current<TestDismissibleDialog>();
    if (std::string(how) == "result") dialog.Answer(ResultType::Success);
    if (std::string(how) == "player") dialog.ForceDismiss();
    if (std::string(how) == "forced") manager->Dismiss();
    // The second frame would bring a repeated report to light, if one were sent late.
    Step(2);
    EXPECT_EQ(analytics->moments, (std::vector<std::string>{"opened TestDismissibleDialog", "dismissed TestDismissibleDialog"}));
  }
  analytics->moments.clear();
  // The counterpart: a plain dialog closed by an answer is reported as opened and nothing more.
  Enqueue<TestDialog>("plain");
  Current().Answer(ResultType::Error);
  Step(2);
  EXPECT_EQ(analytics->moments, (std::vector<std::string>{"opened TestDialog"}));
}

TEST_F(DialogManagerTest, ATapOnTheViewsButtonAnswersTheDialog) {
  stavo::SceneObject& events = NewObject("EventSystem");
  events.AddComponent<stavo::EventSystem>();
  events.AddComponent<stavo::PointerClicks>();
  Step();
  Enqueue<TestDialog>("tapped");
  Host().Input().QueueTouch(0, stavo::TouchPhase::Began, {50, 50});
  Step();
  Host().Input().QueueTouch(0, stavo::TouchPhase::Ended, {50, 50});
  // The click reaches the view's button in the first frame, and the close it starts is finished by
  // the second.
  Step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"tapped result 0"}));
  EXPECT_EQ(manager->Current(), nullptr);
  // With the queue empty the root view has no current canvas left, so no empty canvas stays behind
  // the last dialog.
  EXPECT_FALSE(platform->rootView->CurrentCanvas());
}

TEST_F(DialogManagerTest, AManagerDroppedBeforeItsDeferredStepsLeavesThemInert) {
  Enqueue<TestDialog>("dropped");
  Current().Answer(ResultType::Success);
  // Dropped between the answer and the frame that would finish the close. The step already
  // scheduled must neither deliver the result nor touch the destroyed manager.
  manager.reset();
  Step(2);
  EXPECT_TRUE(journal.empty());
}

// Most starts show no dialog: the root view is loaded as the first one opens, with what was set on it
// before, and once.
TEST_F(DialogManagerTest, TheRootViewIsLoadedOnceAtTheFirstDialogAndAMissingOneIsRefused) {
  // The fixture has initialized the manager before, so this is the second time, and still no root
  // view is loaded.
  manager->Initialize();
  // Set while no root view exists: the manager has to remember the flag and pass it on when the
  // view is loaded.
  manager->SetIsPrototype(true);
  EXPECT_EQ(platform->rootViewLoads, 0);
  Enqueue<TestDialog>("first");
  EXPECT_EQ(platform->rootViewLoads, 1);
  EXPECT_TRUE(platform->rootView->ViewObject(DialogViewSlot::TosDialog)->GetComponent<TestView>()->IsVisible());
  EXPECT_TRUE(platform->rootView->IsPrototype());
  Current().Answer(ResultType::Success);
  Step(2);
  Enqueue<TestDialog>("second");
  EXPECT_EQ(platform->rootViewLoads, 1);
  manager->Destroy();
  // The root view is checked after a frame has passed, by which time its destruction has taken
  // effect.
  Step();
  EXPECT_FALSE(platform->rootView);

  // The platform's root view was destroyed just above, so this second manager initializes normally
  // and fails at the first dialog, when it needs the view.
  DialogManager without(localization, platform, analytics);
  without.Initialize();
  EXPECT_THROW(without.EnqueueDialog<TestDialog>(Position::Back, NoOption::Default(), {}, {}), sys::InvalidOperationException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance

// The purchase-information popup: purchases completed behind the player's back are announced before
// the follow-up runs and committed once the message is dismissed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/PurchaseInformationPopup.h"
#include "Game/Shell/tests/ScreenStackScene.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"

namespace Plovix::Shell::MenuSystem::Testing {
namespace {

using Shell::Testing::CountedPurchases;
using Shell::Testing::KeyTexts;
using TovelGames::Framework::Core::Infra::Language;
namespace Store = TovelGames::Framework::Services::Store;

// Puts the popup and its controller on a screen stack with one root screen. The counted purchases
// stand for the store: tests set how many are unhandled and read the number back to see whether
// they were committed.
class PurchaseInformationTest : public ScreenStackScene {
 protected:
  PurchaseInformationTest() {
    // The texts and the purchase service are registered before the popup and the controller are
    // created.
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<TovelGames::Framework::Services::Localization::ILocalization<Language>>(std::make_shared<KeyTexts>())
            .Add<Store::IPurchaseHandlerService>(purchases));
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    root = AddScreen<Screen>("Root", MenuType::Main, false, true);
    stavo::SceneObject& popupObject = NewObject("PurchaseInformation");
    popupObject.GetTransform().SetParent(&menus_.GetTransform(), false);
    // Hidden from the start, before the component is added; the manager activates it when it is
    // presented, and Dismiss waits until it is inactive again.
    popupObject.SetActive(false);
    popup = popupObject.AddComponent<PurchaseInformationPopup>();
    stavo::SceneObject& ok = NewObject("OK");
    ok.GetTransform().SetParent(&popup->GetTransform(), false);
    popup->_okButton = ok.AddComponent<stavo::Button>();
    controller = NewObject("PurchaseInformationController").AddComponent<PurchaseInformationController>();
    StartManager(root);
    // The controller gets the stack from outside; the last test replaces it with an empty
    // reference.
    controller->SetMenuManager(manager_);
    Host().Step();
  }
  ~PurchaseInformationTest() override { TovelGames::Framework::Core::ServiceLocator::Instance().Destroy(); }

  // Lets a presentation end and the shown screen start.
  void Settle() {
    // Bounded by a number of frames, not by game time, so it also ends while the popup holds the
    // time scale at 0.
    Host().RunUntil([&] { return !manager_->isPresenting(); }, 60);
    Host().RunFrames(2);
  }
  // Presses OK and lets the popup slide away.
  void Dismiss() {
    // A failed assertion here leaves only this helper, not the calling test. Click must report
    // true, so the button has to be usable by the time Settle returns.
    ASSERT_TRUE(popup->_okButton->Click());
    Host().RunUntil([&] { return !popup->GetSceneObject().ActiveSelf(); }, 120);
  }

  std::shared_ptr<CountedPurchases> purchases = std::make_shared<CountedPurchases>();
  stavo::Ref<Screen> root;
  stavo::Ref<PurchaseInformationPopup> popup;
  stavo::Ref<PurchaseInformationController> controller;
};

TEST_F(PurchaseInformationTest, WithoutUnannouncedPurchasesTheFollowUpRunsAtOnce) {
  int started = 0;
  controller->CheckAndHandleDeferredPurchase([&] { ++started; });
  Settle();
  // Exactly one run: the follow-up is neither lost nor repeated in the frames that Settle adds.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(root));
}

TEST_F(PurchaseInformationTest, AnUnannouncedPurchaseIsShownAndCommittedBeforeTheFollowUp) {
  purchases->unhandled = 1;
  int started = 0;
  controller->CheckAndHandleDeferredPurchase([&] { ++started; });
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(popup));
  // The game stands still while the message is up, and the follow-up waits with it.
  EXPECT_EQ(stavo::Time::timeScale(), 0.0F);
  EXPECT_EQ(started, 0);

  Dismiss();
  // The dismissal alone triggers the follow-up, the commit and the return to normal time.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(purchases->unhandled, 0);
  EXPECT_EQ(stavo::Time::timeScale(), 1.0F);
  // The next check finds nothing left to announce.
  controller->CheckAndHandleDeferredPurchase([&] { ++started; });
  // This follow-up ran inside the call, with no frame in between, because the count of unhandled
  // purchases is now 0.
  EXPECT_EQ(started, 2);
}

TEST_F(PurchaseInformationTest, TheRunHasOneControllerAndADeferredMessageRunsNothingElse) {
  auto second = NewObject("Another").AddComponent<PurchaseInformationController>();
  Host().Step();
  // The second controller removed itself, so the reference to it turns false while the first stays
  // the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(PurchaseInformationController::Instance(), controller);

  // A null follow-up is allowed: dismissing the message then just returns to the root screen.
  controller->ShowWithPurchaseDeferred(nullptr);
  Settle();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(popup));
  Dismiss();
  EXPECT_EQ(manager_->activeMenu(), stavo::Ref<Menu>(root));
}

TEST_F(PurchaseInformationTest, WhenThePopupCannotBeShownThePurchasesAreCommittedAndTheFollowUpStillRuns) {
  purchases->unhandled = 1;
  int started = 0;
  // The popup is on top already: presenting it again shows nothing.
  controller->ShowWithPurchaseDeferred(nullptr);
  Settle();
  // The popup cannot be presented over itself, so no later dismissal could run this follow-up. The
  // controller therefore commits and runs it inside the call, which is why no Settle comes before
  // the checks.
  controller->CheckAndHandleDeferredPurchase([&] { ++started; });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(purchases->unhandled, 0);

  // Without a screen stack.
  purchases->unhandled = 1;
  // An empty reference takes the stack away; the same fallback must commit the purchases and run
  // the follow-up at once.
  controller->SetMenuManager({});
  controller->CheckAndHandleDeferredPurchase([&] { ++started; });
  EXPECT_EQ(started, 2);
  EXPECT_EQ(purchases->unhandled, 0);
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem::Testing

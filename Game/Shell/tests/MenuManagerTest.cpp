// The screen stack: registration and the root at start, the one-frame wait before a screen shows, the
// order of the notifications around a presentation animation, pops, the back key, and the chain links.

#include "Game/Shell/Menus/MenuManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Game/Shell/tests/ScreenStackScene.h"

namespace Plovix::Shell::MenuSystem::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets up a root, two full screens and an overlay. The manager is not started here, so a test can
// still add screens or pass in a purchase controller first.
class MenuManagerTest : public ScreenStackScene {
 protected:
  MenuManagerTest() {
    root = AddScreen<Screen>("Root", MenuType::Main, false, true);
    b = AddScreen<Screen>("B", MenuType::Settings);
    c = AddScreen<Screen>("C", MenuType::Store);
    overlay = AddScreen<Screen>("Overlay", MenuType::GenericPopup, true);
  }

  // The root shown and at rest.
  void StartWithRoot() {
    StartManager(root);
    Host().Step();
    // Drops the notifications of the start, so a test's journal holds only what it causes itself.
    journal_.clear();
  }

  // B presented over the root and at rest.
  void ShowB() {
    manager_->PresentMenu(MenuType::Settings);
    Host().Step();
    // Ends the animation. Until then the manager counts as presenting and ignores the back key.
    b->Finish();
    journal_.clear();
  }

  stavo::Ref<Screen> root;
  stavo::Ref<Screen> b;
  stavo::Ref<Screen> c;
  stavo::Ref<Screen> overlay;
};

TEST_F(MenuManagerTest, TheRootIsOnTopBeforeTheFirstFrameAndAppearsOneFrameLater) {
  StartManager(root);
  EXPECT_EQ(manager_->activeMenu(), root);
  EXPECT_EQ(manager_->rootMenu(), root);
  EXPECT_TRUE(manager_->isPresenting());
  EXPECT_THAT(journal_, IsEmpty());

  // The root has no animation to wait for: both notifications come in one frame, without a call to
  // Finish.
  EXPECT_THAT(Frames(1), ElementsAre("Root.WillAppear", "Root.DidAppear"));
  EXPECT_FALSE(manager_->isPresenting());
  EXPECT_FALSE(root->presentingMenu);
}

TEST_F(MenuManagerTest, PresentingWaitsAFrameThenHidesTheLowerScreenAndEndsWithTheAnimation) {
  StartWithRoot();
  EXPECT_EQ(manager_->PresentMenu(MenuType::Settings), b);
  // The stack and its links change within the call; only the showing waits for the next frame.
  EXPECT_EQ(manager_->activeMenu(), b) << "on top at once, to be filled in this frame";
  EXPECT_EQ(b->presentingMenu, root);
  EXPECT_EQ(root->presentedMenu, b);
  EXPECT_THAT(journal_, IsEmpty());

  EXPECT_THAT(Frames(1), ElementsAre("Root.WillDisappear", "B.WillAppear"));
  EXPECT_FALSE(root->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(b->GetSceneObject().ActiveSelf());
  // The covered screen counts as animating too, although its object is already inactive, because
  // its DidDisappear is still due.
  EXPECT_TRUE(root->isAnimating());
  EXPECT_TRUE(b->isAnimating());
  EXPECT_THAT(Frames(5), IsEmpty()) << "the animation runs";
  EXPECT_TRUE(manager_->isPresenting());

  b->Finish();
  // The lower screen is told first, then the one that has come on top.
  EXPECT_THAT(journal_, ElementsAre("Root.DidDisappear", "B.DidAppear"));
  EXPECT_FALSE(manager_->isPresenting());
  EXPECT_FALSE(b->isAnimating());
}

TEST_F(MenuManagerTest, AnOverlayLeavesTheScreenUnderItVisible) {
  StartWithRoot();
  manager_->PresentMenu(MenuType::GenericPopup);
  // The root gets WillDisappear although it stays active, so that notification does not mean the
  // screen is hidden.
  EXPECT_THAT(Frames(1), ElementsAre("Root.WillDisappear", "Overlay.WillAppear"));
  EXPECT_TRUE(root->GetSceneObject().ActiveSelf());
  overlay->Finish();

  manager_->Pop();
  EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(root->GetSceneObject().ActiveSelf());
}

TEST_F(MenuManagerTest, APopRevealsTheLowerScreenInTheSameFrameWithoutAnimation) {
  StartWithRoot();
  ShowB();
  manager_->Pop();

  // Both screens get their Will call before either gets its Did call. No frame is stepped, so all
  // of this happens inside Pop.
  EXPECT_THAT(journal_, ElementsAre("B.WillDisappear", "Root.WillAppear", "B.DidDisappear", "Root.DidAppear"));
  EXPECT_EQ(manager_->activeMenu(), root);
  EXPECT_FALSE(b->presentingMenu);
  EXPECT_FALSE(root->presentedMenu);
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(root->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(b->IsPresenting());
}

TEST_F(MenuManagerTest, PopOnTheRootAndPopToRootChangeNothing) {
  StartWithRoot();
  manager_->Pop();
  ShowB();
  // Leaves B on top: the call neither pops nor notifies.
  manager_->PopToRoot();
  EXPECT_THAT(Frames(2), IsEmpty());
  EXPECT_EQ(manager_->activeMenu(), b);
}

TEST_F(MenuManagerTest, ThePopupClosedInAFrameLetsAMessageShowOverTheRevealedScreenOneFrameLater) {
  StartWithRoot();
  ShowB();
  manager_->Pop();
  // The pop is already complete, so the root is the active screen again and becomes the one under
  // C. Only C's appearance waits for a frame.
  manager_->PresentMenu(MenuType::Store);
  EXPECT_THAT(journal_, ElementsAre("B.WillDisappear", "Root.WillAppear", "B.DidDisappear", "Root.DidAppear"));
  EXPECT_EQ(c->presentingMenu, root);

  EXPECT_THAT(Frames(1), ElementsAre("Root.WillDisappear", "C.WillAppear"));
}

TEST_F(MenuManagerTest, TheBackKeyWaitsForThePresentationThenClosesTheScreen) {
  StartWithRoot();
  EXPECT_FALSE(manager_->HandleBackButton()) << "a root without an override ignores it";

  manager_->PresentMenu(MenuType::Settings);
  // Refused from the moment PresentMenu returns, before B is even visible, so a quick back press
  // cannot close a screen that is still on its way in.
  EXPECT_FALSE(manager_->HandleBackButton()) << "from the call";
  Host().Step();
  EXPECT_FALSE(manager_->HandleBackButton()) << "during the animation";
  EXPECT_EQ(manager_->activeMenu(), b);

  b->Finish();
  journal_.clear();
  EXPECT_TRUE(manager_->HandleBackButton());
  EXPECT_EQ(manager_->activeMenu(), root);
  EXPECT_THAT(journal_, ElementsAre("B.WillDisappear", "Root.WillAppear", "B.DidDisappear", "Root.DidAppear"));
}

TEST_F(MenuManagerTest, TwoPresentsInOneFrameLinkAllThreeAndTheFirstCompletionEndsPresenting) {
  StartWithRoot();
  manager_->PresentMenu(MenuType::Settings);
  manager_->PresentMenu(MenuType::Store);
  EXPECT_EQ(c->presentingMenu, b);
  EXPECT_EQ(b->presentingMenu, root);
  EXPECT_EQ(b->presentedMenu, c);

  // Both waits end in the same frame and run in the order of the calls: B replaces the root, then
  // C replaces B. B is therefore told to appear and to disappear at once.
  EXPECT_THAT(Frames(1), ElementsAre("Root.WillDisappear", "B.WillAppear", "B.WillDisappear", "C.WillAppear"));
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf()) << "hidden under C";
  EXPECT_TRUE(c->GetSceneObject().ActiveSelf());

  c->Finish();
  EXPECT_THAT(journal_, ElementsAre("Root.WillDisappear", "B.WillAppear", "B.WillDisappear", "C.WillAppear",
                                    "B.DidDisappear", "C.DidAppear"));
  // C's completion clears the presenting state although B's own animation has not ended. Finishing
  // B afterwards still sends its DidAppear, even though it lies hidden under C.
  EXPECT_FALSE(manager_->isPresenting());
  b->Finish();
  EXPECT_EQ(journal_.back(), "B.DidAppear");
}

TEST_F(MenuManagerTest, TheScreenOnTopOrADestroyedOneIsNotPresentedAndAnUnknownTypeThrows) {
  StartWithRoot();
  // Asking for the screen already on top gives an empty reference and leaves the stack as it is.
  EXPECT_FALSE(manager_->PresentMenu(MenuType::Main));
  ShowB();
  EXPECT_FALSE(manager_->PresentMenu(MenuType::Settings));

  // C's type stays registered after its object is gone. The request then gives an empty reference,
  // not an exception, and B gets no link to it.
  GetEngine().DestroyImmediate(c->GetSceneObject());
  EXPECT_FALSE(manager_->PresentMenu(MenuType::Store));
  EXPECT_EQ(manager_->activeMenu(), b);
  EXPECT_FALSE(b->presentedMenu);

  // No screen of this type was added. The exception must leave the manager at rest, as the next
  // two checks show.
  EXPECT_THROW(manager_->PresentMenu(MenuType::Levels), sys::KeyNotFoundException);
  EXPECT_FALSE(manager_->isPresenting());
  EXPECT_THAT(Frames(2), IsEmpty());
}

TEST_F(MenuManagerTest, ALowerScreenPresentedAgainComesOnTopAndPopsBackToTheScreenItCovered) {
  StartWithRoot();
  ShowB();
  manager_->PresentMenu(MenuType::Store);
  Host().Step();
  c->Finish();

  EXPECT_EQ(manager_->PresentMenu(MenuType::Settings), b);
  // A screen has a single link downwards. B's link to the root gives way to the one to C, so the
  // pop below reveals C and not the root.
  EXPECT_EQ(b->presentingMenu, c) << "its earlier link is overwritten";
  Host().Step();
  b->Finish();
  journal_.clear();
  manager_->Pop();
  EXPECT_EQ(manager_->activeMenu(), c);
  EXPECT_THAT(journal_, ElementsAre("B.WillDisappear", "C.WillAppear", "B.DidDisappear", "C.DidAppear"));
}

TEST_F(MenuManagerTest, InactiveScreensAreRegisteredAndTwoOfOneTypeStopTheRegistration) {
  // Has to be added before StartManager, which is where the screens are registered by type.
  AddScreen<Screen>("Second B", MenuType::Settings);
  stavo::ConsoleCapture console;
  StartManager(root);
  // The duplicate is reported on the console; StartManager itself does not throw.
  EXPECT_THAT(console.Texts(), ::testing::Contains(::testing::HasSubstr(
                                   "An item with the same key has already been added. Key: Settings")));
}

class MockPurchaseInformation : public stavo::Component, public IPurchaseInformationController {
 public:
  MOCK_METHOD(void, SetMenuManager, (stavo::Ref<IMenuManager> menuManager), (override));
  MOCK_METHOD(bool, OneTimeRun, (), (const, override));
  MOCK_METHOD(void, SetOneTimeRun, (bool done), (override));
  MOCK_METHOD(void, CheckAndHandleDeferredPurchase, (std::function<void()> postAction), (override));
};

TEST_F(MenuManagerTest, TheFirstStackOfTheRunLetsTheStoreAnnounceWaitingPurchasesAfterTheRoot) {
  // StrictMock turns a call without an expectation into a failure, and the sequence fixes the
  // order: handing over the manager, asking for the flag, setting it, then checking for purchases.
  const auto purchases = NewObject("PurchaseInformation").AddComponent<::testing::StrictMock<MockPurchaseInformation>>();
  ::testing::InSequence order;
  stavo::Ref<IMenuManager> handedOver;
  EXPECT_CALL(*purchases, SetMenuManager(::testing::_)).WillOnce(::testing::SaveArg<0>(&handedOver));
  EXPECT_CALL(*purchases, OneTimeRun()).WillOnce(::testing::Return(false));
  EXPECT_CALL(*purchases, SetOneTimeRun(true));
  EXPECT_CALL(*purchases, CheckAndHandleDeferredPurchase(::testing::_)).WillOnce([this](std::function<void()> postAction) {
    // The manager passes an empty function: nothing is to follow the announcement.
    EXPECT_FALSE(postAction);
    EXPECT_EQ(manager_->activeMenu(), root) << "the root is presented first";
  });
  StartManager(root, purchases);
  // The cast yields the address of the interface part, which is what the reference handed over
  // points to.
  EXPECT_EQ(handedOver.Get(), static_cast<IMenuManager*>(manager_.Get()));
}

TEST_F(MenuManagerTest, LaterStacksOnlyHandThemselvesOver) {
  const auto purchases = NewObject("PurchaseInformation").AddComponent<::testing::StrictMock<MockPurchaseInformation>>();
  EXPECT_CALL(*purchases, SetMenuManager(::testing::_));
  // With the flag already set, neither SetOneTimeRun nor CheckAndHandleDeferredPurchase may
  // follow; the strict mock would fail on either.
  EXPECT_CALL(*purchases, OneTimeRun()).WillOnce(::testing::Return(true));
  StartManager(root, purchases);
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem::Testing

/*
 * Drives ad containers, dialogs and an image creative against a scripted platform helper. Calls
 * from the code under test are recorded by the helper as texts; its messages travel the other way
 * and reach the C++ objects when Host().Step() runs. A message finds its object by the native
 * handle's hash, and one that matches no live object ends as a console warning. The tests
 * therefore compare three things: the recorded calls, what delegates or actions noted, and the
 * captured console lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ICreativeAdapterDelegate.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/ImageCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/InterstitialAdContainer.h"
#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Ads/StavoQade/PlatformConfirmationDialog.h"
#include "Sdk/Ads/StavoQade/PlatformProgressDialog.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;
using Helper = stavo::NativePlatformHelperStandIn;

// Logged once for each container message whose hash finds no registered container, so the tests
// can tell how many messages went astray by counting copies.
constexpr const char* kContainerNotFound =
    "[StavoQade] InterstitialAdContainer: RaiseEventForNativeMessage() Native AdContainer handle not found.";

// Writes each call as "<call> <container hash>" and keeps the last container it heard of.
class ContainerDelegate final : public IInterstitialAdContainerDelegate {
 public:
  void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& container) override { Note("created", container); }
  void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& container) override { Note("destroyed", container); }
  void OnAdContainerVisible(const std::shared_ptr<IAdContainer>& container) override { Note("visible", container); }
  void OnAdContainerHidden(const std::shared_ptr<IAdContainer>& container) override { Note("hidden", container); }
  void OnUserRequestedClose(const std::shared_ptr<IAdContainer>& container) override { Note("user close", container); }

  Texts calls;
  std::shared_ptr<IAdContainer> last;

 private:
  void Note(const std::string& call, const std::shared_ptr<IAdContainer>& container) {
    const auto* platform = dynamic_cast<const InterstitialAdContainer*>(container.get());
    // The hash 0 marks a null container or one of another class, so a wrong argument shows up in
    // the compared texts and does not crash the test.
    calls.push_back(call + " " + std::to_string(platform ? platform->GetNativeHandle().GetHashCode() : 0));
    last = container;
  }
};

// The least a full-screen controller does with a creative and its container, each step written down:
// load, open a container once loaded, show the creative in it once created, allow closing once
// visible, pass the player's close on to the creative and close the container at its request.
class MinimalFullScreenController final : public ICreativeAdapterDelegate, public IInterstitialAdContainerDelegate {
 public:
  void OnLoadedAd(ICreativeAdapter&) override {
    Note("loaded");
    // The container is given the weak self, so it does not keep its controller alive, though the
    // controller owns the container.
    container = InterstitialAdContainer::Create(self);
  }
  void OnFailedToLoadAd(ICreativeAdapter&, const std::string& message) override { Note("failed " + message); }
  void OnDisplayedAd(ICreativeAdapter&) override { Note("displayed"); }
  void OnFailedToDisplayAd(ICreativeAdapter&) override { Note("failed to display"); }
  void OnClickedAd(ICreativeAdapter&) override { Note("clicked"); }
  void OnAdResized() override {}
  void OnReceivedIlrd() override {}
  bool IsCloseAllowed() override { return true; }
  void SetCloseAllowed() override {}
  void RestartCloseDelay() override {}
  void PauseCloseDelayTimer() override {}
  void ResumeCloseDelayTimer() override {}
  void OnAdCollapsed() override {}
  void OnIncentivizedAdCredit() override { Note("credit"); }
  void OnClosedAd(ICreativeAdapter&) override { Note("closed"); }
  void OnCreativeAdapterRequestClose(ICreativeAdapter&) override {
    Note("creative asks to close");
    // The container is closed before the creative is destroyed, and the expected platform calls
    // hold this order. Closing also takes the container out of the registry, which is why
    // OnAdContainerDestroyed is not reached afterwards.
    container->CloseAd();
    adapter->DestroyAd();
  }

  void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& created) override {
    Note("container created");
    // The creative can only be shown from here on, since ShowAd needs the container that the
    // platform has just confirmed.
    adapter->ShowAd(created.get());
  }
  void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>&) override { Note("container destroyed"); }
  void OnAdContainerVisible(const std::shared_ptr<IAdContainer>&) override {
    Note("container visible");
    // Visibility is passed on first and the permission to close second; the rewarded test compares
    // the calls in this order.
    adapter->OnAdVisible();
    adapter->IsCloseAllowedUpdate(true);
  }
  void OnAdContainerHidden(const std::shared_ptr<IAdContainer>&) override { Note("container hidden"); }
  void OnUserRequestedClose(const std::shared_ptr<IAdContainer>&) override {
    Note("player asks to close");
    // The player's wish does not close the container directly. It goes to the creative, which
    // answers through OnCreativeAdapterRequestClose.
    adapter->RequestClose();
  }

  // Must be set right after construction, because OnLoadedAd hands it to the container. It is weak
  // so that the controller does not own itself.
  std::weak_ptr<MinimalFullScreenController> self;
  std::shared_ptr<ImageCreativeAdapter> adapter;
  std::shared_ptr<InterstitialAdContainer> container;
  Texts journal;

 private:
  void Note(const std::string& step) { journal.push_back(step); }
};

// The native interface and the logger keep class-wide state, so the fixture resets both around
// each test. By C++ rules sdk_ is constructed before the constructor's body and destroyed after
// the destructor's body, so it is in place during both resets.
class AdContainerAndDialogsTest : public EngineTest {
 protected:
  AdContainerAndDialogsTest() {
    StavoQadeNativeInterface::Reset();
    // The expected console texts begin with this name in brackets.
    AdLogger::SetImplementation("StavoQade");
  }
  ~AdContainerAndDialogsTest() override {
    AdLogger::SetImplementation("");
    StavoQadeNativeInterface::Reset();
  }

  Helper& Platform() { return sdk_.Helper(); }
  // Both actions write to the caller's list by reference, so the list must outlive every dialog
  // made here and any answer still to be delivered.
  std::shared_ptr<PlatformConfirmationDialog> NewDialog(Texts& actions) {
    return PlatformConfirmationDialog::Create(
        "Leave now?", "Yes", [&actions] { actions.push_back("positive"); }, "No",
        [&actions] { actions.push_back("negative"); });
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  std::shared_ptr<ContainerDelegate> delegate_ = std::make_shared<ContainerDelegate>();
};

// The hash is accepted as a JSON number or as decimal text. The first step delivers created and
// visible; the three messages posted after it arrive in order with the second step, so the two
// forms of the player's close give the same entry twice.
TEST_F(AdContainerAndDialogsTest, AContainersMessagesReachItsDelegateWithItByHashAsNumberOrText) {
  const auto container = InterstitialAdContainer::Create(delegate_);
  const std::int32_t hash = container->GetNativeHandle().GetHashCode();
  Host().Step();
  Platform().PostAbout("OnUserRequestedClose", hash, "{}", Helper::HashForm::DecimalText);
  Platform().RequestUserClose(hash);
  Platform().PostAbout("OnAdContainerDestroyed", hash);
  Host().Step();

  const std::string h = std::to_string(hash);
  EXPECT_EQ(delegate_->calls,
            (Texts{"created " + h, "visible " + h, "user close " + h, "user close " + h, "destroyed " + h}));
  EXPECT_EQ(delegate_->last, container);
  EXPECT_EQ(Platform().CallTextsOf("createInterstitialAdContainer"),
            (Texts{"createInterstitialAdContainer(PlayerActivity)"}));
}

// Closing is not deduplicated: each CloseAd sends its own platform call. It does unregister the
// container at once, so messages already on their way find nothing.
TEST_F(AdContainerAndDialogsTest, ClosingTwiceSendsTwiceAndStopsTheMessagesWhileADelegateThatIsGoneHearsNothing) {
  const auto container = InterstitialAdContainer::Create(delegate_);
  const std::int32_t hash = container->GetNativeHandle().GetHashCode();
  // The delegate is a temporary that dies with this statement, while the container lives on. Its
  // messages still find the container, which drops them silently, and so they add nothing to the
  // four expected warnings.
  const auto orphan = InterstitialAdContainer::Create(std::make_shared<ContainerDelegate>());
  // Closed before the first step, so even the created and visible messages arrive too late for the
  // delegate.
  container->CloseAd();
  container->CloseAd();
  const stavo::ConsoleCapture console;
  Host().Step();
  Platform().RequestUserClose(hash);
  Host().Step();

  EXPECT_TRUE(delegate_->calls.empty());
  EXPECT_EQ(Platform().CallTextsOf("closeAdContainer"),
            (Texts{"closeAdContainer(InterstitialAdContainer#" + std::to_string(hash) + ")",
                   "closeAdContainer(InterstitialAdContainer#" + std::to_string(hash) + ")"}));
  // Created, visible and destroyed of the closed one, then the player's close.
  EXPECT_EQ(console.Texts(), (Texts(4, kContainerNotFound)));
}

// Covers a container the platform did not create, one whose last owner is gone, and a message
// without a hash. The console lines are two for the dropped container's created and visible, then
// two for the last message: no hash found, and therefore no container.
TEST_F(AdContainerAndDialogsTest, AContainerThePlatformRefusedOrNobodyKeepsIsNeverReached) {
  Platform().AnswerNullOnNextCreate("createInterstitialAdContainer");
  const auto refused = InterstitialAdContainer::Create(delegate_);
  EXPECT_FALSE(refused->GetNativeHandle().HasObject());
  // Without a native object there is nothing to close; the call must neither fail nor reach the
  // platform.
  refused->CloseAd();
  // The temporary shared_ptr is released at the end of this statement and only the hash is kept.
  // The platform's side still exists and goes on sending its messages.
  const std::int32_t dropped = InterstitialAdContainer::Create(delegate_)->GetNativeHandle().GetHashCode();
  const stavo::ConsoleCapture console;
  Host().Step();
  Platform().PostText("OnAdContainerVisible", R"({"other":1})");
  Host().Step();

  EXPECT_NE(dropped, 0);
  EXPECT_TRUE(delegate_->calls.empty());
  EXPECT_TRUE(Platform().CallTextsOf("closeAdContainer").empty());
  EXPECT_EQ(console.Texts(),
            (Texts{kContainerNotFound, kContainerNotFound,
                   "[StavoQade] StavoQadeNativeInterface GetNativeHandle() No hashcode found.", kContainerNotFound}));
}

// The first answer is the platform's default, the positive button; the second is scripted as
// negative. The call list shows that one native dialog is created and then shown twice.
TEST_F(AdContainerAndDialogsTest, AShownDialogsButtonRunsItsActionAlsoAfterDismissal) {
  Texts actions;
  const auto dialog = NewDialog(actions);
  dialog->Show();
  Host().Step();
  Platform().ScriptDialogAnswer(Helper::DialogAnswer::Negative);
  dialog->Show();
  // Dismissed before the host steps, so the answer is delivered after the dismissal and must still
  // run its action.
  dialog->Dismiss();
  Host().Step();

  EXPECT_EQ(actions, (Texts{"positive", "negative"}));
  const std::int32_t hash = Platform().LastPeer(Helper::kDialogPeer);
  const std::string peer = "ConfirmationDialog#" + std::to_string(hash);
  EXPECT_EQ(
      Platform().CallTexts(),
      (Texts{"initialize(PlayerActivity)", R"(createConfirmationDialog(PlayerActivity, "Leave now?", "Yes", "No"))",
             "showConfirmationDialog(" + peer + ")", "showConfirmationDialog(" + peer + ")",
             "dismissConfirmationDialog(" + peer + ")"}));
}

// Each bad message must give its one warning and run no action. A hash that is not a number, "x1",
// counts as a handle not found, whereas a message without the key gets a warning of its own.
TEST_F(AdContainerAndDialogsTest, ButtonMessagesThatNameNoLiveDialogAreDroppedWithTheirWarnings) {
  Texts actions;
  auto collected = NewDialog(actions);
  const std::int32_t collectedHash = Platform().LastPeer(Helper::kDialogPeer);
  // Leaves a hash that was valid a moment ago but whose dialog no longer exists.
  collected.reset();
  // Keeps one dialog alive, so a message wrongly matched to it would show up in actions.
  const auto kept = NewDialog(actions);
  struct Case {
    std::string text;
    const char* warning;
  };
  const Case cases[] = {
      {"not json", "Unable to deserialize json message."},
      {R"({"other":1})", "No hascode found."},
      {R"({"hashCode":"x1"})", "Native confirmation dialog handle not found."},
      {R"({"hashCode":)" + std::to_string(collectedHash) + "}", "Native confirmation dialog handle not found."},
  };
  for (const auto& test : cases) {
    const stavo::ConsoleCapture console;
    Platform().PostText("OnConfirmationDialogPositiveButton", test.text);
    Host().Step();
    EXPECT_EQ(
        console.Texts(),
        (Texts{std::string("[StavoQade] PlatformConfirmationDialog RaiseEventForNativeMessage() ") + test.warning}))
        << test.text;
  }
  EXPECT_TRUE(actions.empty());
}

// Runs the whole chain with no scripted answers: the test only starts the load, and the credit and
// the player's close come from the platform's defaults.
TEST_F(AdContainerAndDialogsTest, ARewardedCreativeGoesFromLoadToCloseInItsContainerOnThePlatformsDefaultAnswers) {
  const auto controller = std::make_shared<MinimalFullScreenController>();
  // Has to be set before the host steps, because the loaded callback passes it to the container.
  controller->self = controller;
  auto lineItem = std::make_shared<LineItem>();
  lineItem->Type = LineItem::AdSlotType::Rewarded;
  lineItem->CreativeType = LineItem::AdCreativeType::Image;
  controller->adapter = ImageCreativeAdapter::Create(lineItem, controller, nullptr, ImagePlacementType::Interstitial);
  controller->adapter->LoadAd();
  const stavo::ConsoleCapture console;
  // Each stage starts from a callback of the stage before, such as loaded creating the container
  // and created showing the creative, so the host is stepped repeatedly and not just once.
  for (int frame = 0; frame < 6; ++frame) Host().Step();

  EXPECT_EQ(controller->journal, (Texts{"loaded", "container created", "container visible", "credit",
                                        "player asks to close", "creative asks to close"}));
  // The container left the registry as it was closed, so its end is not heard.
  EXPECT_EQ(console.Texts(), Texts{kContainerNotFound});
  const std::string creative = "ImageCreativeAdapter#" + std::to_string(Platform().LastPeer(Helper::kImagePeer));
  const std::string container =
      "InterstitialAdContainer#" + std::to_string(Platform().LastPeer(Helper::kContainerPeer));
  Texts calls = Platform().CallTexts();
  // Drops the two calls that precede the load, so the comparison starts with
  // loadAdCreativeAdapter. With fewer than two recorded calls this range would be invalid.
  calls.erase(calls.begin(), calls.begin() + 2);
  EXPECT_EQ(calls, (Texts{"loadAdCreativeAdapter(PlayerActivity, " + creative + ")",
                          "createInterstitialAdContainer(PlayerActivity)",
                          "showAdCreativeAdapter(" + creative + ", " + container + ")",
                          "onAdVisibleCreativeAdapter(" + creative + ")",
                          "isCloseAllowedUpdateCreativeAdapter(" + creative + ", true)",
                          "requestCloseCreativeAdapter(" + creative + ")", "closeAdContainer(" + container + ")",
                          "destroyAdCreativeAdapter(" + creative + ")"}));
}

// SetMessage makes no platform call of its own; the text travels with the next Show. Dismiss is
// sent both times, though nothing was on screen the first time.
TEST_F(AdContainerAndDialogsTest, TheProgressDialogShowsItsKeptMessageAndIsDismissedEvenUnshown) {
  PlatformProgressDialog progress;
  progress.Dismiss();
  progress.SetMessage("Loading...");
  progress.Show();
  progress.Dismiss();

  EXPECT_EQ(Platform().CallTexts(),
            (Texts{"initialize(PlayerActivity)", "dismissProgressDialog()",
                   R"(showProgressDialog(PlayerActivity, "Loading..."))", "dismissProgressDialog()"}));
}

}  // namespace
}  // namespace Qalvi::QADE

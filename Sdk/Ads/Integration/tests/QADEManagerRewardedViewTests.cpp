// A rewarded view through the started facade and the native ad SDK stand-in, frame by frame: the ad's
// events, the reward credit's validation and the confirmation of its grant, in the order the game
// relies on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

class QADEManagerRewardedViewTests : public stavo::testing::EngineTest {
 protected:
  // Takes the facade through its whole start, so each test begins with a view. The check is an
  // EXPECT because the ASSERT macros return from the function, which a constructor does not allow.
  QADEManagerRewardedViewTests() {
    NativeInterface::Reset();
    facade_ = QADEManager::Create();
    facade_->InitializeSDKWithQadeContext(
        3, "app-1", std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true),
        "1.0");
    EXPECT_TRUE(StepInRealTime([this] { return facade_->IsInitialized(); }));
    // Drops the calls made by the start, so the calls noted later belong to the view.
    sdk_->ClearCalls();
    ListenToTheView();
  }
  ~QADEManagerRewardedViewTests() override {
    // This event is static and its handler captures the fixture; left subscribed, it would write
    // into a destroyed log on the next credit.
    Credit::CreditAvailable.Unsubscribe(announcement_);
    facade_->DestroyRewardedAd("rv");
    testing::ForgetAdEngineRun();
  }

  bool StepInRealTime(const std::function<bool()>& done) { return stavo::testing::StepInRealTime(Host(), done); }

  // The view's events and the SDK's credit calls, in the order they happened.
  void ListenToTheView() {
    facade_->OnRewardedAdDisplayed.Subscribe(
        [this](const RewardedAd*, const RewardedAdEventArgs& args) { log_.push_back("displayed " + *args.SurfaceName); });
    facade_->OnRewardedAdDismissedWithResult.Subscribe([this](const RewardedAd*, const RewardedAdEventArgs& args) {
      log_.push_back(std::string("dismissed ") + (args.DidReceiveCredit ? "with credit" : "without credit"));
    });
    announcement_ =
        Credit::CreditAvailable.Subscribe([this](const std::shared_ptr<Credit>&) { log_.push_back("credit available"); });
    facade_->OnCreditValidationSuccess.Subscribe([this](const CreditSuccessEventArgs& args) {
      NoteCreditCalls();
      log_.push_back("success " + args.SlotName.value_or("") + " " + args.SurfaceName.value_or("") + " " +
                     args.RewardType.value_or("") + " " + args.RewardValue.value_or(""));
    });
    facade_->OnCreditValidationFailure.Subscribe([this](const CreditFailureEventArgs& args) {
      NoteCreditCalls();
      log_.push_back("failure " + args.SlotName.value_or("") + " [" + args.ErrorCode.value_or("") + "] " +
                     args.ErrorMessage.value_or(""));
    });
  }

  // Copies the SDK's credit calls into the log when the report arrives. Their place ahead of the
  // report shows that they had been made by then; a confirmation sent after it would be absent.
  // The calls are grouped by method, validation first.
  void NoteCreditCalls() {
    for (const char* method : {"validateCredit", "notifyCreditProcessed"}) {
      for (const auto& call : sdk_->CallsOf(method)) log_.push_back(call.text);
    }
  }

  // A failed ASSERT ends only this helper. The log then stays empty, so the caller's comparison
  // fails as well.
  void WatchToTheEnd() {
    facade_->PrecacheRewardedAd("rv");
    ASSERT_TRUE(StepInRealTime([this] { return facade_->IsRewardedAdAvailable("rv"); }));
    facade_->ShowRewardedAd("rv", "home");
    // Enough frames for the view to be displayed and dismissed and for its credit to be answered.
    Host().RunFrames(4);
  }

  testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::Ref<QADEManager> facade_;
  Texts log_;
  sys::SubscriptionId announcement_ = 0;
};

TEST_F(QADEManagerRewardedViewTests, AWatchedViewIsCreditedValidatedAndConfirmedBeforeTheGameHearsOfIt) {
  WatchToTheEnd();

  // The whole log is compared, so a repeated event, validation or report would fail too. The
  // surface "home" given at the show call reaches both the display event and the report.
  EXPECT_EQ(log_, (Texts{"displayed home", "dismissed with credit", "credit available",
                         "validateCredit(PlayerActivity, \"imp-1\")", "notifyCreditProcessed(\"imp-1\")",
                         "success rv home coins 1"}));
}

TEST_F(QADEManagerRewardedViewTests, ACreditTheServerCallsInvalidIsConfirmedAndReportedAsAFailure) {
  // Set before the view starts, so its only validation gets this answer.
  sdk_->SetValidationFailure(std::pair<std::string, std::string>{"40962", "invalid signature"});
  WatchToTheEnd();

  // Differs from the credited view in the last entry alone: the grant is confirmed just the same,
  // and the game gets an empty code in place of 40962.
  EXPECT_EQ(log_, (Texts{"displayed home", "dismissed with credit", "credit available",
                         "validateCredit(PlayerActivity, \"imp-1\")", "notifyCreditProcessed(\"imp-1\")",
                         "failure rv [] Validation Error"}));
}

}  // namespace
}  // namespace Qalvi::QADE

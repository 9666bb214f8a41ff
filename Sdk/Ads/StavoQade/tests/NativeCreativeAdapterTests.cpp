#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/ImageCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/InterstitialAdContainer.h"
#include "Sdk/Ads/StavoQade/LineItemString.h"
#include "Sdk/Ads/StavoQade/MraidCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"
#include "Sdk/Ads/StavoQade/tests/JournalCreativeAdapterDelegate.h"
#include "Sdk/Ads/StavoQade/tests/NeutralCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/tests/RecordingReportStore.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE::testing {
namespace {

using Helper = stavo::NativePlatformHelperStandIn;
using Texts = std::vector<std::string>;

// The two warnings differ in the entry point they name, so the console tells which route dropped a
// message: creative events or report events.
constexpr const char* kCreativeNotFound =
    "[] NativeCreativeAdapter RaiseCreativeEventForNativeMessage() Native MRAIDCreativeAdapter handle not found.";
constexpr const char* kReportNotFound =
    "[] NativeCreativeAdapter RaiseReportServiceEventForNativeMessage() Native MRAIDCreativeAdapter handle not found.";

// A container of another kind than the platform's full-screen one.
class OtherContainer final : public IAdContainer {
 public:
  // Does nothing, because the tests that use this container care only that its type is not the
  // full-screen one.
  void CloseAd() override {}
};

// Adapters on the platform helper's stand-in, their controller a journal and their reports kept by a
// report service over a recording store; the facade stand-in and the local engine server serve the
// reward-grant verification.
class NativeCreativeAdapterTest : public EngineRequestTest {
 protected:
  // The native interface is reset here and again in the destructor, so a test starts without what
  // an earlier one set up there. The line item's values come back in the fields of each report
  // event, which is why they are fixed for all tests.
  NativeCreativeAdapterTest() {
    TaskContinuationUtil::Initialize();
    StavoQadeNativeInterface::Reset();
    AdLogger::SetImplementation("");
    lineItem_->AdSlotName = "level_end";
    lineItem_->LineItemId = 42;
    lineItem_->ImpressionId = "imp-1";
    lineItem_->Type = LineItem::AdSlotType::Rewarded;
    lineItem_->CreativeType = LineItem::AdCreativeType::Rich;
    reports_->Start();
  }
  ~NativeCreativeAdapterTest() override {
    AdLogger::SetAdLogLevel(savedLevel_);
    StavoQadeNativeInterface::Reset();
  }

  Helper& Platform() { return sdk_.Helper(); }
  std::shared_ptr<MraidCreativeAdapter> NewRich() {
    return MraidCreativeAdapter::Create(lineItem_, controller_, reports_, RichPlacementType::Interstitial);
  }
  std::shared_ptr<ImageCreativeAdapter> NewImage() {
    return ImageCreativeAdapter::Create(lineItem_, controller_, reports_, ImagePlacementType::Banner);
  }
  // The hash code is the key by which a posted message finds its adapter, so tests use it both to
  // address messages and to name the peer in expected calls.
  static std::int32_t HashOf(const NativeCreativeAdapter& adapter) { return adapter.GetHandle().GetHashCode(); }
  // Delivers the messages posted so far.
  void NextFrame() { Host().Step(); }
  // The events reported since the last call, as "type {fields}" without the time stamp.
  Texts Reported() {
    // Steps the host before reading the store, so events still on their way are included.
    for (int frame = 0; frame < 2; ++frame) Host().Step();
    Texts events;
    for (const auto& event : store_->added) {
      const auto fields = event->ToDictionary();
      const std::string type = fields->Find("type")->ToString();
      // The type is read before it is removed, since it moves to the front of the text. The time
      // stamp goes because it would differ from run to run.
      fields->Remove("type");
      fields->Remove("timestamp");
      events.push_back(type + " " + Core::JsonUtil::PlainJson::Serialize(sys::Object(fields), false));
    }
    // Emptying the store is what limits the next call to newer events. Tests also call Reported()
    // and ignore the result, to discard what came before the part they check.
    store_->added.clear();
    return events;
  }

  // Initialised before the constructor body runs, so it holds the level from before the test, and
  // the destructor can put it back after a test has changed it.
  const AdLogger::LogLevel savedLevel_ = AdLogger::AdLogLevel();
  // Declared ahead of the controller, store and report service, so it is destroyed after them.
  // Adapters are locals of the test bodies and are gone before the fixture is.
  stavo::testing::InstalledNativeAdSdk sdk_;
  std::shared_ptr<LineItem> lineItem_ = std::make_shared<LineItem>();
  std::shared_ptr<JournalCreativeAdapterDelegate> controller_ = std::make_shared<JournalCreativeAdapterDelegate>();
  std::shared_ptr<RecordingStore> store_ = std::make_shared<RecordingStore>();
  // Must stay below store_, which its initialiser uses. The last argument drops the action it is
  // given and returns null, so a delayed run requested through it never happens, and tests see
  // events without waiting on a timer.
  std::shared_ptr<ReportService> reports_ = std::make_shared<ReportService>(
      std::make_shared<InitializationConfiguration>("cfg", InitializationConfiguration::Implementation::StavoQade,
                                                    std::make_shared<Core::Util::LooseMap>()),
      store_, [](double, std::function<void()>) { return nullptr; });
};

TEST_F(NativeCreativeAdapterTest, EachKindMakesItsPeerInItsPlacementAndHearsItLoad) {
  const auto rich = NewRich();
  const auto image = NewImage();
  EXPECT_EQ(Platform().Peers().size(), 2U);
  EXPECT_NE(HashOf(*rich), HashOf(*image));
  // Built with the same function the test expects the adapters to use, so this test checks that
  // the description is passed on, not how it is formatted.
  const std::string description = BuildLineItemString(lineItem_.get()).value();
  EXPECT_EQ(Platform().CallTextsOf("createMraidCreativeAdapter"),
            Texts{"createMraidCreativeAdapter(PlayerActivity, \"" + description + "\", \"Interstitial\")"});
  EXPECT_EQ(Platform().CallTextsOf("createImageCreativeAdapter"),
            Texts{"createImageCreativeAdapter(PlayerActivity, \"" + description + "\", \"Banner\")"});

  rich->LoadAd();
  image->LoadAd();
  EXPECT_TRUE(controller_->journal.empty()) << "the answers come in a later frame";
  NextFrame();

  EXPECT_EQ(controller_->journal, (Texts{"OnLoadedAd", "OnLoadedAd"}));
  // The journal lines are equal for both kinds, so the pointers are what prove that each answer
  // went to its own adapter, in the order of the LoadAd calls.
  EXPECT_EQ(controller_->adapters, (std::vector<const ICreativeAdapter*>{rich.get(), image.get()}));
}

TEST_F(NativeCreativeAdapterTest, EveryCreativeMessageReachesItsDelegateCallWithTheHashAsNumberOrText) {
  const auto rich = NewRich();
  // Each row gives a message, its members beside the hash code and the journal line it must cause.
  // A failed load without a failedMessage still reaches the delegate, with an empty message, hence
  // the trailing space in "OnFailedToLoadAd ".
  const struct {
    const char* message;
    const char* members;
    const char* call;
  } cases[] = {
      {"OnCreativeAdapterAdLoaded", "{}", "OnLoadedAd"},
      {"OnCreativeAdapterAdFailedToLoad", R"({"failedMessage":"no fill"})", "OnFailedToLoadAd no fill"},
      {"OnCreativeAdapterAdFailedToLoad", "{}", "OnFailedToLoadAd "},
      {"OnCreativeAdapterRequestClose", "{}", "OnCreativeAdapterRequestClose"},
      {"OnCreativeAdapterIncentivizedAdCredit", "{}", "OnIncentivizedAdCredit"},
      {"OnCreativeAdapterAdClicked", "{}", "OnClickedAd"},
      {"OnCreativeAdapterAdResized", "{}", "OnAdResized"},
      {"OnCreativeAdapterAdCollapsed", "{}", "OnAdCollapsed"},
      {"OnCreativeAdapterSetCloseAllowed", "{}", "SetCloseAllowed"},
      {"OnCreativeAdapterRestartCloseDelay", "{}", "RestartCloseDelay"},
      {"OnCreativeAdapterPauseCloseDelay", "{}", "PauseCloseDelayTimer"},
      {"OnCreativeAdapterResumeCloseDelay", "{}", "ResumeCloseDelayTimer"},
  };
  // Twelve rows in two hash forms make 24 deliveries: the hash code must be accepted as a JSON
  // number and as decimal text.
  for (const Helper::HashForm form : {Helper::HashForm::Number, Helper::HashForm::DecimalText}) {
    for (const auto& test : cases) {
      // Cleared for each delivery, so the comparison below also fails if one message causes two
      // calls.
      controller_->journal.clear();
      Platform().PostAbout(test.message, HashOf(*rich), test.members, form);
      NextFrame();
      EXPECT_EQ(controller_->journal, Texts{test.call}) << test.message << " " << test.members;
    }
  }
  controller_->journal.clear();
  // Calls the entry point directly, to pass a type number of its own choosing. The hash belongs to
  // a live adapter, so the type alone is why nothing happens, and unlike an unknown hash it logs
  // no warning.
  NativeCreativeAdapter::RaiseCreativeEventForNativeMessage(
      R"({"hashCode":)" + std::to_string(HashOf(*rich)) + "}", 11);
  EXPECT_TRUE(controller_->journal.empty()) << "an unknown type is ignored";
  EXPECT_TRUE(console_.Texts().empty());
}

TEST_F(NativeCreativeAdapterTest, AMessageWithoutARegisteredAdapterIsDroppedWithTheEntryPointsWarning) {
  // Applies to the next creation only, so `refused` has to be made first; the two adapters after
  // it get real peers.
  Platform().AnswerNullOnNextCreate("createMraidCreativeAdapter");
  const auto refused = NewRich();
  const auto destroyed = NewRich();
  auto collected = NewRich();
  // Both hashes are taken while the adapters are intact, as `collected` can no longer be asked
  // once it is reset.
  const std::int32_t destroyedHash = HashOf(*destroyed);
  const std::int32_t collectedHash = HashOf(*collected);
  EXPECT_FALSE(refused->GetHandle().HasObject());

  refused->LoadAd();
  refused->OnAdVisible();
  destroyed->DestroyAd();
  destroyed->DestroyAd();
  // Dropping the last owner ends the routing but sends the peer no destroy: the two destroy calls
  // counted below both come from `destroyed`.
  collected.reset();
  Platform().PostAbout("OnCreativeAdapterAdLoaded", refused->GetHandle().GetHashCode());
  Platform().PostAbout("OnCreativeAdapterAdLoaded", destroyedHash);
  Platform().PostAbout("OnCreativeAdapterAdLoaded", collectedHash);
  // Same hash as the message before, but a report message, so the other entry point's warning is
  // expected.
  Platform().PostAbout("OnReportServiceReportClick", collectedHash);
  // Without a hashCode member two lines are logged: first that no hash code was found, then that
  // no adapter was. The text "12a" in the next message is no number and gives the second line
  // only.
  Platform().PostText("OnCreativeAdapterAdClicked", R"({"failedMessage":"x"})");
  Platform().PostText("OnCreativeAdapterAdClicked", R"({"hashCode":"12a"})");
  NextFrame();

  EXPECT_TRUE(controller_->journal.empty());
  EXPECT_EQ(Platform().CallTextsOf("loadAdCreativeAdapter"), Texts{}) << "a refused peer is sent nothing";
  EXPECT_EQ(Platform().CallTextsOf("onAdVisibleCreativeAdapter"), Texts{});
  EXPECT_EQ(Platform().CallTextsOf("destroyAdCreativeAdapter").size(), 2U) << "a destroy may repeat";
  // Six messages give seven lines, in posting order, because the one without a hash code logs
  // twice.
  EXPECT_EQ(console_.Texts(),
            (Texts{kCreativeNotFound, kCreativeNotFound, kCreativeNotFound, kReportNotFound,
                   "[] StavoQadeNativeInterface GetNativeHandle() No hashcode found.", kCreativeNotFound,
                   kCreativeNotFound}));
}

TEST_F(NativeCreativeAdapterTest, AControllerMayDestroyAndDropTheAdapterWhileItIsTold) {
  auto rich = NewRich();
  const std::int32_t hash = HashOf(*rich);
  // The journal runs this inside the adapter's own delegate call, so the test gives up its
  // ownership while that call is still on the stack; the adapter has to stay alive until it
  // returns. DestroyAd comes first because `rich` is null after the reset. A second delegate call
  // would use that null pointer, so the later message must never get this far.
  controller_->afterCall = [&rich] {
    rich->DestroyAd();
    rich.reset();
  };

  Platform().PostAbout("OnCreativeAdapterAdFailedToLoad", hash, R"({"failedMessage":"no fill"})");
  NextFrame();
  // Posted after the adapter is gone, with the hash saved earlier: it must end in the warning, not
  // in a call.
  Platform().PostAbout("OnCreativeAdapterAdLoaded", hash);
  NextFrame();

  EXPECT_EQ(controller_->journal, Texts{"OnFailedToLoadAd no fill"});
  EXPECT_EQ(Platform().CallTextsOf("destroyAdCreativeAdapter").size(), 1U);
  EXPECT_EQ(console_.Texts(), Texts{kCreativeNotFound});
}

TEST_F(NativeCreativeAdapterTest, AHashHeldByALiveAdapterLeavesTheNewcomerUnroutedAndTheHolderRegistered) {
  Platform().SetNextHashCode(7);
  const auto holder = NewRich();
  // Set again because it covers one creation; both peers now answer with hash 7.
  Platform().SetNextHashCode(7);
  const auto newcomer = NewRich();
  console_.Clear();

  // The newcomer shares the holder's hash, so removing an entry by hash alone would unregister the
  // holder here, and the click on 7 would reach nobody.
  newcomer->DestroyAd();
  Platform().PostAbout("OnCreativeAdapterAdClicked", 7);
  NextFrame();

  EXPECT_EQ(controller_->adapters, (std::vector<const ICreativeAdapter*>{holder.get()}));
}

TEST_F(NativeCreativeAdapterTest, CommandsAreForwardedToThePeerAndOnlyAFullScreenContainerCanHoldTheCreative) {
  const auto rich = NewRich();
  const auto container = InterstitialAdContainer::Create({});
  OtherContainer other;
  // Drops the creation calls of the adapter and the container, so the list below holds the
  // commands alone.
  Platform().ClearCalls();

  rich->ShowAd(container.get());
  // Neither another kind of container nor null has a native handle to pass on, so the command
  // stops at a warning and the peer hears nothing.
  rich->ShowAd(&other);
  rich->ShowAd(nullptr);
  // The container is checked but not sent: the expected call names the peer alone. The next line
  // shows that a container of another kind still stops the command.
  rich->OnCloseAllowedChanged(container.get());
  rich->OnCloseAllowedChanged(&other);
  rich->IsCloseAllowedUpdate(true);
  rich->OnAdVisible();
  rich->OnAdHidden();
  rich->RequestClose();
  EXPECT_FALSE(rich->IsAdTranslucent());

  const std::string peer = "MraidCreativeAdapter#" + std::to_string(HashOf(*rich));
  const std::string box = "InterstitialAdContainer#" + std::to_string(container->GetNativeHandle().GetHashCode());
  // Ten commands give seven calls; the other three are the refused ones, each matched by a warning
  // below.
  EXPECT_EQ(Platform().CallTexts(),
            (Texts{"showAdCreativeAdapter(" + peer + ", " + box + ")", "onCloseAllowedChangedCreativeAdapter(" + peer + ")",
                   "isCloseAllowedUpdateCreativeAdapter(" + peer + ", true)", "onAdVisibleCreativeAdapter(" + peer + ")",
                   "onAdHiddenCreativeAdapter(" + peer + ")", "requestCloseCreativeAdapter(" + peer + ")",
                   "isAdTranslucentCreativeAdapterMethod(" + peer + ")"}));
  const std::string refused = "[] NativeCreativeAdapter Unable to get native handle for ad container";
  EXPECT_EQ(console_.Texts(), (Texts{refused, refused, refused}));
}

TEST_F(NativeCreativeAdapterTest, ARichCreativesReportMessagesBecomeItsReportEventsWithoutTheirHashCode) {
  const auto rich = NewRich();
  const std::int32_t hash = HashOf(*rich);
  Reported();

  // The eventType becomes the event's type and leaves the fields, the remaining members are kept,
  // and the hash code used for routing must not appear.
  Platform().PostAbout("OnReportServiceReport", hash, R"({"eventType":"x","level":3})");
  Platform().PostAbout("OnReportServiceReportClick", hash, R"({"redirectUrl":"https://example.test/go"})");
  // Members are renamed to duration and remaining, and the text "2" comes out as the number 2.
  Platform().PostAbout("OnReportServiceReportStop", hash, R"({"positionInSeconds":4,"remainingInSeconds":"2"})");
  // Quartile 2 is reported as midpoint. The same message without a quartile, posted last, is
  // reported as start.
  Platform().PostAbout("OnReportServiceReportQuartile", hash, R"({"quartile":2})", Helper::HashForm::DecimalText);
  Platform().PostAbout("OnReportServiceReportConsent", hash, R"({"gdprApplies":true})");
  Platform().PostAbout("OnReportServiceReportQuartile", hash);
  NextFrame();

  // These fields come from the line item and follow the event's own. The creative type is written
  // in capitals, the slot type in lower case.
  const std::string ids =
      R"("adSlotName":"level_end","impressionId":"imp-1","creativeType":"RICH","lineItemId":42,"adSlotType":"rewarded")";
  EXPECT_EQ(Reported(), (Texts{"x {\"level\":3," + ids + "}", "click {\"url\":\"https://example.test/go\"," + ids + "}",
                               "stop {\"duration\":4,\"remaining\":2," + ids + "}", "midpoint {" + ids + "}",
                               "gdpr_consent {\"gdprApplies\":true," + ids + "}", "start {" + ids + "}"}));
}

TEST_F(NativeCreativeAdapterTest, ACreditUpdateReplacesTheProviderPayloadAndReportsNothing) {
  lineItem_->IncentivizedCredit = std::make_shared<StavoQadeCredit>("level_end", "claim", "claim-sig", "old", "old-sig");
  const auto rich = NewRich();
  const std::int32_t hash = HashOf(*rich);
  Reported();

  // Delivered in a frame of its own, so the old payload can be checked before the valid update
  // replaces it.
  Platform().PostAbout("OnIncentivizedCreditUpdate", hash, R"({"payload":"","signature":"s1"})");
  NextFrame();
  EXPECT_EQ(lineItem_->IncentivizedCredit->ProviderPayload(), "old") << "an empty payload changes nothing";
  Platform().PostAbout("OnIncentivizedCreditUpdate", hash, R"({"payload":"new","signature":"new-sig"})");
  NextFrame();

  EXPECT_EQ(lineItem_->IncentivizedCredit->ProviderPayload(), "new");
  EXPECT_EQ(lineItem_->IncentivizedCredit->ProviderPayloadSignature(), "new-sig");
  EXPECT_EQ(Reported(), Texts{});
}

TEST_F(NativeCreativeAdapterTest, AnImageCreativeActsOnNoReportOrRewardMessage) {
  lineItem_->IncentivizedCredit = std::make_shared<StavoQadeCredit>("level_end", "claim", "claim-sig", "old", "old-sig");
  const auto image = NewImage();
  const std::int32_t hash = HashOf(*image);
  Reported();

  // The hash belongs to a registered adapter, so these messages do arrive; it is the image kind
  // that leaves them without effect. That is why no warning is expected either, as an unknown hash
  // would have logged one.
  Platform().PostAbout("OnReportServiceReport", hash, R"({"eventType":"x"})");
  Platform().PostAbout("OnIncentivizedCreditUpdate", hash, R"({"payload":"new","signature":"new-sig"})");
  Platform().PostAbout("OnVerifyRewardGrant", hash, R"({"adUnitId":"unit-9"})");
  NextFrame();

  EXPECT_EQ(Reported(), Texts{});
  EXPECT_EQ(lineItem_->IncentivizedCredit->ProviderPayload(), "old");
  EXPECT_TRUE(console_.Texts().empty());
}

TEST_F(NativeCreativeAdapterTest, ARewardGrantIsVerifiedForTheLineItemsCreditAndItsOutcomeOnlyLogged) {
  ClientParameters::Instance().AppId = "1234";
  facade_->context->UserContext()->SetPlayerId("player-1");
  // The outcome is visible only in the log, so the level is set to Trace to let its line through;
  // the destructor restores it.
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);
  lineItem_->IncentivizedCredit = std::make_shared<StavoQadeCredit>("level_end", "claim", "claim-sig", "p", "p-sig");
  const auto rich = NewRich();
  console_.Clear();

  Platform().PostAbout("OnVerifyRewardGrant", HashOf(*rich), R"({"adUnitId":"unit-9"})");
  // The answer comes from the local server after an unknown number of frames, so the test steps
  // until the outcome is logged, by which time the request has been received.
  ASSERT_TRUE(StepUntil([this] { return !console_.Texts().empty(); }));
  ASSERT_EQ(server_.Requests("rewardedAdComplete").size(), 1U);
  const auto body = server_.Requests("rewardedAdComplete").front().Json();
  ASSERT_TRUE(body);
  // The player, ad unit and claim travel in a nested customData object, not at the top of the
  // body.
  const Core::Util::LooseMap& data = **body->Find("customData")->As<Core::Util::LooseMapPtr>();
  EXPECT_EQ(data.Find("playerId")->ToString(), "player-1");
  EXPECT_EQ(data.Find("adUnitId")->ToString(), "unit-9");
  EXPECT_EQ(data.Find("rewardClaim")->ToString(), "claim");
  EXPECT_EQ(console_.Texts(), Texts{"[] Successfully made rewardedAdComplete adEngine server call."});

  // Removed after the adapter was made, which shows that the credit is read from the line item
  // when the message arrives, not kept from creation.
  lineItem_->IncentivizedCredit.reset();
  console_.Clear();
  Platform().PostAbout("OnVerifyRewardGrant", HashOf(*rich), R"({"adUnitId":"unit-9"})");
  NextFrame();
  EXPECT_EQ(console_.Texts(), (Texts{"[] RewardGrantVerificationRequest: Credit is null, unable to execute request.",
                                     "[] MraidCreativeAdapter Failed to make rewardedAdComplete adEngine server call."}));
  // Still the one request from the first half: without a credit nothing is sent, and the failure
  // is logged within a frame.
  EXPECT_EQ(server_.Requests("rewardedAdComplete").size(), 1U);
  // The player id was set on the facade's context, not on an object of this test, so it is cleared
  // again at the end.
  facade_->context->UserContext()->SetPlayerId(std::nullopt);
}

}  // namespace
}  // namespace Qalvi::QADE::testing

/*
 * Drives the consent manager against a scripted SDK through initialisation with retries, session
 * restore and clear, both consent layers, passive mode and the engine-side applier. A test first
 * tells the SDK how to answer, then calls the manager, and runs the host's frames where a retry or
 * a held answer has to arrive. Applier calls and consent-changed events land in one journal, so a
 * single comparison checks both what happened and in which order. Some tests read the outcome
 * directly after the call, which relies on the SDK answering within it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/StavoQadeConsentManagementApplier.h"
#include "Sdk/Ads/Engine/tests/ConsentTestSupport.h"
#include "Sdk/Ads/Testing/NeutralMediator.h"

namespace Qalvi::QADE::testing {
namespace {

class ConsentManagerTests : public ConsentTest {
 protected:
  ConsentManagerTests() {
    JournalTheApplier();
    consentChanged_ = AdsRunnerBase::ConsentChanged.Subscribe([this](const ConsentManagementStatus& status) {
      journal_.push_back("consent changed " + ConsentsText(status.Consents));
    });
  }
  // The event is static and its handler captures this fixture, so it must be removed before the
  // fixture goes away.
  ~ConsentManagerTests() override { AdsRunnerBase::ConsentChanged.Unsubscribe(consentChanged_); }

  struct Outcome {
    std::optional<bool> shouldCollectConsent;
    std::optional<std::string> error;
    // Tests whether the optionals hold something, not the flag inside: an outcome of false also
    // counts as ended.
    bool Ended() const { return shouldCollectConsent || error; }
  };

  // Starts an initialisation whose outcome lands in the returned record.
  std::shared_ptr<Outcome> Initialize(std::optional<ConsentManagementConfiguration> config = UsercentricsConfiguration()) {
    // Both callbacks share ownership of the record, so an answer that arrives after a retry, or
    // after the caller has dropped its copy, still writes to a live object.
    auto outcome = std::make_shared<Outcome>();
    Manager()->Initialize(
        std::move(config), [outcome](bool shouldCollect) { outcome->shouldCollectConsent = shouldCollect; },
        [outcome](const std::string& error) { outcome->error = error; });
    return outcome;
  }

  void InitializeTheSdk(bool shouldCollectConsent) {
    Sdk().AnswerInitializationWith({shouldCollectConsent, Consents(true, false)});
    // Asks only whether an answer came, since the optional converts to true even when it holds
    // false. No frames are run here, so the success callback has to come within Initialize itself.
    ASSERT_TRUE(Initialize()->shouldCollectConsent);
    journal_.clear();
  }

  sys::SubscriptionId consentChanged_ = 0;
};

TEST_F(ConsentManagerTests, AFailedInitialisationIsRetriedAfterOneSecondOfRealTimeAndThenSucceeds) {
  auto& options = stavo::Usercentrics::Instance()->Options;
  options.networkMode = stavo::UsercentricsNetworkMode::EU;
  options.consentMediation = true;
  options.android.statusBarColor = "#B3401F";
  // The first attempt is made inside Initialize and meets this failure. The new answer is set
  // after that call and before the retry falls due, so the second attempt succeeds.
  Sdk().FailInitializationWith("offline");
  const auto outcome = Initialize();
  Sdk().AnswerInitializationWith({false, Consents(true, false)});
  const double started = Host().RealTime();

  ASSERT_TRUE(Host().RunUntil([&] { return outcome->Ended(); }, 200));
  EXPECT_EQ(outcome->shouldCollectConsent, false);
  // The retry is due after one second but can only be noticed on a frame, hence the tolerance of
  // two frames.
  EXPECT_NEAR(Host().RealTime() - started, 1.0, 2 * Host().FrameDelta());
  EXPECT_EQ(Sdk().Initializations(), 2);
  EXPECT_TRUE(Manager()->CmpEnabled());
  // The options the manager owns are reset before each initialisation, whatever the game set.
  const auto& sent = *Sdk().LastConfiguration();
  EXPECT_EQ(sent.settingsId, "settings-1");
  EXPECT_EQ(sent.rulesetId, "");
  EXPECT_EQ(sent.options.networkMode, stavo::UsercentricsNetworkMode::World);
  EXPECT_EQ(sent.options.version, "latest");
  EXPECT_EQ(sent.options.defaultLanguage, "");
  EXPECT_FALSE(sent.options.consentMediation);
  EXPECT_TRUE(sent.options.android.disableSystemBackButton);
  EXPECT_EQ(sent.options.android.statusBarColor, "");
  // The consents reach the applier before the collection flag and the attributes do.
  EXPECT_EQ(journal_, (Journal{"apply {admob:true,tapjoy:false} gdpr=true", "collect=false", "attributes Usercentrics true true"}));
  EXPECT_EQ(ConsentsText(Manager()->ConsentStatusAtInitialization().Consents), "{admob:true,tapjoy:false}");
}

TEST_F(ConsentManagerTests, SixFailedInitialisationsDenyEveryNetworkAndReportTheLastSdkError) {
  stavo::ConsoleCapture console;
  Sdk().FailInitializationWith("offline");
  const auto outcome = Initialize();

  // The budget has to cover five one-second waits, the ones between six attempts.
  ASSERT_TRUE(Host().RunUntil([&] { return outcome->Ended(); }, 6 * 70));
  EXPECT_EQ(outcome->error, "offline");
  EXPECT_EQ(Sdk().Initializations(), 6);
  // Giving up still goes through the applier: each mapped network is denied while GDPR is taken to
  // apply. The error callback alone would not leave that state behind.
  EXPECT_EQ(journal_, (Journal{"apply {admob:false,tapjoy:false} gdpr=true", "collect=false",
                               "attributes Usercentrics false false"}));
  EXPECT_EQ(ConsentsText(Manager()->ConsentStatusAtInitialization().Consents), "{admob:false,tapjoy:false}");
  // The SDK was never initialised by the manager, so the session is not cleared and the manager stays.
  EXPECT_EQ(Sdk().SessionClears(), 0);
  EXPECT_TRUE(Manager()->GetConsentManagementConfiguration().has_value());
  const auto texts = console.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "[] ConsentManager: Retry limit exceeded! Initialize failed using the Usercentrics SDK \"offline\""),
            texts.end());
  // Five announcements for six attempts, because the last failure logs the exceeded limit instead
  // of another retry.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "[] ConsentManager: Usercentrics Initialize will be retried in 1 second(s)"), 5);
}

TEST_F(ConsentManagerTests, SixFailedRestoresClearTheSessionAndLeaveAFreshManager) {
  InitializeTheSdk(false);
  // Kept so that the comparison below can show that a different manager is in place once the
  // restores have failed.
  const auto original = Manager();
  Sdk().FailRestoresWith("no such session");
  std::optional<std::string> error;
  Manager()->RestoreUserSession("controller-9", nullptr, [&](const std::string& text) { error = text; });

  ASSERT_TRUE(Host().RunUntil([&] { return error.has_value(); }, 6 * 70));
  EXPECT_EQ(error, "no such session");
  // A restore gets the same six attempts as an initialisation. What follows the last failure
  // differs: here the SDK had been initialised by the manager, so its session is cleared once and
  // the manager is replaced by one with no configuration.
  EXPECT_EQ(Sdk().RestoredControllerIds().size(), 6u);
  EXPECT_EQ(Sdk().SessionClears(), 1);
  EXPECT_NE(Manager(), original);
  EXPECT_FALSE(Manager()->CmpEnabled());
  EXPECT_FALSE(Manager()->GetConsentManagementConfiguration().has_value());
  EXPECT_EQ(journal_, (Journal{"apply {admob:false,tapjoy:false} gdpr=true", "collect=false",
                               "attributes Usercentrics true false"}));
}

TEST_F(ConsentManagerTests, AnSdkThatNeverAnswersKeepsTheActionWaitingWithoutCallbacks) {
  Sdk().HoldInitializations();
  const auto outcome = Initialize();

  // There is no timeout on an unanswered call. Silence does not count as a failure, so 600 frames
  // bring neither a retry nor a callback; retries start only from an error or an exception.
  Host().RunFrames(600);
  EXPECT_FALSE(outcome->Ended());
  EXPECT_EQ(Sdk().Initializations(), 1);

  Sdk().ReleaseInitializations();
  // One frame is enough after the release for the waiting action to finish.
  Host().Step();
  EXPECT_EQ(outcome->shouldCollectConsent, true);
}

TEST_F(ConsentManagerTests, AnSdkThatThrowsIsRetriedLikeOneThatAnswersWithAnError) {
  // An exception leaving the SDK call is turned into an error whose text is the exception's
  // message. It then uses up the same six attempts and reaches the error callback instead of the
  // caller of Initialize.
  Sdk().ThrowOnInitialization("not configured");
  const auto outcome = Initialize();

  ASSERT_TRUE(Host().RunUntil([&] { return outcome->Ended(); }, 6 * 70));
  EXPECT_EQ(outcome->error, "not configured");
  EXPECT_EQ(Sdk().Initializations(), 6);
}

// The refusals are read directly after each call, so they arrive synchronously. The order of the
// steps matters, because each state lets a different check answer: first an uninitialised SDK,
// then an initialised one, and last passive mode.
TEST_F(ConsentManagerTests, RefusalsGoToTheCallbackWithTheirTexts) {
  ConsentManagementConfiguration disabled = UsercentricsConfiguration();
  disabled.Enabled = false;
  EXPECT_EQ(Initialize(disabled)->error,
            "Initialize cannot be invoked with a null configuration or with a configuration that does not enable CMP "
            "and does not specify the vendor: Usercentrics");

  // The controller id is fine here; it is the missing initialisation that is refused.
  std::optional<std::string> restoreError;
  Manager()->RestoreUserSession("c1", nullptr, [&](const std::string& text) { restoreError = text; });
  EXPECT_EQ(restoreError,
            "RestoreUserSession cannot be invoked if the Usercentrics SDK has not yet been initialized or when vendor "
            "consent management is not used");
  std::optional<std::string> dismissal;
  Manager()->ShowFirstLayer([&](const std::optional<std::string>& text) { dismissal = text; });
  EXPECT_EQ(dismissal,
            "ShowFirstLayer cannot be invoked if the Usercentrics SDK has not yet been initialized or if vendor consent "
            "management is not used");

  // Once the SDK is initialised the earlier check passes, and the blank controller id is what gets
  // refused.
  InitializeTheSdk(false);
  Manager()->RestoreUserSession(" ", nullptr, [&](const std::string& text) { restoreError = text; });
  EXPECT_EQ(restoreError,
            "The provided controllerId is invalid. It is either null, empty or only contains whitespace characters");

  // Passive mode refuses these calls although the SDK is initialised by now, and it does so before
  // a dialog is opened or the session touched.
  Manager()->SetEnablePassiveMode(true);
  EXPECT_EQ(Initialize()->error, "Initialize cannot be invoked when Passive Mode is enabled");
  std::optional<std::string> cleared;
  Manager()->ClearUserSession([&](const std::optional<std::string>& text) { cleared = text; }, false);
  EXPECT_EQ(cleared, "ConsentManager: ClearUserSession cannot be invoked when Passive Mode is enabled");
  Manager()->ShowConsentSettingsDialog(true, [&](const std::optional<std::string>& text) { dismissal = text; });
  EXPECT_EQ(dismissal, "ShowConsentSettingsDialog cannot be invoked when Passive Mode is enabled");
  EXPECT_EQ(Sdk().ShownLayer(), std::nullopt);
}

TEST_F(ConsentManagerTests, TheFirstLayerIsShownWhenConsentIsToBeCollectedAndItsAnswerReportedAppliedAndAnnounced) {
  Manager()->SetImplementation(InitializationConfiguration::Implementation::StavoQade);
  // Choosing the implementation installs its own applier, so the journaling one from the fixture's
  // constructor has to be put back after it.
  JournalTheApplier();
  Manager()->Reporter()->SetReportService(std::make_shared<JournalReportService>(journal_));
  InitializeTheSdk(true);

  Manager()->ReadyToCollectConsent();
  ASSERT_EQ(Sdk().ShownLayer(), stavo::UsercentricsPlatform::Layer::First);
  // The TC string must be in place before the layer is answered, because the report made on that
  // answer includes it.
  Sdk().SetTCString("TC-1");
  Sdk().AnswerShownLayer(Consents(false, true), stavo::UsercentricsUserInteraction::Granular);

  // The event comes last, so a listener that asks the manager for the consents already sees the
  // new ones. The attributes line now ends in false, in step with the ShouldReprompt checked
  // below.
  EXPECT_EQ(journal_, (Journal{
                          R"(report cmp_ad_consent {"controllerId":"controller-1","userInteraction":"Granular","tcString":"TC-1"})",
                          "apply {admob:false,tapjoy:true} gdpr=true",
                          "collect=false",
                          "attributes Usercentrics true false",
                          "consent changed {admob:false,tapjoy:true}",
                      }));
  EXPECT_TRUE(Manager()->CmpTapjoyConsent());
  EXPECT_FALSE(Manager()->GetConsentManagementConfiguration()->ShouldReprompt);

  journal_.clear();
  // The answer switched the collection state off, so a second call opens no layer.
  Manager()->ReadyToCollectConsent();
  EXPECT_EQ(Sdk().ShownLayer(), std::nullopt) << "consent was collected";
}

TEST_F(ConsentManagerTests, TheSecondLayerReportsAppliesAndAnnouncesItsAnswerButKeepsTheCollectionState) {
  InitializeTheSdk(true);
  // Starts with a text so that the nullopt expected below proves the callback ran; an empty
  // optional would look the same whether or not it had been called.
  std::optional<std::string> dismissal = "not dismissed";
  Manager()->ShowConsentSettingsDialog(true, [&](const std::optional<std::string>& text) { dismissal = text; });
  ASSERT_EQ(Sdk().ShownLayer(), stavo::UsercentricsPlatform::Layer::Second);
  Sdk().AnswerShownLayer(Consents(true, true), stavo::UsercentricsUserInteraction::AcceptAll);

  EXPECT_EQ(dismissal, std::nullopt);
  // Unlike the first layer, there are no collection or attribute lines: a change made in the
  // settings dialog applies the consents but leaves the flags that decide about prompting as they
  // were.
  EXPECT_EQ(journal_, (Journal{"apply {admob:true,tapjoy:true} gdpr=true", "consent changed {admob:true,tapjoy:true}"}));
  EXPECT_TRUE(Manager()->ShouldCollectConsent());
  EXPECT_TRUE(Manager()->GetConsentManagementConfiguration()->ShouldReprompt);
}

TEST_F(ConsentManagerTests, PassiveModeAppliesTheSdksConsentsOrNoGdprOnlyWhenTheGameSaysSo) {
  // The last argument is what switches the manager to passive mode.
  const QadeContext context(nullptr, "2.17.1", true);
  ASSERT_TRUE(Manager()->EnablePassiveMode());
  Manager()->SetConsentManagementConfiguration(UsercentricsConfiguration());
  Sdk().AnswerInitializationWith({false, Consents(true, false)});
  // The SDK is initialised directly here, as a game would do it in passive mode. The manager takes
  // no part, which is why CmpEnabled stays false although consents are applied afterwards.
  stavo::Usercentrics::Instance()->Initialize(nullptr, nullptr);

  Manager()->ReadyToApplyConsent();
  Manager()->SignalNotSubjectToGdpr();

  // Nothing is applied until one of the two calls is made. The second hands over an empty set with
  // gdpr=false, so it names no network at all.
  EXPECT_EQ(journal_, (Journal{"apply {admob:true,tapjoy:false} gdpr=true", "apply {} gdpr=false"}));
  EXPECT_FALSE(Manager()->CmpEnabled());

  // Both calls need a configuration and throw without one, unlike the refusals above, which go to
  // a callback.
  Manager()->SetConsentManagementConfiguration(std::nullopt);
  EXPECT_THROW(Manager()->ReadyToApplyConsent(), sys::InvalidOperationException);
  EXPECT_THROW(Manager()->SignalNotSubjectToGdpr(), sys::InvalidOperationException);
}

TEST_F(ConsentManagerTests, TheEngineSideApplierKeepsTheAttributesAsAdRequestParameters) {
  Manager()->SetImplementation(InitializationConfiguration::Implementation::StavoQade);
  // Before an initialisation the vendor field is left out, which makes three fields instead of the
  // four listed below.
  EXPECT_EQ(StavoQadeConsentManagementApplier::CmpAdEngineParameters()->Size(), 3u) << "no vendor yet";
  InitializeTheSdk(true);

  EXPECT_EQ(FieldsText(*StavoQadeConsentManagementApplier::CmpAdEngineParameters()),
            R"({"custom.cmpVendor":"usercentrics","custom.cmpEnable":true,"custom.cmpShouldReprompt":true,"custom.shouldCollectConsent":true})");
  // The parameters go with the engine-side applier: once another applier takes its place, there
  // are none to add to a request.
  JournalTheApplier();
  EXPECT_EQ(StavoQadeConsentManagementApplier::CmpAdEngineParameters(), nullptr);
}

TEST_F(ConsentManagerTests, ARestoredSessionAppliesItsConsentsAndAClearForgetsTheStoredPlayer) {
  InitializeTheSdk(false);
  Sdk().AnswerRestoresWith({false, Consents(false, true)});
  bool restored = false;
  // The restored consents also replace the ones remembered from the initialisation, as the last
  // check of this block shows. The error callback may be null.
  Manager()->RestoreUserSession("controller-9", [&] { restored = true; }, nullptr);
  EXPECT_TRUE(restored);
  EXPECT_EQ(Sdk().ControllerId(), "controller-9");
  EXPECT_EQ(journal_, (Journal{"apply {admob:false,tapjoy:true} gdpr=true", "collect=false", "attributes Usercentrics true true"}));
  EXPECT_EQ(ConsentsText(Manager()->ConsentStatusAtInitialization().Consents), "{admob:false,tapjoy:true}");

  // Gives the clears below something to forget, so that keeping and dropping the stored player can
  // be told apart.
  Manager()->Storage().Flush("p1", sys::DateTime::FromUnixMilliseconds(1'000));
  Sdk().FailClearsWith("busy");
  // The clear's answer is held back to show that the completion waits for the SDK instead of
  // running as soon as the call is made.
  Sdk().HoldClears();
  int completions = 0;
  std::optional<std::string> clearError;
  // One callback serves both clears, so completions counts across them: 1 after the failed clear,
  // 2 after the successful one.
  const auto onCleared = [&](const std::optional<std::string>& error) {
    ++completions;
    clearError = error;
  };
  Manager()->ClearUserSession(onCleared, false);
  EXPECT_EQ(completions, 0) << "held";
  Sdk().ReleaseClears();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(clearError, "busy");
  // A failed clear leaves the storage alone; only a successful one removes the player.
  EXPECT_EQ(Manager()->Storage().PlayerId(), "p1");

  // Takes away the scripted failure. The SDK is then initialised again, so that the second clear
  // meets a working SDK.
  Sdk().Reset();
  Sdk().AnswerInitializationWith({false, {}});
  stavo::Usercentrics::Instance()->Initialize(nullptr, nullptr);
  const auto original = Manager();
  Manager()->ClearUserSession(onCleared, false);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(clearError, std::nullopt);
  EXPECT_EQ(Manager()->Storage().PlayerId(), std::nullopt);
  // The second argument of ClearUserSession was false, so even a successful clear keeps the same
  // manager.
  EXPECT_EQ(Manager(), original) << "no hard reset";
}

// The first check finds no object and makes one. When that one is destroyed too, the second check
// leaves the scene without it, so calling the check repeatedly does not bring back an object that
// was removed on purpose or by a scene change.
TEST_F(ConsentManagerTests, TheSdkObjectIsMadeOncePerRunWhenTheSceneHasNone) {
  GetEngine().Destroy(*GetEngine().Find("Usercentrics"));
  // A frame is run after the destruction so that the object is gone before the check looks for it.
  Host().Step();
  ConsentManager::CheckUsercentricsObject();
  ASSERT_TRUE(stavo::Usercentrics::Instance());
  EXPECT_EQ(stavo::Usercentrics::Instance()->GetSceneObject().Name(), "Usercentrics");

  GetEngine().Destroy(*GetEngine().Find("Usercentrics"));
  Host().Step();
  ConsentManager::CheckUsercentricsObject();
  EXPECT_FALSE(stavo::Usercentrics::Instance());
}

TEST_F(ConsentManagerTests, TheDefaultSettingsIdIsTheGamesUnlessBlankAndElseTheBuiltInOne) {
  stavo::ConsoleCapture console;
  EXPECT_EQ(ConsentManagementConfiguration::GetDefaultSettingsId(), "QadeCmpAds2025");
  Manager()->SetDefaultSettingsId("GameSettings01");
  // A blank id is refused with a log line and does not overwrite the earlier one; the valid id
  // before it was accepted without a line.
  Manager()->SetDefaultSettingsId(" ");
  EXPECT_EQ(Manager()->DefaultSettingsId(), "GameSettings01");
  EXPECT_EQ(console.Texts(),
            std::vector<std::string>{"[] ConsentManager: The provided DefaultSettingsId is either null or whitespaces"});
}

TEST_F(ConsentManagerTests, TheEngineSideApplierHandsTheConsentsToTheMediator) {
  // Records what the applier passes on and inherits the rest of the mediator's behaviour. It keeps
  // only a reference to the journal, so it must not outlive the test.
  class JournalMediator final : public testing::NeutralMediator {
   public:
    explicit JournalMediator(Journal& journal) : journal_(journal) {}
    void SetGdprConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) override {
      std::string text;
      // A std::map iterates in key order, so admob comes before tapjoy in the text although tapjoy
      // is added first below.
      for (const auto& [network, consent] : consentStatuses) text += network + (consent ? "=1 " : "=0 ");
      journal_.push_back("mediator " + text + (isSubjectToGdpr ? "gdpr" : "no gdpr"));
    }
    std::string ToString() const override { return "journal"; }

   private:
    Journal& journal_;
  };
  StavoQadeConsentManagementApplier applier;
  applier.ApplyConsent(NetworkConsents{}, true);  // no mediator yet: nothing
  StavoQadeAdsRunner::AdMediator = std::make_shared<JournalMediator>(journal_);
  NetworkConsents consents;
  consents.Add("tapjoy", false);
  consents.Add("admob", true);
  applier.ApplyConsent(consents, true);
  // The mediator is held in static state; left there, it would keep a reference to this test's
  // journal after the test has ended.
  StavoQadeAdsRunner::AdMediator = nullptr;

  EXPECT_EQ(journal_, Journal{"mediator admob=1 tapjoy=0 gdpr"});
}

}  // namespace
}  // namespace Qalvi::QADE::testing

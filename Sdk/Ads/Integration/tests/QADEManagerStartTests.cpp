// The facade's start on the headless engine and the native ad SDK stand-in, frame by frame: the
// argument check, the runner the start chooses and what it reports, the relays of the runner's events,
// pause, resume, the end, and the neutral answers without a runner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"
#include "Sdk/Ads/Testing/NeutralAdsRunner.h"

namespace Qalvi::QADE {
namespace {

using ::testing::HasSubstr;
using Texts = std::vector<std::string>;
using Implementation = InitializationConfiguration::Implementation;

// The engine-side runner as the start sees it: it records its start and answers neutrally.
class EngineSideRunnerDouble final : public testing::NeutralAdsRunner {
 public:
  // The journal is the test's own, which also takes the factory's and the reporter's entries, so a
  // single list shows the order across all three.
  explicit EngineSideRunnerDouble(Texts& journal) : journal_(journal) {}

  bool Started() override { return started_; }
  void SetStarted(bool started) override { started_ = started; }
  bool Paused() override { return false; }
  // Counts as started at once and reports no mediator. A test that needs the mediator's report has
  // to raise it itself.
  void Start(std::shared_ptr<QadeContext>, const std::optional<std::string>& appId, std::int32_t clientId,
             std::shared_ptr<AdClientConfigOptions>, const std::optional<std::string>&) override {
    started_ = true;
    // For the app id "app-1" and the client 3 the entry reads "start app-1 3".
    journal_.push_back("start " + appId.value_or("") + " " + std::to_string(clientId));
  }
  // Notes the call without its value; what matters is that it comes before the start.
  void SetEnvironment(QAPEnvironment) override { journal_.push_back("environment"); }

 private:
  Texts& journal_;
  bool started_ = false;
};

class QADEManagerStartTests : public stavo::testing::EngineTest {
 protected:
  QADEManagerStartTests() {
    NativeInterface::Reset();
    // Set to a level other than the Warning expected after a plain start, so the check there shows
    // that the start itself changed it.
    AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
    facade_ = QADEManager::Create();
    facade_->OnSDKInitialized.Subscribe([this](QADEConstants::SDK sdk, const std::string& message) {
      results_.push_back(std::string(NameOf(sdk)) + ": " + message);
    });
  }
  ~QADEManagerStartTests() override {
    // The installed functions are static and capture a test's locals or the fixture by reference.
    // They are removed here so that no later start calls them.
    QADEManager::InstallEngineSideRunner(nullptr, nullptr);
    testing::ForgetAdEngineRun();
  }

  // The game's context, as the advertising adapter builds it.
  static std::shared_ptr<QadeContext> GameContext() {
    return std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true);
  }

  void Start() { facade_->InitializeSDKWithQadeContext(3, "app-1", GameContext(), "1.0"); }

  // Looks for a part of a line, so the log's own prefixes need not be known.
  bool Logged(std::string_view text) const {
    const auto lines = console_.Texts();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Steps frames with `seconds` of real time between them until `done` holds.
  bool StepInRealTime(const std::function<bool()>& done, double seconds) {
    return stavo::testing::StepInRealTime(Host(), done, {.frameSeconds = seconds});
  }

  // A user context with the social network's authorisation, which the experiment needs.
  static std::shared_ptr<QadeContext> SignedInContext() {
    auto context = GameContext();
    context->UserContext()->UserAuthInfo("sn-1", "qid-1", "sn-token");
    return context;
  }

  testing::FakeEngineServer server_;
  Texts journal_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
  stavo::Ref<QADEManager> facade_;
  Texts results_;
};

TEST_F(QADEManagerStartTests, TheShippedStartRunsTheNativeRunnerAndReportsTheMediatorOnALaterFrame) {
  // The SDK's policy says the player is subject to GDPR, while the consent manager will say the
  // opposite later. The change from true to false shows which of the two is answering.
  sdk_->Answer("getPrivacyPolicy",
               std::string(R"({"gdprConsent":true,"isSubjectToGDPR":true,"ccpaConsent":true,"timestamp":0})"));
  // Given in the opposite order from the one the SDK sees: the start passes on the environment
  // first and the mediator second.
  facade_->SetDefaultMediator(QADEConstants::Mediator::applovin);
  facade_->SetEnvironment(QAPEnvironment::staging);

  Start();

  // The experimentation switch was never turned on, so the runner is chosen without asking the
  // server and is there as soon as the start returns.
  EXPECT_TRUE(
      Logged("Either no auth token or snid or \"IsImplementationExperimentationEnabled=false\". Skipping "
             "getInitConfig call"));
  EXPECT_TRUE(Logged("Using AdsRunner"));
  const auto calls = sdk_->CallTexts();
  // Guards the fixed positions read below.
  ASSERT_GE(calls.size(), 3U);
  EXPECT_EQ(calls[0], "setEnvironment(\"staging\")");
  EXPECT_EQ(calls[1], "setDefaultMediator(\"applovin\")");
  const auto start =
      std::find_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("start("); });
  ASSERT_NE(start, calls.end());
  EXPECT_THAT(*start, HasSubstr("\"app-1\", 3, ClientConfigOptions#"));
  // Reporting the configuration is the last thing the start does within the call. No mediator has
  // answered yet, hence the "N/A" values.
  EXPECT_THAT(calls.back(), HasSubstr("reportEvent(\"initializedConfig\", "));
  EXPECT_THAT(calls.back(), HasSubstr(R"({"sdk.mediator":"N/A","sdk.version":"13.0.0","implementation":"Native",)"
                                      R"("configuration":"Native","mediatorConfig":"N/A"}", false))"));
  EXPECT_EQ(AdLogger::AdLogLevel(), AdLogger::LogLevel::Warning);
  EXPECT_EQ(ClientParameters::Instance().StavoVersion, "1.0.0");
  EXPECT_TRUE(QADEManager::RewardedAds() && QADEManager::DAPs() && QADEManager::CustomContentLoaders());
  // The start has returned, but the facade is initialized only when the mediator reports on a
  // later frame.
  EXPECT_FALSE(facade_->IsInitialized());
  EXPECT_TRUE(results_.empty());
  // Before the consent pass the Tapjoy consent is the SDK's privacy policy's.
  ASSERT_TRUE(facade_->TapjoyConsent());
  EXPECT_EQ(facade_->TapjoyConsent()->IsSubjectToGDPR(), true);

  ASSERT_TRUE(StepInRealTime([&] { return !results_.empty(); }, 0.05));
  // Further frames give a second report the chance to arrive; the single entry below shows that
  // none does.
  Host().RunFrames(3);

  EXPECT_EQ(results_, Texts{"helium: ok"});
  EXPECT_TRUE(facade_->IsInitialized());
  EXPECT_TRUE(facade_->IsStarted());
  EXPECT_EQ(sdk_->CallsOf("retrieveAuthSession").size(), 1U);
  // The consent pass asked the engine server with the SDK's anonymous token and, passive, told the SDK
  // that the consent platform is in use, before the facade heard of the mediator.
  const auto consentRequests = server_.Requests(testing::FakeEngineServer::GetInitConfig);
  // One request is the consent pass's own, since the start skipped its call. The assertion also
  // guards the access to the first element.
  ASSERT_EQ(consentRequests.size(), 1U);
  ASSERT_NE(consentRequests.front().Header("Authorization"), nullptr);
  EXPECT_EQ(*consentRequests.front().Header("Authorization"), "stand-in-anonymous-token");
  EXPECT_EQ(sdk_->CallsOf("setShouldCollectConsent").size(), 1U);
  const auto attributes = sdk_->CallsOf("setConsentManagementConfigAttributes");
  ASSERT_EQ(attributes.size(), 1U);
  EXPECT_THAT(sdk_->CallTexts(), ::testing::Contains("setShouldCollectConsent(false)"));
  // The stored consent configuration names the consent platform: the consent manager answers now.
  const auto consentManager = ConsentManager::Instance();
  ASSERT_TRUE(facade_->TapjoyConsent());
  ASSERT_FALSE(consentManager->CmpEnabled()) << "so the answer cannot be the SDK's";
  // True before the consent pass and false now, so the answer no longer comes from the SDK's
  // privacy policy.
  EXPECT_EQ(facade_->TapjoyConsent()->IsSubjectToGDPR(), false);
  EXPECT_EQ(facade_->TapjoyConsent()->IsPlayerGDPRConsent(), consentManager->CmpTapjoyConsent());
  EXPECT_THAT(sdk_->CallTexts(),
              ::testing::Contains("setConsentManagementConfigAttributes(\"Usercentrics\", true, false)"));
}

// With no engine server answering, the consent pass falls back on the SDK's own consent management:
// the SDK hears of it before the facade reports the start, so before the game can ask for any ad.
TEST_F(QADEManagerStartTests, WithoutAnAnsweringServerTheSdkGetsTheFallbackConsentBeforeItsFirstAdRequest) {
  // Each request gets this answer, so the consent pass runs through all its attempts.
  server_.Answer(testing::FakeEngineServer::GetInitConfig, testing::FakeEngineServer::Status(500));
  Texts callsWhenStarted;
  // Takes a copy of the calls at the moment of the report. Calls made later cannot help the check
  // that the fallback came first.
  facade_->OnSDKInitialized.Subscribe(
      [&](QADEConstants::SDK, const std::string&) { callsWhenStarted = sdk_->CallTexts(); });

  Start();
  // Half a second of engine time per frame brings the pass through the waits between its attempts
  // in few frames.
  ASSERT_TRUE(StepInRealTime([&] { return !results_.empty(); }, 0.5));
  facade_->PrecacheRewardedAd("rv");

  EXPECT_EQ(server_.Requests(testing::FakeEngineServer::GetInitConfig).size(), 5U) << "the pass gave up";
  // All three calls are required, but their order among themselves is not checked.
  const Texts fallback{"setShouldCollectConsent(false)", "setConsentManagementConfigAttributes(\"Qalvi\", false, false)",
                       "setGDPRConsent(PlayerActivity)"};
  for (const std::string& call : fallback) EXPECT_THAT(callsWhenStarted, ::testing::Contains(call));
  const Texts calls = sdk_->CallTexts();
  const auto firstAdRequest = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
    return call.starts_with("createRewardedAd(");
  });
  // Without this, a missing ad request would leave the end iterator below and every fallback call
  // would pass as earlier.
  ASSERT_NE(firstAdRequest, calls.end());
  for (const std::string& call : fallback) {
    // A fallback call that is missing yields the end iterator, which is not before the ad request,
    // so absence fails here like a wrong order.
    EXPECT_LT(std::find(calls.begin(), calls.end(), call), firstAdRequest) << call;
  }
  facade_->DestroyRewardedAd("rv");
}

TEST_F(QADEManagerStartTests, RefusedArgumentsEndTheStartAtOnceWithTheirMessage) {
  struct Case {
    int clientId;
    std::string appId;
    std::string appVersion;
    std::string message;
  };
  // The message joins one part per refused argument. The app id and version parts end in a space,
  // which is why the last case ends in one and the first reads as one sentence of three parts.
  // Zero and negative client ids are both refused.
  const Case cases[] = {
      {0, "", "", "Empty appID Empty appVersion Invalid clientId: 0"},
      {-4, "app", "1.0", "Invalid clientId: -4"},
      {3, "", "1.0", "Empty appID "},
  };
  for (const auto& [clientId, appId, appVersion, message] : cases) {
    SCOPED_TRACE(message);
    // The cases share one facade, so results and console are emptied to show only the current
    // refusal.
    results_.clear();
    console_.Clear();

    facade_->InitializeSDKWithQadeContext(clientId, appId, GameContext(), appVersion);

    EXPECT_EQ(results_, Texts{"unknown: " + message});
    EXPECT_TRUE(Logged("InitializeSDKWithQadeContext error: " + message));
    EXPECT_FALSE(facade_->IsInitialized());
    EXPECT_FALSE(facade_->IsStarted());
    // The arguments are checked before the SDK is touched; a refused start leaves no call behind.
    EXPECT_TRUE(sdk_->Calls().empty());
  }
  // The three-argument form takes the app id of the four-argument one, never SetAppID's.
  facade_->SetAppID("set-app");
  results_.clear();
  // The app id set above is not used, so the start is refused as if none had been given.
  facade_->InitializeSDKWithQadeContext(3, GameContext(), "1.0");
  EXPECT_EQ(results_, Texts{"unknown: Empty appID "});
}

// The same neutral answers are required twice: before any start and again after disposal, when the
// runner is gone.
TEST_F(QADEManagerStartTests, WithoutARunnerTheFacadeAnswersNeutrallyAndPassesNothingOn) {
  const auto neutral = [&] {
    // Without a runner the facade counts as paused, while the other state questions are answered
    // with false, zero or nothing.
    EXPECT_TRUE(facade_->IsPaused());
    EXPECT_FALSE(facade_->IsStarted());
    EXPECT_FALSE(facade_->ShowMediationDebugger());
    EXPECT_FALSE(facade_->CanRequestTrackingAuthorization());
    EXPECT_EQ(facade_->TrackingAuthorizationStatus(), 0U);
    EXPECT_EQ(facade_->GetNativeScreenWidth(), std::nullopt);
    EXPECT_EQ(facade_->GetNativeScreenHeight(), std::nullopt);
    EXPECT_FALSE(facade_->GetPrivacyPolicy());
    EXPECT_FALSE(facade_->GetAdsNetworkInfo());
    EXPECT_FALSE(facade_->TapjoyConsent());
    EXPECT_FALSE(facade_->GetLastBannerImpressionDetails());
    EXPECT_FALSE(facade_->IsRewardedAdExists("rv"));
    // The factory is the exception among the answers: it throws, so callers have to know that an
    // engine-side runner is there.
    EXPECT_THROW(facade_->AdFactory(), sys::InvalidOperationException);
    // These have no result to check. They must not throw, and the empty call list checked after
    // each use shows that nothing reached the SDK.
    facade_->Pause();
    facade_->Resume();
    facade_->RequestTrackingAuthorization();
  };
  neutral();
  EXPECT_TRUE(sdk_->Calls().empty());

  Start();
  // Removes the start's calls, so that a pause passed on would stand out.
  sdk_->ClearCalls();
  facade_->Pause();
  EXPECT_TRUE(sdk_->CallsOf("pause").empty()) << "not passed on before the mediator's report";
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return facade_->IsInitialized(); }));
  // The same call as above, now after the mediator's report, and this time it takes effect.
  facade_->Pause();
  EXPECT_TRUE(facade_->IsPaused());
  facade_->Resume();
  EXPECT_FALSE(facade_->IsPaused());
  // Empty without a runner, this value now comes through the runner and matches the engine's
  // screen.
  EXPECT_EQ(facade_->GetNativeScreenWidth(), GetEngine().GetScreen().width);

  facade_->Dispose();
  // A repeated disposal has to be accepted without effect.
  facade_->Dispose();
  // What disposal itself tells the SDK is not of interest; only calls caused by the neutral
  // answers would count.
  sdk_->ClearCalls();
  neutral();
  EXPECT_TRUE(sdk_->Calls().empty());
  EXPECT_TRUE(facade_->IsInitialized()) << "disposal leaves the start's outcome";
}

// Messages enter at the runner's static entry points, as the native side sends them, and have to
// come out as the facade's own events with their contents parsed.
TEST_F(QADEManagerStartTests, TheRunnersEventsBecomeTheFacadesEvents) {
  Start();
  Texts heard;
  facade_->OnRequestIDFATrackingAuthorizationCompletion.Subscribe(
      [&](std::uint64_t status) { heard.push_back("tracking " + std::to_string(status)); });
  facade_->OnMakeTrackCall.Subscribe([&](const TrackContext& track) {
    heard.push_back("track " + track.Counter.value_or("null") + " " + track.Milestone.value_or("null"));
  });
  facade_->OnDidTrackImpressionData.Subscribe([&](const AdImpressionData* data) {
    heard.push_back(std::string("impression ") + (data && data->impressionDetails ? "with details" : "without"));
  });
  facade_->OnConsentChanged.Subscribe([&](const ConsentManagementStatus& status) {
    heard.push_back("consent " + std::to_string(status.Consents.Size()));
  });

  // The largest unsigned 64-bit value, which a signed or narrower type on the way would change.
  AdsRunner::RaiseEventForNativeMessage("18446744073709551615",
                                        AdsRunner::NativeMessageType::RequestIDFATrackingAuthorizationCompletion);
  // A negative status does not fit the unsigned type. The message is dropped without an event, so
  // the list below holds one tracking entry and not two.
  AdsRunner::RaiseEventForNativeMessage("-1", AdsRunner::NativeMessageType::RequestIDFATrackingAuthorizationCompletion);
  // The fields are separated by colons. The counter arrives as "c", and the milestone without a
  // value, written as "null".
  AdsRunner::RaiseEventForNativeMessage("c:k:p:c:f:g:v:", AdsRunner::NativeMessageType::MakeTrackCall);
  // The details are JSON text inside a JSON member, hence the escaped quotes: the outer object is
  // parsed first, then the text within it.
  AdsRunner::RaiseEventForNativeMessage(R"({"impressionDetails":"{\"impressionId\":\"imp-1\"}","revenueDetails":"{}"})",
                                        AdsRunner::NativeMessageType::DidTrackImpressionData);
  // Raised on the base class, whose event the facade relays in the same way. A fresh status has no
  // consents, so its count is 0.
  AdsRunnerBase::InvokeConsentChanged(ConsentManagementStatus());

  // Five messages give four entries, in the order sent.
  EXPECT_EQ(heard, (Texts{"tracking 18446744073709551615", "track c null", "impression with details", "consent 0"}));
}

TEST_F(QADEManagerStartTests, TheExperimentOnTheEngineSideRunnerStartsItAndNoCredentialReachesTheLog) {
  constexpr const char* kSignature = "signature-5f1e";
  constexpr const char* kToken = "token-a9c3";
  // Static values, set before the start so that they are in the configuration it logs, and emptied
  // again at the end of the test.
  InitializationConfiguration::SetTestMediatorCredentials({"0123456789abcdef01234567", kSignature});
  // In test mode the start uses its built-in configuration and does not ask the server, so
  // everything below happens within the start call and no frame is stepped.
  QADEManager::SetTestMode(true);
  Texts journal;
  // The first function makes the runner and the second reports the configuration. Both write into
  // the journal, so their places around the runner's own entries can be checked.
  QADEManager::InstallEngineSideRunner(
      [&](std::shared_ptr<InitializationConfiguration> configuration, std::optional<ConsentManagementConfiguration>) {
        journal.push_back("make " + configuration->Name());
        return std::make_shared<EngineSideRunnerDouble>(journal);
      },
      [&](AdsRunnerBase&, const InitializationConfiguration& configuration) {
        journal.push_back("report " + configuration.Name());
      });
  facade_->SetImplementationExperimentationEnabled(true);
  facade_->SetDevelopmentModeEnabled(true);
  auto context = GameContext();
  context->UserContext()->UserAuthInfo("sn-1", "qid-1", kToken);
  // As after an earlier start in development mode: the start's trace is written.
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);

  facade_->InitializeSDKWithQadeContext(3, "app-1", context, "1.0");

  // The environment has to reach the runner before it starts, and the configuration is reported
  // only once the runner has been started.
  EXPECT_EQ(journal, (Texts{"make TestConfig", "environment", "start app-1 3", "report TestConfig"}));
  EXPECT_TRUE(facade_->IsStavoQade());
  EXPECT_TRUE(Logged("Using StavoQadeAdsRunner"));
  // Shows that the trace of the start was really written. Without it, finding no signature or
  // token below would prove nothing.
  EXPECT_TRUE(Logged("method=StartRunner"));
  EXPECT_EQ(AdLogger::AdLogLevel(), AdLogger::LogLevel::Trace);
  EXPECT_EQ(AdLogger::Implementation(), "StavoQade");
  EXPECT_FALSE(Logged(kSignature));
  EXPECT_FALSE(Logged(kToken));
  EXPECT_TRUE(sdk_->CallsOf("start").empty()) << "the native SDK is not started";

  // The double never reports a mediator, so the test raises the event in its place; the facade
  // must pass on the SDK's name and message and become initialized.
  AdsRunnerBase::InvokeMediatorSdkInitializationFinished(QADEConstants::SDK::applovin, "ready", true);
  EXPECT_EQ(results_, Texts{"applovin: ready"});
  EXPECT_TRUE(facade_->IsInitialized());
  // Later tests must not start with these credentials.
  InitializationConfiguration::SetTestMediatorCredentials({});
}

TEST_F(QADEManagerStartTests, TheExperimentAsksTheServerAndAFailingServerStillStartsTheNativeRunner) {
  server_.Answer(testing::FakeEngineServer::GetInitConfig, testing::FakeEngineServer::Status(500));
  facade_->SetImplementationExperimentationEnabled(true);

  facade_->InitializeSDKWithQadeContext(3, "app-1", SignedInContext(), "1.0");

  // With the switch on and a signed-in player the start returns before a runner is chosen.
  EXPECT_FALSE(facade_->IsStarted()) << "the runner waits for the answer";
  ASSERT_TRUE(StepInRealTime([&] { return Logged("Using AdsRunner"); }, 0.5));
  const auto requests = server_.Requests(testing::FakeEngineServer::GetInitConfig);
  // Five failed attempts come before the fallback to the native runner.
  ASSERT_EQ(requests.size(), 5U);
  ASSERT_NE(requests.front().Header("Authorization"), nullptr);
  // The request carries the player's own token from the signed-in context, not the SDK's anonymous
  // one that the consent pass uses.
  EXPECT_EQ(*requests.front().Header("Authorization"), "sn-token");
  EXPECT_TRUE(Logged("Failed to retrieve config from getInitConfig call HTTP/1.1 500"));
  EXPECT_FALSE(facade_->IsStavoQade());
  // The failed attempts must not start the native SDK more than once.
  EXPECT_EQ(sdk_->CallsOf("start").size(), 1U);
}

TEST_F(QADEManagerStartTests, TheServersLogLevelHoldsUnlessDevelopmentModeAsksForEverything) {
  struct Case {
    const char* logLevel;
    bool developmentMode;
    AdLogger::LogLevel level;
  };
  // A known level is taken over: "info" gives Info. Development mode overrides it: "Error" gives
  // Trace. An unknown name such as "loud" and a missing level both end at Warning.
  const Case cases[] = {{"info", false, AdLogger::LogLevel::Info},
                        {"Error", true, AdLogger::LogLevel::Trace},
                        {"loud", false, AdLogger::LogLevel::Warning},
                        {"", false, AdLogger::LogLevel::Warning}};
  // Writes into the fixture's journal, and no reporter is installed, so the journal holds only the
  // runner's entries.
  QADEManager::InstallEngineSideRunner(
      [&](std::shared_ptr<InitializationConfiguration>, std::optional<ConsentManagementConfiguration>) {
        return std::make_shared<EngineSideRunnerDouble>(journal_);
      },
      nullptr);
  facade_->SetImplementationExperimentationEnabled(true);
  // The same facade is started again for each case, and each start has to apply the level of its
  // own answer, not the one left by the case before.
  for (const auto& [logLevel, developmentMode, level] : cases) {
    SCOPED_TRACE(logLevel);
    // For "info" this gives the member with a leading comma, placed before the closing brace. For
    // an empty name it gives nothing, so the last case tests an answer without the member.
    const std::string levelMember = *logLevel ? std::string(R"(,"logLevel":")") + logLevel + "\"" : "";
    server_.Script(testing::FakeEngineServer::GetInitConfig,
                   {testing::FakeEngineServer::Json(R"({"name":"served","type":"stv","autoFlushInterval":300)" +
                                                    levelMember + "}")});
    facade_->SetDevelopmentModeEnabled(developmentMode);
    // The wait below ends at the first entry, so entries of an earlier runner have to go first.
    journal_.clear();

    facade_->InitializeSDKWithQadeContext(3, "app-1", SignedInContext(), "1.0");

    // The runner's first entry means that the answer has arrived and the runner is being set up.
    ASSERT_TRUE(StepInRealTime([&] { return !journal_.empty(); }, 0.1)) << ::testing::PrintToString(console_.Texts());
    ASSERT_TRUE(facade_->GetInitializationConfiguration());
    EXPECT_EQ(facade_->GetInitializationConfiguration()->Name(), "served");
    EXPECT_EQ(AdLogger::AdLogLevel(), level);
  }
}

TEST_F(QADEManagerStartTests, AFailedAuthSessionHoldsTheReportUntilTheNextPlayerIdIsWritten) {
  // No session and an error text: the SDK answers the token request, but with a failure.
  sdk_->SetAuthSession(std::nullopt, "offline");
  Start();
  ASSERT_TRUE(StepInRealTime([&] { return Logged("Failed to fetch an anonymous auth token. Error: offline"); }, 0.1));
  // The failure is already logged; these extra frames show that the report is held back and not
  // merely late.
  Host().RunFrames(5);
  EXPECT_TRUE(results_.empty());
  EXPECT_FALSE(facade_->IsInitialized());

  sdk_->SetAuthSession("token-2");
  // A new session in the SDK is not noticed by itself. Writing the player id makes the engine ask
  // again, and this time it gets a token.
  facade_->qadeContext()->UserContext()->SetPlayerId("player-2");

  ASSERT_TRUE(StepInRealTime([&] { return !results_.empty(); }, 0.1));
  // The held report arrives unchanged and once, with no trace of the earlier failure.
  EXPECT_EQ(results_, Texts{"helium: ok"});
  EXPECT_TRUE(facade_->IsInitialized());
  // The consent parameters are static and hold the token of the second attempt, so the consent
  // pass works with the session that succeeded.
  EXPECT_EQ(AdsRunnerBase::CmpParameters.AuthToken, "token-2");
}

}  // namespace
}  // namespace Qalvi::QADE

// The native runner on the native ad SDK stand-in: its start as the SDK sees it, the SDK's runner-level
// messages as events, and the mediator's report held until consent management completes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeMessageReceiver.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;
using Type = AdsRunner::NativeMessageType;

// Runs each test on a fresh native interface and consent manager. The runner's events and consent
// state are static and outlive a test, so the destructor puts them back. sdk_ is a member, so it
// is installed before the constructor body runs and is still there while the destructor body
// resets the interface.
class AdsRunnerTests : public stavo::testing::EngineTest {
 protected:
  AdsRunnerTests() {
    // Clears what an earlier test may have left in process-wide state before the bindings are
    // installed.
    NativeInterface::Reset();
    ConsentManager::ResetForNewRun();
    NativeBindings::Install();
  }
  ~AdsRunnerTests() override {
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
    AdsRunnerBase::CmpParameters = {};
    AdsRunnerBase::cmpConfigurations.reset();
    AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::helium;
    AdsRunner::AuthenticationTokenFetchComplete = nullptr;
    // The handlers added by Listen capture this fixture, so leaving them subscribed would let a
    // later test call into a destroyed object.
    for (auto* event : {&AdsRunner::SessionStartSuccess, &AdsRunner::SessionStartFailure}) event->Clear();
    AdsRunnerBase::MediatorSdkInitializationFinished.Clear();
    AdsRunnerBase::MakeTrackCall.Clear();
    AdsRunnerBase::DidTrackImpression.Clear();
    AdsRunnerBase::DidTrackImpressionData.Clear();
    AdsRunnerBase::RequestIDFATrackingAuthorizationCompletion.Clear();
    NativeInterface::Reset();
    AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
    AdLogger::SetImplementation("");
  }

  // Every runner event, written as one line each.
  void Listen() {
    // Builds a handler for the events that carry an SDK and a text. The inner lambda copies the
    // name pointer, which stays valid after Listen returns because it points to a string literal.
    // With gam and "down", the failure handler writes "SessionStartFailure(gam, down)".
    const auto sdkLine = [this](const char* name) {
      return [this, name](QADEConstants::SDK sdk, const std::string& text) {
        events_.push_back(std::string(name) + "(" + std::string(NameOf(sdk)) + ", " + text + ")");
      };
    };
    AdsRunner::SessionStartSuccess.Subscribe(sdkLine("SessionStartSuccess"));
    AdsRunner::SessionStartFailure.Subscribe(sdkLine("SessionStartFailure"));
    AdsRunnerBase::MediatorSdkInitializationFinished.Subscribe(
        [this](QADEConstants::SDK sdk, const std::string& text, bool initialized) {
          events_.push_back("MediatorSdkInitializationFinished(" + std::string(NameOf(sdk)) + ", " + text + ", " +
                            (initialized ? "true" : "false") + ")");
        });
    AdsRunnerBase::RequestIDFATrackingAuthorizationCompletion.Subscribe([this](const std::string& text) {
      events_.push_back("RequestIDFATrackingAuthorizationCompletion(" + text + ")");
    });
    AdsRunnerBase::DidTrackImpression.Subscribe([this](const std::string& json, const std::string& source) {
      events_.push_back("DidTrackImpression(" + json + ", " + source + ")");
    });
    AdsRunnerBase::MakeTrackCall.Subscribe([this](auto&&... fields) {
      std::string line = "MakeTrackCall(";
      bool first = true;
      // Converts each argument of the pack to an optional string, so an absent field is written as
      // "null" while an empty one leaves nothing between its separators.
      for (const std::optional<std::string>& field : {fields...}) {
        line += (first ? "" : ", ") + field.value_or("null");
        first = false;
      }
      events_.push_back(line + ")");
    });
  }

  Texts CallsOf(const std::function<void()>& operation) {
    // Forgets the calls made during set-up, so the result holds just those of the operation, in
    // call order.
    sdk_->ClearCalls();
    operation();
    return sdk_->CallTexts();
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  Texts events_;
};

// Start makes its SDK calls before it returns, while the SDK's answers need frames to run. The
// test therefore looks at the calls first, then at the events.
TEST_F(AdsRunnerTests, StartSendsTheDefaultMediatorFirstAndTheStartLastAndTheSdkAnswersOnALaterFrame) {
  AdsRunner runner(std::nullopt);
  EXPECT_EQ(AdsRunnerBase::Implementation, InitializationConfiguration::Implementation::Native);
  EXPECT_EQ(ConsentManager::Instance()->GetImplementation(), InitializationConfiguration::Implementation::Native);
  // Differs from the helium value that the fixture restores, so the first expected call proves
  // that this setting is what gets sent.
  AdsRunnerBase::DefaultMediatorType = QADEConstants::Mediator::admob;
  // Puts the "[Native]" prefix on the log lines, which the console check below expects.
  AdLogger::SetSessionVariables(AdLogger::LogLevel::Info, InitializationConfiguration::Implementation::Native);
  const stavo::ConsoleCapture console;
  auto options = std::make_shared<AdClientConfigOptions>();
  Listen();

  const auto calls = CallsOf([&] { runner.Start(nullptr, "app-1", 3, options, "1.2"); });

  // Compares the whole list, so an extra, dropped or reordered call fails. Although the first
  // argument of Start is null, a native UserContext is created, with all three authorisation parts
  // null. The number after # follows creation: UserContext is 1, QadeContext 2,
  // ClientConfigOptions 3 and the authorization 4, which shows up just as an argument of start.
  EXPECT_EQ(calls, (Texts{"setDefaultMediator(\"admob\")", "new UserContext()",
                          "UserContext#1.setUserAuthInfo(null, null, null)", "new QadeContext(UserContext#1, null)",
                          "new ClientConfigOptions()", "ClientConfigOptions#3.setDevelopmentModeEnabled(false)",
                          "ClientConfigOptions#3.setStandInAdLoadEnabled(false)",
                          "ClientConfigOptions#3.setContinueLoadingEnabled(false)",
                          "ClientConfigOptions#3.setNetworksTestModeEnabled(false)",
                          "addCustomTargetingParameterToUserContext(UserContext#1, \"client.stavoVersion\", "
                          "\"13.0.0\")",
                          "getSharedInstance(\"app-1\")",
                          "start(PlayerActivity, QadeContext#2, QapAnonymousAuthorization#4, \"app-1\", 3, "
                          "ClientConfigOptions#3, \"1.0.0\", \"1.2\")",
                          "version()"}));
  EXPECT_TRUE(GetEngine().Find("QalviMobileAdsObject"));
  EXPECT_EQ(console.Texts().back(), "[Native] QADE SDK version: 13.0.0");
  EXPECT_TRUE(events_.empty()) << "the SDK answers on a later frame";

  // Lets the queued answers through; the session result has to come before the mediator's report.
  Host().RunFrames(3);

  EXPECT_EQ(events_, (Texts{"SessionStartSuccess(helium, session started)",
                            "MediatorSdkInitializationFinished(helium, ok, true)"}));
  EXPECT_TRUE(runner.Started());
}

// Feeds raw texts straight to the runner's entry point, without the SDK or a frame in between, and
// compares the events each one raises.
TEST_F(AdsRunnerTests, EachRunnerMessageBecomesItsEventAndAMalformedOneIsDropped) {
  struct Case {
    Type type;
    const char* message;
    Texts events;
  };
  // Texts split at the first colon and the rest stays whole: "HELIUM:a:b" gives helium, matched
  // without regard to case, and "a:b". An unknown SDK name becomes unknown instead of being
  // dropped. DidTrackImpression gets the source first but raises the JSON first. MakeTrackCall
  // needs eight fields: a trailing colon supplies an empty eighth, seven are dropped, and anything
  // past the eighth stays in it as "m:extra".
  const Case cases[] = {
      {Type::SessionStartSuccess, "nosuch:x", {"SessionStartSuccess(unknown, x)"}},
      {Type::SessionStartSuccess, "HELIUM:a:b", {"SessionStartSuccess(helium, a:b)"}},
      {Type::SessionStartFailure, "gam:down", {"SessionStartFailure(gam, down)"}},
      {Type::SessionStartFailure, "no colon", {}},
      {Type::RequestIDFATrackingAuthorizationCompletion, "3", {"RequestIDFATrackingAuthorizationCompletion(3)"}},
      {Type::DidTrackImpression, R"(mediation:{"a":1})", {R"(DidTrackImpression({"a":1}, mediation))"}},
      {Type::DidTrackImpression, "no colon", {}},
      {Type::MakeTrackCall, "1:k:p:c:f:g:v:m:extra", {"MakeTrackCall(1, k, p, c, f, g, v, m:extra)"}},
      {Type::MakeTrackCall, "1:k:p:c:f:g:v:", {"MakeTrackCall(1, k, p, c, f, g, v, )"}},
      {Type::MakeTrackCall, "1:k:p:c:f:g:v", {}},
      {Type::MediatorSdkInitializationFinished, "no colon", {}},
      {static_cast<Type>(9), "helium:ok", {}},
  };
  Listen();
  for (const auto& [type, message, events] : cases) {
    SCOPED_TRACE(message);
    // Keeps the rows independent, so a row that expects no events cannot pass or fail on those of
    // the row before.
    events_.clear();

    AdsRunner::RaiseEventForNativeMessage(message, type);

    EXPECT_EQ(events_, events);
  }
  // The malformed mediator row must leave the report unmarked, since
  // NativeUserContext::SetPlayerId takes its auth-session path on this flag.
  EXPECT_FALSE(AdsRunnerBase::mediatorSdkInitializedFinishedContext.hasReceivedCallback);
}

// Walks a held report through a failed session, a token that releases it, and a second token that
// must change nothing.
TEST_F(AdsRunnerTests, TheMediatorsReportWaitsForTheAuthTokenAndAFailedSessionOnlyWarns) {
  // No runner is built or started in this test, so the interface and the message receiver are set
  // up by hand; the SDK's answer needs that receiver to arrive at.
  NativeInterface::Initialize();
  NativeInterface::CreateNativeMessageReceiver<NativeMessageReceiver>();
  AdLogger::SetSessionVariables(AdLogger::LogLevel::Info, InitializationConfiguration::Implementation::Native);
  Listen();
  // Makes the coming session request fail with the error "offline" and no token.
  sdk_->SetAuthSession(std::nullopt, "offline");
  const stavo::ConsoleCapture console;

  const auto calls =
      CallsOf([] { AdsRunner::RaiseEventForNativeMessage("Helium:ok", Type::MediatorSdkInitializationFinished); });

  // The report leads to one SDK call, the session request, and to nothing else.
  EXPECT_EQ(calls, Texts{"retrieveAuthSession()"});
  const auto& report = AdsRunnerBase::mediatorSdkInitializedFinishedContext;
  EXPECT_EQ(report.sdk, QADEConstants::SDK::helium);
  EXPECT_EQ(report.log, "ok");
  EXPECT_TRUE(report.hasReceivedCallback);
  // A held report is marked as received while its initialized result is still empty.
  EXPECT_FALSE(report.initialized.has_value());
  // One frame delivers the failed session, which logs a warning and leaves the report held.
  Host().Step();
  EXPECT_EQ(console.Texts(), Texts{"[Native] Failed to fetch an anonymous auth token. Error: offline"});
  EXPECT_TRUE(events_.empty()) << "the report is held";

  // Hands over the success message directly, as the SDK would after a working request; its text is
  // the token itself.
  AdsRunner::RaiseEventForNativeMessage("token-1", Type::AuthSessionFetchSuccess);
  Host().RunFrames(3);

  EXPECT_EQ(AdsRunnerBase::CmpParameters.AuthToken, "token-1");
  EXPECT_EQ(events_, Texts{"MediatorSdkInitializationFinished(helium, ok, true)"});
  // The first token used up the armed completion, so this one finds nothing left to release.
  AdsRunner::RaiseEventForNativeMessage("token-2", Type::AuthSessionFetchSuccess);
  Host().RunFrames(3);
  EXPECT_EQ(events_.size(), 1U) << "one report is released once";
}

// The other way to release a report: with a consent configuration given to the runner, no auth
// session is needed.
TEST_F(AdsRunnerTests, WithAConsentConfigurationInHandTheMediatorsReportIsReleasedByItsProcessingAlone) {
  AdsRunner runner(ConsentManagementConfiguration::GetDefaultConfig());
  Listen();

  const auto calls =
      CallsOf([] { AdsRunner::RaiseEventForNativeMessage("helium:ok", Type::MediatorSdkInitializationFinished); });

  EXPECT_TRUE(std::find(calls.begin(), calls.end(), "retrieveAuthSession()") == calls.end());
  // Checked without running a frame, so the event has to be raised while the report is being
  // handled.
  EXPECT_EQ(events_, Texts{"MediatorSdkInitializationFinished(helium, ok, true)"});
  // A late token must not raise the same report a second time.
  AdsRunner::RaiseEventForNativeMessage("token", Type::AuthSessionFetchSuccess);
  EXPECT_EQ(events_.size(), 1U) << "no token action was armed";
}

}  // namespace
}  // namespace Qalvi::QADE

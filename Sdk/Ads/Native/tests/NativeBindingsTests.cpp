// The native bridge plugged into the engine's core, on the native ad SDK stand-in: what the runner base
// sends, what a switch to Native sends and in which order, the changes the mirrors forward afterwards,
// and the player id's road to consent.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeUserContext.h"

namespace Qalvi::QADE {
namespace {

using Implementation = InitializationConfiguration::Implementation;
using Texts = std::vector<std::string>;

class NativeBindingsTests : public stavo::testing::EngineTest {
 protected:
  NativeBindingsTests() : sdk_(stavo::NativeAdSdkStandIn::Install(stavo::JavaRegistry::Shared())) {
    NativeInterface::Reset();
    NativeBindings::Install();
  }
  ~NativeBindingsTests() override {
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
    AdsRunnerBase::CmpParameters = {};
    AdsRunner::AuthenticationTokenFetchComplete = nullptr;
    NativeInterface::Reset();
    stavo::JavaRegistry::Shared().Reset();
  }

  // The calls `operation` makes.
  Texts CallsOf(const std::function<void()>& operation) {
    sdk_->ClearCalls();
    operation();
    return sdk_->CallTexts();
  }

  static std::shared_ptr<MediatorContext> Chartboost() {
    auto credentials = std::make_shared<Core::Util::LooseMap>();
    credentials->Set("app_id", std::string("0123"));
    credentials->Set("app_signature", std::string("abcd"));
    return std::make_shared<MediatorContext>(credentials);
  }

  std::shared_ptr<stavo::NativeAdSdkStandIn> sdk_;
};

TEST_F(NativeBindingsTests, TheRunnerBaseReachesTheSdkOnceTheNativeInterfaceIsInitialised) {
  const auto send = [] {
    AdsRunnerBase::SetMemoryThresholdEnabled(true);
    AdsRunnerBase::SetMemoryThreshold(5'000'000'000);
    AdsRunnerBase::SetQadeAppLoadId(7);
  };
  EXPECT_EQ(CallsOf(send), Texts{});

  NativeInterface::Initialize();
  EXPECT_EQ(CallsOf(send),
            (Texts{"enableMemoryThreshold(true)", "setMemoryThresholdValue(5000000000L)", "setQadeAppLoadId(7L)"}));
  AdsRunnerBase::SetMemoryThresholdEnabled(false);
  AdsRunnerBase::SetMemoryThreshold(0);
}

TEST_F(NativeBindingsTests, OptionsWrittenBeforeTheSwitchArriveInTheirOrderAndLaterOnesAreForwarded) {
  AdClientConfigOptions options;
  options.SetDevelopmentModeEnabled(true);
  options.SetStandInAdLoadEnabled(true);
  options.SetContinueLoadingI12Enabled(true);
  options.SetAutomatedInAppPurchaseTrackingEnabled(true);
  options.SetNetworksTestModeEnabled(true);

  EXPECT_EQ(CallsOf([&] { options.SetImplementation(Implementation::Native); }),
            (Texts{"new ClientConfigOptions()", "ClientConfigOptions#1.setDevelopmentModeEnabled(true)",
                   "ClientConfigOptions#1.setStandInAdLoadEnabled(true)",
                   "ClientConfigOptions#1.setContinueLoadingEnabled(true)",
                   "ClientConfigOptions#1.setNetworksTestModeEnabled(true)"}));
  EXPECT_TRUE(options.IsNative());
  EXPECT_EQ(CallsOf([&] {
              options.SetContinueLoadingI12Enabled(false);
              options.SetAutomatedInAppPurchaseTrackingEnabled(false);
            }),
            (Texts{"ClientConfigOptions#1.setContinueLoadingEnabled(false)"}));

  // A value that names no implementation is stored, and the old mirror hears nothing more.
  options.SetImplementation(static_cast<Implementation>(2));
  EXPECT_FALSE(options.IsNative());
  EXPECT_EQ(CallsOf([&] { options.SetDevelopmentModeEnabled(false); }), Texts{});
  EXPECT_FALSE(options.DevelopmentModeEnabled());
}

TEST_F(NativeBindingsTests, AUserContextIsCopiedInItsOrderAndEveryLaterChangeIsForwarded) {
  struct Case {
    const char* name;
    std::function<void(UserContext&)> fill;
    Texts copy;
  };
  const Case cases[] = {
      {"all blank",
       [](UserContext& user) { user.SetFacebookId(" "); },
       {"new UserContext()", "UserContext#1.setUserAuthInfo(null, null, null)"}},
      {"everything",
       [](UserContext& user) {
         user.SetPobToken("pob-token");
         user.SetPobId("pob");
         user.SetFacebookToken("fb-token");
         user.SetFacebookId("fb");
         user.SetQLiveToken("live-token");
         user.SetQLiveId("live");
         user.SetPlayerId("player");
         user.SetAppNetworkUserId("network");
         user.UserAuthInfo("sn", std::nullopt, "sn-token");
         // Not sent: the native interface is not initialised, so the SDK's helper class is not set up.
         user.AddCustomTargetingParameter({"k", "v"});
       },
       {"new UserContext()", "UserContext#1.setAppNetworkUserId(\"network\")", "UserContext#1.setPlayerId(\"player\")",
        "UserContext#1.setQLiveId(\"live\")", "UserContext#1.setQLiveToken(\"live-token\")",
        "UserContext#1.setFacebookId(\"fb\")", "UserContext#1.setFacebookToken(\"fb-token\")",
        "UserContext#1.setPobId(\"pob\")", "UserContext#1.setPobToken(\"pob-token\")",
        "UserContext#1.setUserAuthInfo(\"sn\", null, \"sn-token\")"}},
  };
  for (const auto& [name, fill, copy] : cases) {
    SCOPED_TRACE(name);
    sdk_ = stavo::NativeAdSdkStandIn::Install(stavo::JavaRegistry::Shared());
    UserContext user;
    fill(user);

    EXPECT_EQ(CallsOf([&] { user.SetImplementation(Implementation::Native); }), copy);
    EXPECT_EQ(
        CallsOf([&] {
          user.SetFacebookId("fb-2");
          user.SetRewardEnabled(false);
          user.SetOptionalFeatures(std::nullopt);
          user.RemoveCustomTargetingParameter("absent");
          user.RemoveAllCustomTargetingParameters();
        }),
        (Texts{"UserContext#1.setFacebookId(\"fb-2\")", "UserContext#1.removeCustomTargetingParameter(\"absent\")",
               "UserContext#1.removeAllCustomTargetingParameters()"}));
    EXPECT_EQ(user.FacebookId(), "fb-2");
    EXPECT_EQ(user.RawImplementation()->FacebookId(), std::nullopt) << "the mirror keeps no values";
  }
}

TEST_F(NativeBindingsTests, TargetingParametersReachTheSdkOnceTheNativeInterfaceIsInitialised) {
  NativeInterface::Initialize();
  UserContext user;
  user.AddCustomTargetingParameter({"before", "1"});
  user.SetImplementation(Implementation::Native);

  const auto calls = CallsOf([&] { user.AddCustomTargetingParameter({"after", "2"}); });

  EXPECT_EQ(calls, (Texts{"addCustomTargetingParameterToUserContext(UserContext#1, \"after\", \"2\")"}));
}

TEST_F(NativeBindingsTests, AnEngineContextSwitchBuildsTheMemberMirrorsThenItsOwnOverThem) {
  auto user = std::make_shared<UserContext>();
  auto ulm = std::make_shared<ULMContext>();
  ulm->AddAttribute("name", "Plovix");
  ulm->AddAttribute("version", "1.0");
  QadeContext context(user, ulm, "2.15.4", Chartboost(), false);

  const auto calls = CallsOf([&] { context.SetImplementation(Implementation::Native); });

  EXPECT_EQ(calls,
            (Texts{"new UserContext()", "UserContext#1.setUserAuthInfo(null, null, null)", "new ULMContext()",
                   "ULMContext#2.addAttribute(\"name\", \"Plovix\")", "ULMContext#2.addAttribute(\"version\", \"1.0\")",
                   R"(new MediatorContext("helium", "{"helium":{"app_id":"0123","app_signature":"abcd"}}"))",
                   "new QadeContext(UserContext#1, ULMContext#2, MediatorContext#3)"}));
  EXPECT_TRUE(context.IsNative());
}

TEST_F(NativeBindingsTests, WithoutAMediatorContextTheEngineContextMirrorsTheUserAloneWhileTheUlmContextGoesNative) {
  auto ulm = std::make_shared<ULMContext>();
  ulm->AddAttribute("name", "Plovix");
  QadeContext context(std::make_shared<UserContext>(), ulm, "2.15.4", nullptr, false);
  EXPECT_TRUE(ulm->KeyExists("name"));
  EXPECT_FALSE(ulm->KeyExists("stavo_version"));

  const auto calls = CallsOf([&] { context.SetImplementation(Implementation::Native); });

  EXPECT_EQ(calls.back(), "new QadeContext(UserContext#1, null)");
  EXPECT_TRUE(ulm->IsNative());
  EXPECT_TRUE(ulm->KeyExists("name")) << "the SDK heard of the attribute added before the switch";
  sdk_->OnInstanceCall("keyExists",
                       [](stavo::JavaInstance&, const stavo::NativeAdSdkCall&) { return stavo::JavaValue(false); });
  EXPECT_FALSE(ulm->KeyExists("name")) << "a native ULM context answers what the SDK says";
  EXPECT_EQ(CallsOf([&] { ulm->RemoveAttribute("name"); }), (Texts{"ULMContext#2.removeAttribute(\"name\")"}));
}

TEST_F(NativeBindingsTests, BeforeTheMediatorReportsAPlayerIdCompletesAtOnceWithTheConsentManagersFlag) {
  auto user = std::make_shared<UserContext>();
  user->SetImplementation(Implementation::Native);
  std::vector<bool> completions;
  user->SetPlayerIdCompleted().Subscribe([&](UserContext& sender, bool cmpEnabled) {
    EXPECT_EQ(&sender, user.get());
    completions.push_back(cmpEnabled);
  });

  const auto calls = CallsOf([&] { user->SetPlayerId("qid-1"); });

  EXPECT_EQ(calls, (Texts{"UserContext#1.setPlayerId(\"qid-1\")"}));
  EXPECT_EQ(completions, std::vector<bool>{ConsentManager::Instance()->CmpEnabled()});
  EXPECT_EQ(UserContext().PlayerId(), "qid-1") << "every user context reads the one player id";
}

TEST_F(NativeBindingsTests, AfterTheMediatorReportsAPlayerIdAsksForTheAuthSessionInstead) {
  NativeInterface::Initialize();
  AdsRunnerBase::mediatorSdkInitializedFinishedContext.hasReceivedCallback = true;
  auto user = std::make_shared<UserContext>();
  user->SetImplementation(Implementation::Native);
  int completions = 0;
  user->SetPlayerIdCompleted().Subscribe([&](UserContext&, bool) { ++completions; });

  const auto calls = CallsOf([&] { user->SetPlayerId("qid-2"); });

  EXPECT_EQ(calls, (Texts{"UserContext#1.setPlayerId(\"qid-2\")", "retrieveAuthSession()"}));
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(AdsRunner::AuthenticationTokenFetchComplete);
  AdsRunner::AuthenticationTokenFetchComplete("token");
  EXPECT_EQ(AdsRunnerBase::CmpParameters.AuthToken, "token");
}

TEST_F(NativeBindingsTests, AMirrorThatOutlivesItsContextCompletesWithoutIt) {
  auto user = std::make_shared<UserContext>();
  user->SetImplementation(Implementation::Native);
  const std::shared_ptr<UserContext> mirror = user->NativeMirror();
  ASSERT_TRUE(mirror);

  user.reset();
  mirror->SetPlayerId("qid-3");

  EXPECT_EQ(UserContext().PlayerId(), "qid-3");
}

}  // namespace
}  // namespace Qalvi::QADE

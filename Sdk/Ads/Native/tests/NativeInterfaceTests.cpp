/*
 * Tests the static NativeInterface layer that turns C++ calls into Java calls, using a test SDK
 * that records each call as text and can be told what to answer or throw. Static calls need
 * Initialize first and turn a Java exception into a warning and an empty value. Constructors and
 * instance calls work without Initialize and let the exception through. Recorded objects are
 * written with their hash, such as RewardedAd#1, and these count up in creation order, so adding
 * an object early in a test shifts the later numbers. The last test covers the way back, from the
 * SDK to a receiver component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;

// Unlike a fixture that also initializes, this one only resets, so each test decides when
// Initialize runs and the state before it can be tested.
class NativeInterfaceTest : public EngineTest {
 protected:
  NativeInterfaceTest() { NativeInterface::Reset(); }
  ~NativeInterfaceTest() override { NativeInterface::Reset(); }

  // The calls `operation` makes.
  Texts CallsOf(const std::function<void()>& operation) {
    // Forgets whatever was recorded before, so the result holds the calls of this operation alone.
    sdk_->ClearCalls();
    operation();
    return sdk_->CallTexts();
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
};

TEST_F(NativeInterfaceTest, BeforeInitializeNoStaticCallIsMadeWhileObjectsAreStillBuilt) {
  NativeHandle user;
  const auto calls = CallsOf([&] {
    EXPECT_EQ(NativeInterface::Version(), std::nullopt);
    EXPECT_FALSE(NativeInterface::GetPrivacyPolicy());
    EXPECT_FALSE(NativeInterface::ShowMediationDebugger());
    EXPECT_FALSE(NativeInterface::StartedAdsRunner());
    // Creating an ad is a static call, so before Initialize it gives the zero handle and not an
    // exception.
    EXPECT_TRUE(NativeInterface::CreateRewardedAd("rv") == NativeHandle::Zero);
    user = NativeInterface::CreateUserContext();
    // This goes through a static SDK method that takes the user context as an argument, so it is
    // dropped here. SetPlayerId is called on the object itself and does get through.
    NativeInterface::AddCustomTargetingParameter(user, "k", "v");
    NativeInterface::SetPlayerId(user, "p");
  });

  EXPECT_EQ(calls, (Texts{"new UserContext()", "UserContext#1.setPlayerId(\"p\")"}));
  EXPECT_EQ(user.GetHashCode(), 1);

  NativeInterface::Initialize();
  EXPECT_EQ(NativeInterface::Version(), "13.0.0");
}

TEST_F(NativeInterfaceTest, AJavaExceptionOfAStaticCallIsOneWarningAndTheEmptyValueWhileOthersReachTheCaller) {
  NativeInterface::Initialize();
  sdk_->Answer("isStarted", true);
  AdLogger::SetImplementation("Native");
  const stavo::ConsoleCapture console;

  // The exception is used up by one call: the first StartedAdsRunner gives false and a warning,
  // the second gets the prepared answer true.
  sdk_->ThrowOnNextCall("isStarted", "java.lang.IllegalStateException: not ready");
  EXPECT_FALSE(NativeInterface::StartedAdsRunner());
  EXPECT_TRUE(NativeInterface::StartedAdsRunner());
  EXPECT_EQ(console.Texts(), (Texts{"[Native] NativeInterface Error occurred in CallStatic: "
                                    "stavo.AndroidJavaException: java.lang.IllegalStateException: not ready"}));

  const auto user = NativeInterface::CreateUserContext();
  // From here on the exceptions have to reach the caller, and the console must still hold only the
  // one warning at the end.
  sdk_->ThrowOnNextCall("setPlayerId", "java.lang.RuntimeException: instance");
  EXPECT_THROW(NativeInterface::SetPlayerId(user, "p"), stavo::AndroidJavaException);
  sdk_->ThrowOnNextCall("hashCode", "java.lang.RuntimeException: hash");
  EXPECT_THROW(NativeInterface::CreateQadeContext(user), stavo::AndroidJavaException);
  // createRewardedAd itself is a static call, but reading the hash of the object it returns is not
  // covered by the same handling, so this failure is thrown.
  sdk_->ThrowOnNextCall("hashCode", "java.lang.RuntimeException: hash");
  EXPECT_THROW(NativeInterface::CreateRewardedAd("rv"), stavo::AndroidJavaException);
  // Given a class name in place of a method name, the test SDK throws from the constructor.
  sdk_->ThrowOnNextCall("com.qalvi.sdk.mobileads.config.UserContext", "java.lang.RuntimeException: construct");
  EXPECT_THROW(NativeInterface::CreateUserContext(), stavo::AndroidJavaException);
  EXPECT_EQ(console.Texts().size(), 1U);
  AdLogger::SetImplementation("");
}

TEST_F(NativeInterfaceTest, EachOperationSendsItsArgumentsInTheirOrderAndKinds) {
  NativeInterface::Initialize();
  const auto ad = NativeInterface::CreateRewardedAd("rv");                // #1
  const auto interstitial = NativeInterface::CreateInterstitialAd("is");  // #2
  const auto user = NativeInterface::CreateUserContext();                 // #3
  const auto ulm = NativeInterface::Construct(NativeInterface::ULMContextClass);  // #4
  const NativeHandle none;

  struct Case {
    std::function<void()> operation;
    Texts calls;
  };
  // An absent ad handle or a required text that is absent suppresses the call, while an empty
  // string is sent as it is. Optional texts go out as null. The L in 300L and 77L shows a Java
  // long. The QadeContext rows differ in argument count: leaving out the last handle calls the
  // two-argument constructor, and passing an empty one calls the three-argument constructor with
  // null.
  const Case cases[] = {
      {[&] { NativeInterface::ShowRewardedAd(ad); }, {"showRewardedAd(RewardedAd#1, PlayerActivity, null)"}},
      {[&] { NativeInterface::ShowRewardedAd(ad, "home"); }, {"showRewardedAd(RewardedAd#1, PlayerActivity, \"home\")"}},
      {[&] { NativeInterface::ShowInterstitialAd(interstitial); }, {"showInterstitialAd(InterstitialAd#2, null)"}},
      {[&] { NativeInterface::ShowRewardedAd(none, "home"); }, {}},
      {[&] { NativeInterface::CreateBannerAd("b", 120, 1789, 320, 50); },
       {"createBannerView(PlayerActivity, \"b\", 120, 1789, 320, 50)"}},
      {[&] { NativeInterface::CreatePrestitialAd(std::nullopt); }, {}},
      {[&] { NativeInterface::CreatePrestitialAd(""); }, {"createPrestitialAd(PlayerActivity, \"\")"}},
      {[&] { NativeInterface::DidPromptAccept(ad, "shop"); }, {"didPromptAccept(RewardedAd#1, \"shop\")"}},
      {[&] { NativeInterface::ValidateCredit(std::nullopt); }, {}},
      {[&] { NativeInterface::ValidateCredit("imp"); }, {"validateCredit(PlayerActivity, \"imp\")"}},
      {[&] { NativeInterface::NotifyCreditGranted("imp"); }, {"notifyCreditProcessed(\"imp\")"}},
      {[&] { NativeInterface::SetEnvironment(std::nullopt); }, {}},
      {[&] { NativeInterface::SetDefaultMediator("helium"); }, {"setDefaultMediator(\"helium\")"}},
      {[&] { NativeInterface::SetMemoryThreshold(300); }, {"setMemoryThresholdValue(300L)"}},
      {[&] { NativeInterface::SetMemoryThresholdEnabled(true); }, {"enableMemoryThreshold(true)"}},
      {[&] { NativeInterface::SetQadeAppLoadId(77); }, {"setQadeAppLoadId(77L)"}},
      {[&] { NativeInterface::GetNativeScreenHeight(); }, {"getNativeScreenHeight(PlayerActivity)"}},
      {[&] { NativeInterface::SetUserAuthInfo(user, "sn", std::nullopt, "t"); },
       {"UserContext#3.setUserAuthInfo(\"sn\", null, \"t\")"}},
      {[&] { NativeInterface::AddCustomTargetingParameter(user, "k", "v"); },
       {"addCustomTargetingParameterToUserContext(UserContext#3, \"k\", \"v\")"}},
      {[&] { NativeInterface::RemoveAllCustomTargetingParameters(user); },
       {"UserContext#3.removeAllCustomTargetingParameters()"}},
      {[&] { NativeInterface::CreateQadeContext(user); }, {"new QadeContext(UserContext#3, null)"}},
      {[&] { NativeInterface::CreateQadeContext(user, none, none); }, {"new QadeContext(UserContext#3, null, null)"}},
      {[&] { NativeInterface::CreateMediatorContext("helium", "{}"); }, {"new MediatorContext(\"helium\", \"{}\")"}},
      {[&] { EXPECT_FALSE(NativeInterface::KeyExistsULMContext(ulm, "k")); }, {"ULMContext#4.keyExists(\"k\")"}},
      {[&] { EXPECT_FALSE(NativeInterface::KeyExistsULMContext(none, "k")); }, {}},
  };
  // The cases run in order on one SDK. Some of them create further objects, but the expected texts
  // name only #1 to #4, made before the table, so the numbers hold.
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(CallsOf(cases[index].operation), cases[index].calls) << "case " << index;
  }
}

TEST_F(NativeInterfaceTest, StartAsksForTheAuthorizationThenStartsWithEightArgumentsUnlessTheAppIdIsAbsent) {
  NativeInterface::Initialize();
  const auto options = NativeInterface::Construct(NativeInterface::ClientConfigOptionsClass);  // #1
  // The inner user context is built first and takes #2, which leaves #3 for the context and #4 for
  // the authorization fetched during the start.
  const auto context = NativeInterface::CreateQadeContext(NativeInterface::CreateUserContext());

  EXPECT_EQ(CallsOf([&] { NativeInterface::StartAdsRunner(context, "app", 3, options, "2.1"); }),
            (Texts{"getSharedInstance(\"app\")",
                   "start(PlayerActivity, QadeContext#3, QapAnonymousAuthorization#4, \"app\", 3, "
                   "ClientConfigOptions#1, \"" + std::string(stavo::kEngineVersion) + "\", \"2.1\")"}));
  // The authorization is still asked for, with null, but start is not called.
  EXPECT_EQ(CallsOf([&] { NativeInterface::StartAdsRunner(context, std::nullopt, 3, options, "2.1"); }),
            (Texts{"getSharedInstance(null)"}));
}

TEST_F(NativeInterfaceTest, AnswersAreReadIntoTheirKindsAndRecords) {
  NativeInterface::Initialize();
  const auto ad = NativeInterface::CreateRewardedAd("rv");
  // Without a prepared answer the result is absent, not a record with empty fields.
  EXPECT_EQ(NativeInterface::RewardedAdBrandedHudIcon(ad), std::nullopt);
  sdk_->Answer("getBrandedHudIcon", std::string(R"({"url":"u","title":"t","height":12.5})"));

  const auto icon = NativeInterface::RewardedAdBrandedHudIcon(ad);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->url, "u");
  EXPECT_EQ(icon->title, "t");
  // The JSON has no subtext, and a missing key is read as absent.
  EXPECT_EQ(icon->subtext, std::nullopt);
  EXPECT_FLOAT_EQ(icon->height, 12.5F);
  EXPECT_EQ(NativeInterface::InterstitialAdBrandedHudIcon(NativeHandle::Zero), std::nullopt);

  // There are no details until an ad has been shown. Afterwards they name the slot of the ad, rv,
  // and not the surface home passed to Show. The banner details are separate and stay absent.
  EXPECT_FALSE(NativeInterface::GetLastFullScreenImpressionDetails());
  NativeInterface::PrecacheRewardedAd(ad);
  NativeInterface::ShowRewardedAd(ad, "home");
  const auto impression = NativeInterface::GetLastFullScreenImpressionDetails();
  ASSERT_TRUE(impression);
  EXPECT_EQ(impression->impressionId, "imp-1");
  EXPECT_EQ(impression->slotName, "rv");
  EXPECT_FALSE(NativeInterface::GetLastBannerImpressionDetails());
  const auto policy = NativeInterface::GetPrivacyPolicy();
  ASSERT_TRUE(policy);
  EXPECT_TRUE(policy->IsPlayerCCPAConsent());
  EXPECT_FALSE(policy->IsSubjectToGDPR());
  const auto networks = NativeInterface::GetAdsNetworkInfo();
  ASSERT_TRUE(networks);
  EXPECT_EQ(networks->getMediator(), "helium");
  EXPECT_EQ(NativeInterface::GetNativeScreenWidth(), GetEngine().GetScreen().width);
  EXPECT_EQ(NativeInterface::getAnonymousQid(), "stand-in-anonymous-qid");
  // This setter also returns an object, which has to arrive as a handle other than zero.
  EXPECT_TRUE(NativeInterface::SetQadeAppLoadId(5) != NativeHandle::Zero);
}

// Writes down the SDK's runner messages as "<method> <text>".
class RecordingReceiver : public stavo::Component {
 public:
  // method is captured by value because it ends with each pass of the loop. The handlers also
  // capture this, and they expect the payload to be a string, since the result of As is
  // dereferenced without a check.
  RecordingReceiver() {
    for (const std::string method : {"OnSessionStartSuccess", "OnMediatorSdkInitializationFinished"}) {
      RegisterMessage(method, [this, method](const sys::Object& text) {
        received.push_back(method + " " + *text.As<std::string>());
      });
    }
  }
  Texts received;
};

TEST_F(NativeInterfaceTest, TheReceiverObjectIsCreatedOnceSurvivesSceneLoadsAndHearsTheSdkOnTheNextFrame) {
  NativeInterface::CreateNativeMessageReceiver<RecordingReceiver>();
  // The second call must find the existing receiver and not add another, or messages could be
  // heard twice.
  NativeInterface::CreateNativeMessageReceiver<RecordingReceiver>();

  const auto receivers = GetEngine().FindObjectsOfType<RecordingReceiver>();
  // Stops the test here if there is none, since receivers[0] is read from now on.
  ASSERT_EQ(receivers.size(), 1U);
  EXPECT_EQ(receivers[0]->GetSceneObject().Name(), "QalviMobileAdsObject");
  EXPECT_TRUE(receivers[0]->GetSceneObject().IsPersistent());

  NativeInterface::Initialize();
  NativeInterface::StartAdsRunner(NativeInterface::CreateQadeContext(NativeInterface::CreateUserContext()), "app", 3,
                                  NativeInterface::Construct(NativeInterface::ClientConfigOptionsClass), "1");
  // Messages are not delivered inside StartAdsRunner. They wait for the next frame, which Step
  // runs, and then arrive in the order they were sent.
  EXPECT_TRUE(receivers[0]->received.empty());
  Host().Step();
  EXPECT_EQ(receivers[0]->received,
            (Texts{"OnSessionStartSuccess helium:session started", "OnMediatorSdkInitializationFinished helium:ok"}));
}

}  // namespace
}  // namespace Qalvi::QADE

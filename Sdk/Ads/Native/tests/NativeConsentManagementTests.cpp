#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/Consent/Usercentrics.h"
#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {
namespace {

using Calls = std::vector<std::string>;

// The consent manager on the native implementation, over the native ad SDK's stand-in.
class NativeConsentManagementTests : public stavo::testing::EngineTest {
 protected:
  NativeConsentManagementTests() {
    stavo::UsercentricsPlatform::Shared().Reset();
    ConsentManager::ResetForNewRun();
    NativeBindings::Install();
    sdk_ = stavo::NativeAdSdkStandIn::Install(stavo::JavaRegistry::Shared());
    NativeInterface::Initialize();
    Manager()->SetImplementation(InitializationConfiguration::Implementation::Native);
    NewObject("Usercentrics").AddComponent<stavo::Usercentrics>();
  }
  ~NativeConsentManagementTests() override {
    NativeInterface::Reset();
    stavo::JavaRegistry::Shared().Reset();
    ConsentManager::ResetForNewRun();
    stavo::UsercentricsPlatform::Shared().Reset();
  }

  static std::shared_ptr<ConsentManager> Manager() { return ConsentManager::Instance(); }
  // The consent and event calls the SDK received.
  Calls ConsentCalls() const {
    Calls texts;
    for (const auto& call : sdk_->Calls()) {
      if (call.method == "setGDPRConsent" || call.method == "setShouldCollectConsent" ||
          call.method == "setConsentManagementConfigAttributes" || call.method == "reportEvent") {
        texts.push_back(call.text);
      }
    }
    return texts;
  }

  std::shared_ptr<stavo::NativeAdSdkStandIn> sdk_;
};

TEST_F(NativeConsentManagementTests, PassiveModeTellsTheNativeSdkOfConsentPerNetworkOrOfNoGdpr) {
  ConsentManagementConfiguration::Mappings mappings;
  mappings.Add("T1", "admob");
  mappings.Add("T2", "tapjoy");
  const ConsentManagementConfiguration config(ConsentManagementConfiguration::Implementation::Usercentrics, "S1", true,
                                              false, mappings);
  Manager()->SetConsentManagementConfiguration(config);
  Manager()->SetEnablePassiveMode(true);
  stavo::UsercentricsPlatform::Shared().AnswerInitializationWith({false, {{"T1", true, "", false}, {"T2", false, "", false}}});
  stavo::Usercentrics::Instance()->Initialize(nullptr, nullptr);

  Manager()->ReadyToApplyConsent();
  Manager()->SignalNotSubjectToGdpr();
  Manager()->SetAdEngineConsentManagementAttributes();

  EXPECT_EQ(ConsentCalls(), (Calls{R"(setGDPRConsent(PlayerActivity, "{"admob":true,"tapjoy":false}", true))",
                           R"(setGDPRConsent(PlayerActivity, "{}", false))", "setShouldCollectConsent(false)",
                           R"(setConsentManagementConfigAttributes("Usercentrics", false, false))"}));
}

TEST_F(NativeConsentManagementTests, TheConsentEventsGoToTheNativeSdkAndAnEventWithoutAttributesIsNotSent) {
  Host().SetWallClock(sys::DateTime::FromUnixMilliseconds(1'700'000'000'000));
  stavo::UsercentricsPlatform::Shared().SetTCString("TC-1");
  Manager()->Reporter()->ReportConsentStatus("controller-1", stavo::UsercentricsUserInteraction::DenyAll);
  NativeInterface::ReportEvent("custom", 5, std::make_shared<Core::Util::LooseMap>(), true);
  NativeInterface::ReportEvent("custom", 5, nullptr, true);

  EXPECT_EQ(ConsentCalls(), Calls{R"(reportEvent("cmp_ad_consent", 1700000000000L, "{"controllerId":"controller-1","userInteraction":"DenyAll","tcString":"TC-1"}", true))"});
}

TEST_F(NativeConsentManagementTests, AConsentPassWithoutAConfigurationLeavesConsentToTheNativeSdk) {
  int completions = 0;
  ConsentManagementUtils::OnCompleteUsingDefaults([&completions] { ++completions; });

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ConsentCalls(), (Calls{"setShouldCollectConsent(false)",
                                   R"(setConsentManagementConfigAttributes("Qalvi", false, false))",
                                   "setGDPRConsent(PlayerActivity)"}));
}

}  // namespace
}  // namespace Qalvi::QADE

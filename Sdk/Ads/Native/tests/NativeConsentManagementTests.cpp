#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Consent/Usercentrics.h"
#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/NativeBindings.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {
namespace {

using Calls = std::vector<std::string>;

// A call as "method(arg, …)": texts quoted, the activity as "activity".
std::string CallText(const std::string& method, const stavo::JavaArgs& args) {
  std::string text = method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    std::visit(
        [&text](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            text += "null";
          } else if constexpr (std::is_same_v<V, bool>) {
            text += value ? "true" : "false";
          } else if constexpr (std::is_same_v<V, std::string>) {
            text += "\"" + value + "\"";
          } else if constexpr (std::is_same_v<V, std::shared_ptr<stavo::JavaInstance>>) {
            text += "activity";
          } else {
            text += std::to_string(value);
          }
        },
        args[i]);
  }
  return text + ")";
}

// The consent manager on the native implementation, with the native SDK's entry class answering every
// consent and event call by writing it down.
class NativeConsentManagementTests : public stavo::testing::EngineTest {
 protected:
  NativeConsentManagementTests() {
    stavo::UsercentricsPlatform::Shared().Reset();
    ConsentManager::ResetForNewRun();
    NativeBindings::Install();
    auto helper = stavo::JavaRegistry::Shared().Define(NativeInterface::StavoHelperClass);
    for (const auto method : {NativeInterface::SetGDPRConsentMethod, NativeInterface::SetShouldCollectConsentMethod,
                              NativeInterface::SetConsentManagementConfigAttributesMethod,
                              NativeInterface::ReportEvenMethod}) {
      helper->Statics().SetMethod(std::string(method), [this, name = std::string(method)](const stavo::JavaArgs& args) {
        calls_.push_back(CallText(name, args));
        return stavo::JavaValue{};
      });
    }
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

  Calls calls_;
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

  EXPECT_EQ(calls_, (Calls{R"(setGDPRConsent(activity, "{"admob":true,"tapjoy":false}", true))",
                           R"(setGDPRConsent(activity, "{}", false))", "setShouldCollectConsent(false)",
                           R"(setConsentManagementConfigAttributes("Usercentrics", false, false))"}));
}

TEST_F(NativeConsentManagementTests, TheConsentEventsGoToTheNativeSdkAndAnEventWithoutAttributesIsNotSent) {
  Host().SetWallClock(sys::DateTime::FromUnixMilliseconds(1'700'000'000'000));
  stavo::UsercentricsPlatform::Shared().SetTCString("TC-1");
  Manager()->Reporter()->ReportConsentStatus("controller-1", stavo::UsercentricsUserInteraction::DenyAll);
  NativeInterface::ReportEvent("custom", 5, std::make_shared<Core::Util::LooseMap>(), true);
  NativeInterface::ReportEvent("custom", 5, nullptr, true);

  EXPECT_EQ(calls_, Calls{R"(reportEvent("cmp_ad_consent", 1700000000000, "{"controllerId":"controller-1","userInteraction":"DenyAll","tcString":"TC-1"}", true))"});
}

}  // namespace
}  // namespace Qalvi::QADE

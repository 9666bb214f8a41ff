// The facade's object as the host of the consent manager's SDK actions.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Consent/Usercentrics.h"
#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE {
namespace {

class QADEManagerConsentTests : public stavo::testing::EngineTest {
 protected:
  QADEManagerConsentTests() {
    stavo::UsercentricsPlatform::Shared().Reset();
    ConsentManager::ResetForNewRun();
    NewObject("Usercentrics").AddComponent<stavo::Usercentrics>();
  }
  ~QADEManagerConsentTests() override {
    ConsentManager::ResetForNewRun();
    stavo::UsercentricsPlatform::Shared().Reset();
  }
};

TEST_F(QADEManagerConsentTests, ARetriedConsentActionRunsOnTheFacadesObjectAndEndsWithIt) {
  NewObject("QADEManager").AddComponent<QADEManager>();
  ConsentManagementConfiguration::Mappings mappings;
  mappings.Add("T1", "admob");
  const ConsentManagementConfiguration config(ConsentManagementConfiguration::Implementation::Usercentrics, "S1", true,
                                              false, mappings);
  // Set before Initialize, so that the first attempt already fails.
  stavo::UsercentricsPlatform::Shared().FailInitializationWith("offline");
  std::optional<std::string> error;
  ConsentManager::Instance()->Initialize(config, nullptr, [&](const std::string& text) { error = text; });
  Host().RunFrames(30);
  EXPECT_EQ(stavo::UsercentricsPlatform::Shared().Initializations(), 1) << "waiting to retry";

  GetEngine().Destroy(*GetEngine().Find("QADEManager"));
  // 420 more frames give a surviving retry time to show up as a second initialization.
  Host().RunFrames(6 * 70);
  EXPECT_EQ(stavo::UsercentricsPlatform::Shared().Initializations(), 1);
  // The action is dropped silently: its error callback is not called either.
  EXPECT_EQ(error, std::nullopt);
}

}  // namespace
}  // namespace Qalvi::QADE

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Services/CoreCompliance/Listener/StavoComplianceListenerService.h"
#include "Source/Framework/Services/CoreCompliance/TRVNCoreComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/tests/CoreComplianceTestSupport.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Core::App::Services::Compliance {
namespace {

namespace CoreCompliance = Framework::Services::CoreCompliance;
using ::testing::ElementsAre;

class RecordingSwitches final : public IEngineAnalyticsSwitches {
 public:
  void SetLimitUserTracking(bool limited) override { calls.push_back(limited ? "limit on" : "limit off"); }
  void ResumeInitialization() override { calls.push_back("resume"); }
  void SetAnalyticsEnabled(bool enabled) override { calls.push_back(enabled ? "analytics on" : "analytics off"); }
  void SetDeviceStatsEnabled(bool enabled) override { calls.push_back(enabled ? "stats on" : "stats off"); }
  void SetPerformanceReportingEnabled(bool enabled) override {
    calls.push_back(enabled ? "performance on" : "performance off");
  }
  std::vector<std::string> calls;
};

class StavoComplianceListenerServiceTest : public CoreCompliance::Testing::CoreComplianceTest {};

TEST_F(StavoComplianceListenerServiceTest, OnThisPlatformResumesTheEngineAnalyticsAtTier2) {
  CreateSettingsContext();
  PutSetting(CoreCompliance::TRVNCoreComplianceServiceConts::Context::KeyUseAppSetIDForVendorID, false);
  auto core = std::make_shared<CoreCompliance::TRVNCoreComplianceService>();
  ServiceLocator::Instance().LoadServices(
      ServiceBatch()
          .Add<Framework::Services::Persistence::IPersistencyService>(
              Framework::Services::Persistence::Testing::NewPreferencesPersistence())
          .Add<CoreCompliance::ITRVNCoreComplianceService>(core));
  Host().RunFrames(1);

  auto switches = std::make_shared<RecordingSwitches>();
  auto listener = std::make_shared<StavoComplianceListenerService>(switches);
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<StavoComplianceListenerService>(listener));
  EXPECT_THAT(switches->calls, ElementsAre("resume"));

  // A reported change makes the listener ask again; on this platform the answer stays the same.
  core->OnAppleAppTrackingTransparencyConsentChanged().Raise(core.get(),
                                                             CoreCompliance::AppTrackingAuthorizationStatus::Denied);
  EXPECT_THAT(switches->calls, ElementsAre("resume", "resume"));

  ServiceLocator::Instance().Destroy();
  core->OnAppleAppTrackingTransparencyConsentChanged().Raise(core.get(),
                                                             CoreCompliance::AppTrackingAuthorizationStatus::Denied);
  EXPECT_EQ(switches->calls.size(), 2u) << "unsubscribed at Destroy";
}

}  // namespace
}  // namespace TovelGames::Framework::Core::App::Services::Compliance

#pragma once
// The advertising service of FakeAdvertising beside a real persistence service and the game's settings
// and texts. The engine's start is the test's to report (`engine().FinishStart`).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Shell/Testing/FakeAdvertising.h"
#include "Game/Shell/tests/ShellServicesTestSupport.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"

namespace Plovix::Shell::Testing {

class AdvertisingTest : public ShellServicesTest {
 protected:
  AdvertisingTest() {
    Boot(stavo::SystemLanguage::English);
    LoadSettings(true);
    ads_ = std::make_unique<FakeAdvertising>();
    Locator().LoadServices(TovelGames::Framework::Core::ServiceBatch()
                               .Add<TovelGames::Framework::Services::Analytics::IAnalyticsService>(analytics_));
  }

  Ads::Testing::FakeAdvertisingInternal& engine() { return ads_->engine(); }
  std::vector<std::string> CallsOf(const std::string& name) const { return ads_->CallsOf(name); }
  void DismissRewarded(bool credited, const std::string& surface) { ads_->DismissRewarded(credited, surface); }
  // Through the interface, which keeps the default arguments.
  TovelGames::Framework::Services::Persistence::IPersistencyService& Db() { return *persistency_; }

  std::unique_ptr<FakeAdvertising> ads_;
  std::shared_ptr<::testing::NiceMock<TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService>>
      analytics_ = std::make_shared<::testing::NiceMock<TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService>>();
};

}  // namespace Plovix::Shell::Testing

#pragma once
// A started Facebook service over the SDK stand-in, in a container with persistence and core compliance.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Facebook/FacebookStandIn.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/CoreCompliance/Testing/MockCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Social/Facebook/FacebookService.h"

namespace TovelGames::Framework::Services::Social::Facebook::Testing {

using stavo::Facebook::FacebookStandIn;

class FacebookServiceTest : public stavo::testing::EngineTest {
 protected:
  FacebookServiceTest() {
    FacebookStandIn::Instance().Reset();
    Reload();
  }
  // A container with only persistence and core compliance, as at the game's first batch.
  void Reload() {
    // The old container goes first, but persistence and compliance are members of the fixture, so
    // the same two objects are loaded again after a reload.
    Core::ServiceLocator::Instance().Destroy();
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(persistence)
            .Add<CoreCompliance::ITRVNCoreComplianceService>(compliance));
  }
  ~FacebookServiceTest() override {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    FacebookStandIn::Instance().Reset();
  }

  // The service as the game makes it, with the permissions given, loaded and started.
  std::shared_ptr<FacebookService> Start(std::vector<std::string> read = {"public_profile", "user_friends"},
                                         bool disableLimitedLogin = false,
                                         std::string graphBaseUrl = "https://graph.facebook.com/") {
    auto service = std::make_shared<FacebookService>(std::move(read), std::nullopt, disableLimitedLogin,
                                                     std::move(graphBaseUrl));
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<IFacebookService>(service));
    // The service is initialised once it is in the container, beside the two services loaded
    // earlier.
    service->Initialize();
    Host().RunFrames(2);
    return service;
  }
  void TrackingDenied(bool denied) {
    // This is a default answer, not an expectation, so a test passes whether or not the service
    // asks.
    ON_CALL(*compliance, IsAppleAppTrackingTransparencyConsentDeniedOrRestricted()).WillByDefault(::testing::Return(denied));
  }
  void AnswerGraph(const std::string& query, const std::string& raw) {
    FacebookStandIn::Instance().SetGraphAnswer(query, {std::nullopt, raw});
  }

  // With phase 2 active, score requests would fail before reaching the SDK, so the state is held
  // at None.
  Compliance::Testing::SunsetActivationTesting noSunset{Compliance::SunsetState::None};
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<::testing::NiceMock<CoreCompliance::Testing::MockCoreComplianceService>> compliance =
      std::make_shared<::testing::NiceMock<CoreCompliance::Testing::MockCoreComplianceService>>();
};

}  // namespace TovelGames::Framework::Services::Social::Facebook::Testing

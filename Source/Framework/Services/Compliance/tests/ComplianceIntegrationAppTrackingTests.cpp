/*
 * Drives the app tracking integration with a scripted consent service instead of the system's own.
 * A test sets the script's fields first, then Started() injects the service and initializes a new
 * integration, which either settles at once from the current status or leaves a request in
 * `pending`. Calling `pending` plays the user's answer and resolves the integration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceAppTrackingTransparencyAbstract.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/ITRVNAppleAppTrackingComplianceService.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using CoreCompliance::AppTrackingAuthorizationStatus;
using Integration::ComplianceAppTrackingTransparencyAbstract;

// The platform's tracking consent as the test scripts it; a request waits for the test's answer.
class ScriptedAppTracking final : public Core::AbstractService,
                                  public CoreCompliance::ITRVNAppleAppTrackingComplianceService {
 public:
  // Not raised here: IsInitialized() is true from the start, so there is nothing to wait for.
  sys::Event<>& OnInitialized() override { return initialized_; }
  AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const override { return status; }
  void RequestTrackingAuthorization(CoreCompliance::TrackingAuthorizationCallback responseCallback) override {
    // Keeping the callback instead of answering at once lets a test look at the integration
    // between request and answer. An empty `pending` also proves that no request was made.
    pending = std::move(responseCallback);
  }
  void OpenTrackingPreferences() override {}
  const std::string& Name() const override { return name_; }
  bool IsEnabled() const override { return enabled; }
  bool IsInitialized() const override { return true; }
  bool IsSupported() const override { return supported; }

  AppTrackingAuthorizationStatus status = AppTrackingAuthorizationStatus::NotDetermined;
  bool enabled = true;
  bool supported = true;
  CoreCompliance::TrackingAuthorizationCallback pending;

 private:
  sys::Event<> initialized_;
  std::string name_ = "AppleAppTracking";
};

// Adds nothing to the abstract base, so the tests see the base's own behaviour.
class TrackingIntegration final : public ComplianceAppTrackingTransparencyAbstract {};

class ComplianceAppTrackingIntegrationTest : public stavo::testing::EngineTest {
 protected:
  // The service has to be set before Initialize(), which acts on it straight away. Changes to
  // `status` or `supported` therefore belong before this call.
  std::shared_ptr<TrackingIntegration> Started() {
    auto integration = std::make_shared<TrackingIntegration>();
    integration->SetAppleAppTrackingComplianceService(tracking_);
    integration->Initialize();
    return integration;
  }

  std::shared_ptr<ScriptedAppTracking> tracking_ = std::make_shared<ScriptedAppTracking>();
  Core::Testing::LogCapture logs_;
};

TEST_F(ComplianceAppTrackingIntegrationTest, WithoutTheConsentOnThisPlatformNothingIsApplied) {
  tracking_->supported = false;
  const auto integration = Started();
  EXPECT_TRUE(integration->IsResolved());
  EXPECT_FALSE(integration->IsApplicable());
  EXPECT_FALSE(tracking_->pending) << "nobody is asked";
}

TEST_F(ComplianceAppTrackingIntegrationTest, OnlyAnAuthorisationIsAccepted) {
  tracking_->status = AppTrackingAuthorizationStatus::Authorized;
  EXPECT_EQ(Started()->IsAccepted(), true) << "a decided status is taken as it is";

  tracking_->status = AppTrackingAuthorizationStatus::NotDetermined;
  const auto asked = Started();
  // ASSERT ends the test here if no request arrived; going on would call an empty callback.
  ASSERT_TRUE(tracking_->pending);
  EXPECT_FALSE(asked->IsResolved());
  // Restricted is an answer but not Authorized, so the integration resolves with false.
  tracking_->pending(AppTrackingAuthorizationStatus::Restricted);
  EXPECT_EQ(asked->IsAccepted(), false);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing

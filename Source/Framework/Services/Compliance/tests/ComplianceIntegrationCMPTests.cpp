/*
 * Runs consent integrations against a scripted consent platform and a fake GDPR adapter, both
 * published through the process-wide service locator. In the usual path an integration waits until
 * the GDPR adapter has resolved and the platform's feature data is there, either already stored in
 * `reported` or delivered later through Report(), and then takes the status of its own feature.
 * The other tests cover the ways round that path: no usable platform, consent mode, a disabled
 * adapter and data that doesn't match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceCMPIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Doubles/ComplianceAdapterDoubles.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using namespace Integration;
using ConsentManagement::CMPFeatures;
using ConsentManagement::FeatureAvailabilityData;
using ConsentManagement::FeatureData;

// A consent-management platform that starts and reports as the test says.
class ScriptedCMPService final : public Core::AbstractService, public ConsentManagement::ICMPService {
 public:
  bool Supports() const override { return supports; }
  bool ShouldCollectConsent() const override { return false; }
  bool IsConsentCollected() const override { return consentCollected; }
  // True after a failed start as well, because `initialized` holds the outcome: empty means not
  // started, false means started and failed, true means ready.
  bool IsInitialized() const override { return initialized.has_value(); }
  ConsentManagement::UpdateFeaturesEvent& OnUpdateFeaturesAvailability() override { return features_; }
  ConsentManagement::TCStringEvent& OnTCString() override { return tcString_; }
  ConsentManagement::CMPInitializedEvent& OnInitialized() override { return initialized_; }
  void Initialize(Completion) override {}
  void ShowConsentDialog(Action, Action) override {}
  void ShowSettingsDialog(Action, Action) override {}
  void GetTCFString(TCFStringReceived) override {}
  std::optional<std::string> GetTCFStringCache() override { return std::nullopt; }
  void CheckTCFStringExists(Completion, bool) override {}
  void DeleteAll() override {}
  std::optional<FeatureAvailabilityData> GetFeatureAvailabilityData() override { return reported; }
  // Answers at once or not at all: while `initialized` is empty the callback is dropped, not
  // queued for later.
  bool WhenInitialized(Completion callback) override {
    if (initialized) callback(*initialized);
    return initialized.has_value();
  }

  // Raises the event only and leaves `reported` as it was, so polled data and announced data can
  // be tested separately.
  void Report(FeatureAvailabilityData data) { features_.Raise(nullptr, {std::move(data)}); }

  bool supports = true;
  bool consentCollected = true;
  std::optional<bool> initialized = true;
  std::optional<FeatureAvailabilityData> reported;

 private:
  ConsentManagement::UpdateFeaturesEvent features_;
  ConsentManagement::TCStringEvent tcString_;
  ConsentManagement::CMPInitializedEvent initialized_;
};

class AppsflyerIntegration final : public ComplianceCMPIntegrationAbstract {
 public:
  // The feature whose entry this integration looks for in the platform's data; entries for other
  // features do not count.
  Features SubjectFeatures() const override { return std::vector<CMPFeatures>{CMPFeatures::Appsflyer}; }
  int gdprApplicable = 0;

 protected:
  void OnGDPRApplicable() override { ++gdprApplicable; }
};

// Without any subject feature there is nothing to look up, and Initialize() throws
// InvalidOperationException.
class NoFeatureIntegration final : public ComplianceCMPIntegrationAbstract {
 public:
  Features SubjectFeatures() const override { return std::nullopt; }
};

class ConsentIntegration final : public ComplianceCMPConsentIntegrationAbstract {};

FeatureData Entry(CMPFeatures feature, bool status) { return FeatureData(feature, status, false, "id", "name"); }

class ComplianceCMPIntegrationTest : public stavo::testing::EngineTest {
 protected:
  ComplianceCMPIntegrationTest() {
    // The locator outlives each fixture, so services left by an earlier test are cleared before
    // new ones are loaded. The members declared below are already built when this body runs.
    Core::ServiceLocator::Instance().Destroy();
    // The key is the interface's type, not FakeGDPRAdapter, since integrations ask for an adapter
    // by its interface.
    directory_->adapters[std::type_index(typeid(Adapter::IGDPRAdapter))] = gdpr_;
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                      .Add<IComplianceService>(directory_)
                                                      .Add<ConsentManagement::ICMPService>(cmp_));
  }
  ~ComplianceCMPIntegrationTest() override { Core::ServiceLocator::Instance().Destroy(); }

  bool Logged(const std::string& part) const {
    for (const auto& line : logs_.All()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<AdapterDirectory> directory_ = std::make_shared<AdapterDirectory>();
  std::shared_ptr<FakeGDPRAdapter> gdpr_ = std::make_shared<FakeGDPRAdapter>();
  std::shared_ptr<ScriptedCMPService> cmp_ = std::make_shared<ScriptedCMPService>();
  Core::Testing::LogCapture logs_;
};

TEST_F(ComplianceCMPIntegrationTest, ThePlatformsFirstEntryForASubjectFeatureDecides) {
  // The Firebase entry is passed over, the first Appsflyer entry gives true, and the later
  // Appsflyer entry with false is ignored, so IsAccepted() is true. Reversing the last two would
  // turn the result to false.
  cmp_->reported = FeatureAvailabilityData(
      {Entry(CMPFeatures::Firebase, false), Entry(CMPFeatures::Appsflyer, true), Entry(CMPFeatures::Appsflyer, false)});
  const auto integration = std::make_shared<AppsflyerIntegration>();
  integration->Initialize();
  EXPECT_FALSE(integration->IsResolved()) << "the GDPR adapter has not resolved";
  // The data was there from the start, so this call alone completes the integration, and the
  // applicable hook runs exactly once.
  gdpr_->Resolve();
  EXPECT_TRUE(integration->IsApplied());
  EXPECT_EQ(integration->IsAccepted(), true);
  EXPECT_EQ(integration->gdprApplicable, 1);
}

TEST_F(ComplianceCMPIntegrationTest, FeaturesReportedAfterTheStartAreAwaited) {
  // The platform has started, but uncollected consent makes the integration wait for the event
  // even though the GDPR adapter is resolved below.
  cmp_->consentCollected = false;
  const auto integration = std::make_shared<AppsflyerIntegration>();
  gdpr_->Resolve();
  integration->Initialize();
  EXPECT_FALSE(integration->IsResolved()) << "no consent collected yet";
  cmp_->Report(FeatureAvailabilityData({Entry(CMPFeatures::Appsflyer, false)}));
  EXPECT_EQ(integration->IsAccepted(), false);

  const auto unmatched = std::make_shared<AppsflyerIntegration>();
  unmatched->Initialize();
  // Only Firebase is reported, so nothing fits Appsflyer: the integration still resolves, to
  // release its waiters, but applies nothing and logs the mismatch.
  cmp_->Report(FeatureAvailabilityData({Entry(CMPFeatures::Firebase, true)}));
  EXPECT_TRUE(unmatched->IsResolved());
  EXPECT_FALSE(unmatched->IsApplied());
  EXPECT_TRUE(Logged("Subject Features did not matched with Compliance Data: Appsflyer."));
}

TEST_F(ComplianceCMPIntegrationTest, WithoutThePlatformTheGDPRConsentStandsIn) {
  struct Case {
    bool supports;
    std::optional<bool> initialized;
    bool legacy;
    ConsentStatus consent;
    bool accepted;
  };
  // In order: platform not supported, platform failed to start, and legacy GDPR consent with a
  // working platform. The adapter's consent is used in all three, and only Deny gives false;
  // NoResponse counts as accepted.
  for (const auto& c : std::vector<Case>{{false, true, false, ConsentStatus::Deny, false},
                                         {true, false, false, ConsentStatus::Accept, true},
                                         {true, true, true, ConsentStatus::NoResponse, true}}) {
    // The platform and adapter are shared by all rounds, so each round sets every field of its
    // case before the new integration reads them.
    cmp_->supports = c.supports;
    cmp_->initialized = c.initialized;
    gdpr_->legacy = c.legacy;
    gdpr_->consent = c.consent;
    gdpr_->Resolve();
    const auto integration = std::make_shared<AppsflyerIntegration>();
    integration->Initialize();
    EXPECT_TRUE(integration->IsApplied()) << c.accepted;
    EXPECT_EQ(integration->IsAccepted(), c.accepted);
  }
}

TEST_F(ComplianceCMPIntegrationTest, InConsentModeTheGDPRConsentDecidesWhenTheRegimeApplies) {
  gdpr_->consent = ConsentStatus::Deny;
  gdpr_->Resolve();
  const auto integration = std::make_shared<ConsentIntegration>();
  integration->Initialize();
  EXPECT_EQ(integration->IsAccepted(), false);

  // The adapter is still resolved from above, so the second integration finishes inside
  // Initialize() without another Resolve().
  gdpr_->applicable = false;
  const auto notApplicable = std::make_shared<ConsentIntegration>();
  notApplicable->Initialize();
  EXPECT_TRUE(notApplicable->IsResolved());
  EXPECT_FALSE(notApplicable->IsApplicable());
}

TEST_F(ComplianceCMPIntegrationTest, ASwitchedOffGDPRAdapterResolvesWithoutAResult) {
  // Resolve() is never called in this test: a disabled adapter is not waited for. The platform is
  // ready but `reported` is empty, so the integration falls back to its default and ends without a
  // result.
  gdpr_->SetDisabled(true);
  const auto integration = std::make_shared<AppsflyerIntegration>();
  integration->Initialize();
  EXPECT_TRUE(integration->IsResolved());
  EXPECT_FALSE(integration->IsApplied());
  EXPECT_TRUE(Logged("GDPRAdapter has disabled. Resolving the GDPR anyway..."));
  EXPECT_TRUE(Logged("Feature availability data did not set at this point. Falling back to default. "));

  EXPECT_THROW(std::make_shared<NoFeatureIntegration>()->Initialize(), sys::InvalidOperationException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing

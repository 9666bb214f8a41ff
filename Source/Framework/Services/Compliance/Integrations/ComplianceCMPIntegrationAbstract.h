#pragma once
// An integration over the GDPR regime and the consent-management platform. In Feature mode it applies
// the platform's consent for the first of its subject features the platform reports; in Consent mode
// the GDPR consent itself. Without the platform (not supported, failed, legacy consent) the GDPR
// adapter's consent stands in for it; a regime that does not apply resolves without a result.

#include <memory>
#include <optional>
#include <vector>

#include "Source/Framework/Core/StateBag/StateBag.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceBaseIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/IntegrationFlags.h"
#include "Source/Framework/Services/ConsentManagement/CMPFeatures.h"
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"

namespace TovelGames::Framework::Services::ConsentManagement {
class ICMPService;
}
namespace TovelGames::Framework::Services::Compliance {
class IComplianceService;
}

namespace TovelGames::Framework::Services::Compliance::Integration {

enum class CMPIntegrationMode : std::int32_t { Feature = 0, Consent = 1 };

class IComplianceCMPIntegration {
 public:
  using Features = std::optional<std::vector<ConsentManagement::CMPFeatures>>;

  virtual ~IComplianceCMPIntegration() = default;
  virtual Features SubjectFeatures() const = 0;
  // Cache the services for the integration's waits.
  virtual void SetComplianceService(std::shared_ptr<IComplianceService> complianceService) = 0;
  virtual void SetCMPService(std::shared_ptr<ConsentManagement::ICMPService> cmpService) = 0;
};

class ComplianceCMPIntegrationAbstract : public ComplianceBaseIntegrationAbstract, public IComplianceCMPIntegration {
 public:
  // sys::InvalidOperationException in Feature mode without subject features.
  void Initialize() override;
  void Reset() override;
  void SetComplianceService(std::shared_ptr<IComplianceService> complianceService) final;
  void SetCMPService(std::shared_ptr<ConsentManagement::ICMPService> cmpService) final;

  // None while not initialised.
  const Core::StateBag<CMPIntegrationFlags>* State() const { return state_.get(); }
  // None until the compliance service handed it over, or when the GDPR adapter is off.
  std::shared_ptr<Adapter::IGDPRAdapter> GDPRAdapter;

 protected:
  virtual CMPIntegrationMode Mode() const { return CMPIntegrationMode::Feature; }
  // Hook: the GDPR regime applies to the player.
  virtual void OnGDPRApplicable() {}
  void Apply() override;
  Core::IStateBagBase* GetStateBagBase() override { return state_.get(); }

 private:
  bool GDPRApplies() const { return GDPRAdapter && GDPRAdapter->IsApplicableFastCheck(); }
  void OnComplianceServiceReady(const std::shared_ptr<IComplianceService>& complianceService);
  void HandleResolved();
  void OnCMPServiceReady(const std::shared_ptr<ConsentManagement::ICMPService>& cmpService);
  void StoreFeatures(ConsentManagement::FeatureAvailabilityData features);
  void CompleteWithFallback();
  void ApplyFeatures();
  void AddFlag(CMPIntegrationFlags flag) { state_->AddFlag(flag); }

  std::unique_ptr<Core::StateBag<CMPIntegrationFlags>> state_;
  std::optional<ConsentManagement::FeatureAvailabilityData> featureAvailabilityData_;
  std::optional<Adapter::ConsentStatus> consentStatus_;
  std::optional<sys::SubscriptionId> featuresSubscription_;
};

// The CMP integration in Consent mode: the GDPR consent decides.
class ComplianceCMPConsentIntegrationAbstract : public ComplianceCMPIntegrationAbstract {
 public:
  Features SubjectFeatures() const override { return std::nullopt; }

 protected:
  CMPIntegrationMode Mode() const override { return CMPIntegrationMode::Consent; }
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration

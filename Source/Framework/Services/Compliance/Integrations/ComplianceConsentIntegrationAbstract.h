#pragma once
// An integration that applies the consent of one consent adapter (GDPR, CCPA): it waits for the
// compliance service and the adapter's resolution, then applies acceptance unless the consent is Deny.
// A regime that no longer applies but did before is applied as accepted; one that never applied, or
// whose adapter is off or missing, resolves without a result.

#include <memory>
#include <typeinfo>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Adapters/IConsentBasedAdapter.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/IntegrationFlags.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

using Adapter::ConsentStatus;

class IComplianceConsentIntegration : public virtual IComplianceIntegration<ConsentStatus> {};

// The work of the typed base below, over the adapter's interface type.
class ComplianceConsentIntegrationBase : public ComplianceIntegrationAbstract<ConsentStatus, ConsentIntegrationFlags>,
                                         public virtual IComplianceConsentIntegration {
 public:
  void Initialize() override;
  void Reset() override;

 protected:
  explicit ComplianceConsentIntegrationBase(const std::type_info& adapterType) : adapterType_(adapterType) {}

  bool IsDataAccepted(ConsentStatus data) const override { return data != ConsentStatus::Deny; }
  ConsentIntegrationFlags GetConsentSetFlag() const override { return ConsentIntegrationFlags::ConsentDataIsReady; }
  void Apply() override;
  virtual void InitializeConsentAdapter();
  virtual bool TryCreateConsentAdapter(std::shared_ptr<Adapter::IConsentBasedAdapter>& consentAdapter);
  virtual void HandleOnConsentChanged(const IComplianceAdapter* sender, const Adapter::ConsentChangedEventArgs& eventArgs);
  virtual void HandleConsentAdapterResolved();

  std::shared_ptr<Adapter::IConsentBasedAdapter> consentAdapter_;

 private:
  void AddFlag(ConsentIntegrationFlags flag) { state_->AddFlag(flag); }

  const std::type_info& adapterType_;
  std::optional<sys::SubscriptionId> consentChangedSubscription_;
};

template <class TAdapter>
class ComplianceConsentIntegrationAbstract : public ComplianceConsentIntegrationBase {
 public:
  // None until found.
  std::shared_ptr<TAdapter> ConsentAdapter() const { return std::dynamic_pointer_cast<TAdapter>(consentAdapter_); }

 protected:
  ComplianceConsentIntegrationAbstract() : ComplianceConsentIntegrationBase(typeid(TAdapter)) {}
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration

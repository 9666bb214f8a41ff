#pragma once
// The engine-side implementation's consent applier: consent per network goes to the mediator that the
// engine-side runner made; the rest is kept as parameters that the engine server's ad requests carry.
// Main thread.

#include <string>

#include "Sdk/Ads/Engine/IConsentManagementApplier.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

struct ConsentManagementAdEngineParameters {
  std::string vendor;  // lower-cased
  bool ShouldCollectConsent = false;
  bool CmpEnabled = false;
  bool CmpShouldReprompt = false;
};

class StavoQadeConsentManagementApplier final : public IConsentManagementApplier {
 public:
  // Nothing while the engine-side runner has made no mediator.
  void ApplyConsent(const NetworkConsents& consentStatuses, bool isSubjectToGdpr) override;
  void SetShouldCollectConsent(bool cmpShouldCollectConsent) override;
  void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled, bool cmpShouldReprompt) override;

  const ConsentManagementAdEngineParameters& Parameters() const { return parameters_; }

  // The current applier's parameters as ad-request context entries ("custom.cmpVendor" only when the
  // vendor is not blank, then "custom.cmpEnable", "custom.cmpShouldReprompt", "custom.shouldCollectConsent");
  // none unless the consent manager's applier is an engine-side one.
  static Core::Util::LooseMapPtr CmpAdEngineParameters();

 private:
  ConsentManagementAdEngineParameters parameters_;
};

}  // namespace Qalvi::QADE

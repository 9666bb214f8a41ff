#pragma once
// The native implementation's consent applier: every change becomes one static call on the native ad
// SDK, sent only once the native interface is initialised (a Java error there becomes a warning).
// Main thread.

#include <string>

#include "Sdk/Ads/Engine/IConsentManagementApplier.h"

namespace Qalvi::QADE {

class NativeConsentManagementApplier final : public IConsentManagementApplier {
 public:
  // "setGDPRConsent" with the consents as a JSON object of network name to true or false.
  void ApplyConsent(const NetworkConsents& consentStatuses, bool isSubjectToGdpr) override;
  void ApplyConsent(const std::string& consentStatusJson, bool isSubjectToGdpr);
  // "setGDPRConsent" with the activity alone: the native SDK manages consent itself.
  void UseNativeConsentManagement() override;
  void SetShouldCollectConsent(bool cmpShouldCollectConsent) override;
  void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled, bool cmpShouldReprompt) override;
};

}  // namespace Qalvi::QADE

#pragma once
// Passes consent on to the ad side: consent per ad network, whether consent must still be collected,
// and which consent platform manages it. The consent manager holds one applier, the native
// implementation's or the engine-side one's. Main thread.

#include <string>

#include "Sdk/Ads/Engine/ConsentManagementStatus.h"

namespace Qalvi::QADE {

class IConsentManagementApplier {
 public:
  virtual ~IConsentManagementApplier() = default;

  virtual void ApplyConsent(const NetworkConsents& consentStatuses, bool isSubjectToGdpr) = 0;
  virtual void SetShouldCollectConsent(bool cmpShouldCollectConsent) = 0;
  // `vendor` is "Qalvi" or "Usercentrics".
  virtual void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled, bool cmpShouldReprompt) = 0;
  // Leaves consent to the native ad SDK's own consent management; only the native applier has that.
  virtual void UseNativeConsentManagement() {}
};

}  // namespace Qalvi::QADE

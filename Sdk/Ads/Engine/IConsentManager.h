#pragma once
// What the game's advertising adapter uses of the engine's consent manager: handing the consent
// platform's state to the engine. Main thread only.

namespace Qalvi::QADE {

class IConsentManager {
 public:
  virtual ~IConsentManager() = default;

  // In passive mode applies the consent platform's current consents to the engine.
  virtual void ReadyToApplyConsent() = 0;
  // In passive mode applies consent for all services as not subject to GDPR.
  virtual void SignalNotSubjectToGdpr() = 0;
};

}  // namespace Qalvi::QADE

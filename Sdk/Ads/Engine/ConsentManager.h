#pragma once
// The engine's consent manager: hands the consent platform's state to the engine. The engine
// registers its instance; until it does, Instance() answers none.

#include <memory>

namespace Qalvi::QADE {

class ConsentManager {
 public:
  virtual ~ConsentManager() = default;

  static std::shared_ptr<ConsentManager> Instance() { return Registered().lock(); }
  // The caller keeps the instance alive; an instance that is gone answers none again.
  static void Register(const std::shared_ptr<ConsentManager>& instance) { Registered() = instance; }

  // In passive mode applies the consent platform's current consents to the engine.
  virtual void ReadyToApplyConsent() = 0;
  // In passive mode applies consent for all services as not subject to GDPR.
  virtual void SignalNotSubjectToGdpr() = 0;

 private:
  static std::weak_ptr<ConsentManager>& Registered() {
    static std::weak_ptr<ConsentManager> instance;
    return instance;
  }
};

}  // namespace Qalvi::QADE

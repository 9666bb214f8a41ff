#pragma once
// An adapter of a regime that holds a consent (GDPR, CCPA).

#include <functional>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStatus.h"
#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IConsentBasedAdapter : public virtual IComplianceAdapter {
 public:
  using ConsentChangedEvent = sys::Event<const IComplianceAdapter*, const ConsentChangedEventArgs&>;

  virtual ConsentChangedEvent& OnConsentChanged() = 0;
  virtual ConsentStatus Consent() const = 0;
  // The applicability as last determined, without asking anything.
  virtual bool IsApplicableFastCheck() const = 0;
  // The applicability stored before the latest check.
  virtual bool WasApplicable() const = 0;
  virtual void CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

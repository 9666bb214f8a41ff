#pragma once
// What an SDK wrapper sees of a compliance integration: it waits for the compliance answers that
// concern the SDK and, once they are all in, applies a result or resolves without one, once.

#include <functional>
#include <optional>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Integrations/IntegrationFlags.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

class IComplianceBaseIntegration {
 public:
  // Sender: the integration.
  using IntegrationEvent = sys::Event<const IComplianceBaseIntegration*>;

  virtual ~IComplianceBaseIntegration() = default;

  virtual IntegrationEvent& OnAppliedInitially() = 0;
  virtual IntegrationEvent& OnApplied() = 0;
  virtual IntegrationEvent& OnResolved() = 0;
  virtual bool DependsOnThirdPartyInitialization() const = 0;
  virtual std::optional<Integration::ThirdPartyInitializationState> ThirdPartyInitializationState() const = 0;
  virtual bool IsApplied() const = 0;
  virtual bool IsResolved() const = 0;
  // Set by an applied result with an acceptance.
  virtual std::optional<bool> IsAccepted() const = 0;
  // Resolved with an acceptance.
  virtual bool IsApplicable() const = 0;
  virtual void Initialize() = 0;
  // Forgets the outcome and the subscribers; the initialisation and the state bag stay.
  virtual void Reset() = 0;
  virtual void SetThirdPartyInitializationState(Integration::ThirdPartyInitializationState state) = 0;
  // Runs the callback now and answers true when resolved; else once at OnResolved.
  virtual bool WhenResolved(std::function<void()> callback) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration

#pragma once
// The mediator plug-in of the engine-side implementation: an outside class that mediates the ad
// networks, made by name at run time. Only what the engine's own code calls on it so far: the consent
// applier hands it the consent per ad network, and its name is the engine-side runner's mediator text.
// Main thread only.

#include <map>
#include <string>

namespace Qalvi::QADE {

class IMediator {
 public:
  virtual ~IMediator() = default;

  // Called whenever consent is applied: the consent flag per ad-network name.
  virtual void SetGdprConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) = 0;
  // The mediator's name, as every report names it.
  virtual std::string ToString() const = 0;
};

}  // namespace Qalvi::QADE

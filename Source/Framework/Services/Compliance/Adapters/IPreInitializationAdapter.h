#pragma once
// Where the player is, as the parent company's gateway tells it, announced through OnLocation.

#include <functional>
#include <optional>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"
#include "Source/Framework/Services/Compliance/LocationData.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IPreInitializationAdapter : public virtual IComplianceAdapter {
 public:
  // Sender: the adapter; none when no location is known.
  using LocationEvent = sys::Event<const IComplianceAdapter*, const std::optional<Compliance::LocationData>&>;
  using LocationCallback = std::function<void(const std::optional<Compliance::LocationData>&)>;

  virtual LocationEvent& OnLocation() = 0;
  // None while no location is held.
  virtual std::optional<Compliance::LocationData> LocationData() const = 0;
  // One location request, answered by one OnLocation one frame after its outcome is known.
  virtual void GetLocation() = 0;
  // Calls onReceived now and answers true when a location is held; else once, with the next
  // OnLocation's value (which may be none).
  virtual bool WhenLocation(LocationCallback onReceived) = 0;
  // Matters only for a later Initialize.
  virtual void SetDisableLocationRequestAtInitialization(bool value) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

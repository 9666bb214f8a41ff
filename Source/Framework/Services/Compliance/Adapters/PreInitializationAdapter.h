#pragma once
// The adapter that asks the parent company's gateway where the player is (country code and region),
// keeps the answer in memory and in persistence ("data_location_cache"), falls back to the stored one
// when the gateway cannot be reached, and announces each outcome on the next frame. Its initialisation
// completes at once, without waiting for a location. Main thread only; made with std::make_shared.

#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/IPreInitializationAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class PreInitializationAdapter final : public ComplianceAdapterAbstract,
                                       public IPreInitializationAdapter,
                                       public std::enable_shared_from_this<PreInitializationAdapter> {
 public:
  PreInitializationAdapter() = default;

  void Initialize(Completion onComplete) override;

  LocationEvent& OnLocation() override { return onLocation_; }
  std::optional<Compliance::LocationData> LocationData() const override { return locationDataCache_; }
  // Nothing is asked, read or stored in the sunset's phase 2: the next frame brings no location.
  void GetLocation() override;
  bool WhenLocation(LocationCallback onReceived) override;
  void SetDisableLocationRequestAtInitialization(bool value) override {
    disableLocationRequestAtInitialization_ = value;
  }

 private:
  void OnLocationSucceeded(std::string countryCode, std::string region);
  void OnLocationFailed();
  void SaveLocation(const Compliance::LocationData& location);
  std::optional<Compliance::LocationData> ReadSavedLocation();
  void DispatchOnNextFrame(std::optional<Compliance::LocationData> location);

  LocationEvent onLocation_;
  std::optional<Compliance::LocationData> locationDataCache_;
  bool disableLocationRequestAtInitialization_ = false;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

/*
 * Keeps the enabled switch, the controller and the readiness flag behind one service interface.
 * Queries other than IsSupported go through IsActive first and reach the controller only when it
 * returns true.
 */
#pragma once
// The system's tracking authorisation as a framework service. A disabled service never asks the
// platform script; an enabled one needs the script started (OnInitialized) before its queries.

#include <memory>
#include <string>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyController.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/ITRVNAppleAppTrackingComplianceService.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class TRVNAppleAppTrackingComplianceService final : public Core::AbstractService,
                                                    public ITRVNAppleAppTrackingComplianceService {
 public:
  // Disabled by default. The factory is only stored here and is handed to the controller in Awake,
  // so constructing the service creates no scene object.
  explicit TRVNAppleAppTrackingComplianceService(
      bool enabled = false, AppTrackingScriptFactory scriptFactory = AppTrackingTransparencyController::PlatformScript());

  void Awake() override;
  void Start() override;
  void Destroy() override;

  const std::string& Name() const override { return name_; }
  bool IsEnabled() const override { return enabled_; }
  bool IsInitialized() const override { return isInitialized_; }
  bool IsSupported() const override;

  sys::Event<>& OnInitialized() override { return onInitialized_; }
  AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const override;
  void RequestTrackingAuthorization(TrackingAuthorizationCallback responseCallback) override;
  void OpenTrackingPreferences() override;

 private:
  // The order matters: enabled_ is tested first, so a disabled service never reaches IsSupported,
  // which can throw. With the default empty script an enabled service is still inactive after its
  // start, since that script reports unsupported; its status is then NotDetermined, not the
  // script's Authorized.
  bool IsActive() const { return enabled_ && IsSupported(); }

  AppTrackingScriptFactory scriptFactory_;
  std::unique_ptr<AppTrackingTransparencyController> attController_;
  const std::string name_;
  bool enabled_;
  bool isInitialized_ = false;
  sys::Event<> onInitialized_;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance

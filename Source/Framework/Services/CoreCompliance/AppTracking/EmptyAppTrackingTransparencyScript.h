#pragma once
// The script of platforms without the tracking-authorisation API: not supported, and tracking counts
// as authorised. Reports initialised when the engine first starts it.

#include "Engine/Scene/Component.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/IAppTrackingTransparencyScript.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class EmptyAppTrackingTransparencyScript final : public stavo::Component, public IAppTrackingTransparencyScript {
 public:
  sys::Event<>& OnInitialized() override { return onInitialized_; }
  bool IsInitialized() const override { return isInitialized_; }
  void RequestTrackingAuthorization(TrackingAuthorizationCallback responseCallback) override {
    if (responseCallback) responseCallback(AppTrackingAuthorizationStatus::Authorized);
  }
  AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const override {
    return AppTrackingAuthorizationStatus::Authorized;
  }
  void OpenTrackingPreferences() override {}
  bool IsSupported() const override { return false; }

 protected:
  void Start() override {
    isInitialized_ = true;
    onInitialized_.Raise();
  }

 private:
  bool isInitialized_ = false;
  sys::Event<> onInitialized_;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance

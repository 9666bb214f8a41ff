#pragma once
// The client options the game hands to the engine: five flags of the ad SDK. The facade owns one from
// its creation on and copies its settings into it; the runner switches it to its implementation as the
// first step of its start (see ILazyImplementable.h). Before the switch a write is only stored; while
// native, each write is stored and then passed to the native mirror. Reads answer the stored values.
// Main thread only.

#include <memory>
#include <string>

#include "Sdk/Ads/Engine/ILazyImplementable.h"

namespace Qalvi::QADE {

class AdClientConfigOptions : public ILazyImplementable<AdClientConfigOptions> {
 public:
  AdClientConfigOptions() = default;
  AdClientConfigOptions(const AdClientConfigOptions&) = delete;
  AdClientConfigOptions& operator=(const AdClientConfigOptions&) = delete;

  InitializationConfiguration::Implementation Implementation() const override { return switch_.Value(); }
  void SetImplementation(InitializationConfiguration::Implementation implementation) override;
  AdClientConfigOptions* RawImplementation() const override { return switch_.Raw(); }
  bool IsNative() const { return switch_.IsNative(); }

  bool DevelopmentModeEnabled() const { return developmentModeEnabled_; }
  virtual void SetDevelopmentModeEnabled(bool enabled);
  // Nothing in this system sets it; the native SDK knows it by the same name.
  bool StandInAdLoadEnabled() const { return standInAdLoadEnabled_; }
  virtual void SetStandInAdLoadEnabled(bool enabled);
  // Keep loading interstitials.
  bool ContinueLoadingI12Enabled() const { return continueLoadingI12Enabled_; }
  virtual void SetContinueLoadingI12Enabled(bool enabled);
  // Has no native effect on this platform.
  bool AutomatedInAppPurchaseTrackingEnabled() const { return automatedInAppPurchaseTrackingEnabled_; }
  virtual void SetAutomatedInAppPurchaseTrackingEnabled(bool enabled);
  // Test mode of the mediated ad networks.
  bool NetworksTestModeEnabled() const { return networksTestModeEnabled_; }
  virtual void SetNetworksTestModeEnabled(bool enabled);

  // "developmentModeEnabled = False standInAdLoadEnabled = False continueLoadingI12Enabled = False
  // automatedInAppPurchaseTrackingEnabled = False networksTestModeEnabled = False"
  std::string ToString() const;

 private:
  ImplementationSwitch<AdClientConfigOptions> switch_;
  bool developmentModeEnabled_ = false;
  bool standInAdLoadEnabled_ = false;
  bool continueLoadingI12Enabled_ = false;
  bool automatedInAppPurchaseTrackingEnabled_ = false;
  bool networksTestModeEnabled_ = false;
};

}  // namespace Qalvi::QADE

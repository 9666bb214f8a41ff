#pragma once
// The native mirror of the client options: owns one "ClientConfigOptions" object of the native ad SDK
// and turns each option write into a call on it. Built from the options' current state when they are
// switched to Native; afterwards the options forward every change here. It keeps no values of its own:
// read the mirrored options, not the mirror. Main thread only.

#include "Sdk/Ads/Engine/AdClientConfigOptions.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {

class NativeAdClientConfigOptions final : public AdClientConfigOptions {
 public:
  // A new native options object with the SDK's defaults.
  NativeAdClientConfigOptions();
  // Then the five options of `options`, in their declared order; automated in-app-purchase tracking,
  // which has no native effect, sends nothing.
  explicit NativeAdClientConfigOptions(const AdClientConfigOptions& options);

  const NativeHandle& Handle() const { return handle_; }

  void SetDevelopmentModeEnabled(bool enabled) override;
  void SetStandInAdLoadEnabled(bool enabled) override;
  void SetContinueLoadingI12Enabled(bool enabled) override;
  void SetAutomatedInAppPurchaseTrackingEnabled(bool enabled) override;
  void SetNetworksTestModeEnabled(bool enabled) override;

 private:
  NativeHandle handle_;
};

}  // namespace Qalvi::QADE

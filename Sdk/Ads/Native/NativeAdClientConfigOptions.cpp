/*
 * Creates a native options object and passes each option write straight on to it, with the handle
 * as the target of the call. Nothing is remembered on this side, so a write is an instance call
 * or, for purchase tracking, nothing at all.
 */
#include "Sdk/Ads/Native/NativeAdClientConfigOptions.h"

#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

NativeAdClientConfigOptions::NativeAdClientConfigOptions()
    : handle_(NativeInterface::Construct(NativeInterface::ClientConfigOptionsClass)) {}

// Delegates first because the setters need handle_ to be filled. Each option is then written
// whether or not it is set, so the native object's own defaults do not show through.
NativeAdClientConfigOptions::NativeAdClientConfigOptions(const AdClientConfigOptions& options)
    : NativeAdClientConfigOptions() {
  SetDevelopmentModeEnabled(options.DevelopmentModeEnabled());
  SetStandInAdLoadEnabled(options.StandInAdLoadEnabled());
  SetContinueLoadingI12Enabled(options.ContinueLoadingI12Enabled());
  SetAutomatedInAppPurchaseTrackingEnabled(options.AutomatedInAppPurchaseTrackingEnabled());
  SetNetworksTestModeEnabled(options.NetworksTestModeEnabled());
}

void NativeAdClientConfigOptions::SetDevelopmentModeEnabled(bool enabled) {
  NativeInterface::CallInstance(handle_, NativeInterface::SetDevelopmentModeEnabledMethod, enabled);
}

void NativeAdClientConfigOptions::SetStandInAdLoadEnabled(bool enabled) {
  NativeInterface::CallInstance(handle_, NativeInterface::SetStandInAdLoadEnabledMethod, enabled);
}

void NativeAdClientConfigOptions::SetContinueLoadingI12Enabled(bool enabled) {
  NativeInterface::CallInstance(handle_, NativeInterface::SetContinueLoadingEnabledMethod, enabled);
}

// No call is made, so the value lives only in the mirrored options.
void NativeAdClientConfigOptions::SetAutomatedInAppPurchaseTrackingEnabled(bool) {}

void NativeAdClientConfigOptions::SetNetworksTestModeEnabled(bool enabled) {
  NativeInterface::CallInstance(handle_, NativeInterface::SetNetworksTestModeEnabledMethod, enabled);
}

}  // namespace Qalvi::QADE

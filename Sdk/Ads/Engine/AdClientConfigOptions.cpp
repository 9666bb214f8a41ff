/*
 * Holds the option flags and forwards writes to a native mirror once one is in use. The mirror has
 * the same class type, and its setters are virtual, so a forwarded call reaches the mirror's own
 * override.
 */
#include "Sdk/Ads/Engine/AdClientConfigOptions.h"

#include "Sdk/Ads/Engine/NativeMirrors.h"

namespace Qalvi::QADE {

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdClientConfigOptions::SetImplementation(InitializationConfiguration::Implementation implementation) {
  // The factory is looked up when the switch calls this function, not earlier, so it has to be
  // installed by then. It receives this object and can read flags written before the switch; with
  // no factory installed the result is null.
  switch_.Switch(implementation, *this, [this]() -> std::shared_ptr<AdClientConfigOptions> {
    const auto& factory = NativeMirrors::Installed().clientOptions;
    return factory ? factory(*this) : nullptr;
  });
}

void AdClientConfigOptions::SetDevelopmentModeEnabled(bool enabled) {
  developmentModeEnabled_ = enabled;
  // The mirror is reached only behind the IsNative check; the four setters below follow the same
  // order.
  if (IsNative()) RawImplementation()->SetDevelopmentModeEnabled(enabled);
}

void AdClientConfigOptions::SetStandInAdLoadEnabled(bool enabled) {
  standInAdLoadEnabled_ = enabled;
  if (IsNative()) RawImplementation()->SetStandInAdLoadEnabled(enabled);
}

void AdClientConfigOptions::SetContinueLoadingI12Enabled(bool enabled) {
  continueLoadingI12Enabled_ = enabled;
  if (IsNative()) RawImplementation()->SetContinueLoadingI12Enabled(enabled);
}

void AdClientConfigOptions::SetAutomatedInAppPurchaseTrackingEnabled(bool enabled) {
  automatedInAppPurchaseTrackingEnabled_ = enabled;
  if (IsNative()) RawImplementation()->SetAutomatedInAppPurchaseTrackingEnabled(enabled);
}

void AdClientConfigOptions::SetNetworksTestModeEnabled(bool enabled) {
  networksTestModeEnabled_ = enabled;
  if (IsNative()) RawImplementation()->SetNetworksTestModeEnabled(enabled);
}

std::string AdClientConfigOptions::ToString() const {
  return std::string("developmentModeEnabled = ") + Flag(developmentModeEnabled_) +
         " standInAdLoadEnabled = " + Flag(standInAdLoadEnabled_) +
         " continueLoadingI12Enabled = " + Flag(continueLoadingI12Enabled_) +
         " automatedInAppPurchaseTrackingEnabled = " + Flag(automatedInAppPurchaseTrackingEnabled_) +
         " networksTestModeEnabled = " + Flag(networksTestModeEnabled_);
}

}  // namespace Qalvi::QADE

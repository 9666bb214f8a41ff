/*
 * Supplies the interstitial's settings and events to the loading and display machine of its base
 * class. The base asks for each setting when it needs it, and GetConfig then looks up the key with
 * its default; the base also decides when an event is due and calls the matching Notify method,
 * which raises it here.
 */
#include "Sdk/Ads/StavoQade/InterstitialController.h"

#include <utility>

namespace Qalvi::QADE {

// The draw is made here and not in the base constructor because it calls the virtual
// GetDefaultInterstitialAdFrequency, which reaches this class's override only once the base is
// built. Overrides in a further derived class are not in force yet either.
InterstitialController::InterstitialController(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                               StartDelayedRun startDelayedRun)
    : InterstitialControllerBase(std::move(parameters), std::move(startDelayedRun)) {
  RecomputePretendToShowAd();
}

// A loaded ad that has outlived its time counts as unavailable although LoadState still says
// Ready. With eager reload on, IsPrecacheExpired returns false and the state alone decides.
bool InterstitialController::Available() const {
  return LoadState == LoadStates::Ready && !IsPrecacheExpired();
}

std::optional<std::string> InterstitialController::SlotName() const {
  return Parameters() ? Parameters()->SlotName : std::nullopt;
}

void InterstitialController::Precache() { InterstitialControllerBase::Precache(); }

void InterstitialController::Show(const AdText& surfaceName) { InterstitialControllerBase::Show(surfaceName, false); }

void InterstitialController::Dispose() { InterstitialControllerBase::Dispose(); }

std::int32_t InterstitialController::GetMaxInterstitialLineItems() const {
  return GetConfig<std::int32_t>(MAX_INTERSTITIAL_LINE_ITEMS_KEY, DEFAULT_MAX_INTERSTITIAL_LINE_ITEMS);
}
std::int32_t InterstitialController::GetDefaultInterstitialCloseDelaySeconds() const {
  return GetConfig<std::int32_t>(DEFAULT_INTERSTITIAL_CLOSE_DELAY_KEY, DEFAULT_INTERSTITIAL_CLOSE_DELAY);
}
std::int32_t InterstitialController::GetProviderTimeout() const {
  return GetConfig<std::int32_t>(PROVIDER_TIMEOUT_KEY, DEFAULT_PROVIDER_TIMEOUT);
}
std::int32_t InterstitialController::GetLoadRetryDurationSeconds() const {
  return GetConfig<std::int32_t>(LOAD_RETRY_DURATION_SECONDS_KEY, DEFAULT_LOAD_RETRY_DURATION_SECONDS);
}
float InterstitialController::GetLoadRetryBackoffExponent() const {
  return GetConfig<float>(LOAD_RETRY_BACKOFF_EXPONENT_KEY, DEFAULT_LOAD_RETRY_BACKOFF_EXPONENT);
}
bool InterstitialController::GetShouldRetryLoad() const {
  return GetConfig<bool>(INTERSTITIAL_LOAD_RETRY_KEY, DEFAULT_INTERSTITIAL_LOAD_RETRY);
}
std::int32_t InterstitialController::GetLoadTimeoutSeconds() const {
  return GetConfig<std::int32_t>(LOAD_TIMEOUT_SECONDS_KEY, DEFAULT_LOAD_TIMEOUT_SECONDS);
}
std::int32_t InterstitialController::GetDefaultInterstitialTimeoutSeconds() const {
  return GetConfig<std::int32_t>(DEFAULT_INTERSTITIAL_TIMEOUT_KEY, DEFAULT_INTERSTITIAL_TIMEOUT);
}
bool InterstitialController::IsEagerReloadExpiredAdEnabled() const {
  return GetConfig<bool>(EAGER_RELOAD_EXPIRED_ADS_ENABLED_KEY, DEFAULT_EAGER_RELOAD_EXPIRED_ADS_ENABLED);
}
// A positive time on the chosen line item wins: 600 there gives 600, while 0 or a negative value
// falls through to the configuration and then to 3600.
std::int32_t InterstitialController::GetPrecacheTTL() const {
  if (const LineItem* lineItem = CurrentLineItem(); lineItem != nullptr && lineItem->PrecacheTTL > 0) {
    return lineItem->PrecacheTTL;
  }
  return GetConfig<std::int32_t>(PRECACHE_TTL_KEY, DEFAULT_PRECACHE_TTL);
}
std::int32_t InterstitialController::GetDefaultInterstitialAdFrequency() const {
  return GetConfig<std::int32_t>(INTERSTITIAL_AD_FREQUENCY_KEY, DEFAULT_INTERSTITIAL_AD_FREQUENCY);
}

// Reads SurfaceName at the moment of the call, so an event that should carry it has to be raised
// before a reset clears the name.
void InterstitialController::Raise(Event& event) const { event.RaiseWith(this, SurfaceName, std::nullopt); }

void InterstitialController::NotifyLoadedAdEvent() { Raise(AdLoaded); }
// Raised with the sender alone, as is AdSkipped below; the other events go through Raise and carry
// the surface name.
void InterstitialController::NotifyFailedToLoadAdEvent() { AdFailedToLoad.Raise(this); }
void InterstitialController::NotifyDisplayedAdEvent() { Raise(AdDisplayed); }
void InterstitialController::NotifyFailedToDisplayAdEvent() { Raise(AdFailedToDisplay); }
void InterstitialController::NotifyDismissedAdEvent() { Raise(AdDismissed); }
void InterstitialController::NotifySkippedAdEvent() { AdSkipped.Raise(this); }
void InterstitialController::NotifyClickedAdEvent() { Raise(AdClicked); }

}  // namespace Qalvi::QADE

/*
 * Completes the banner cycle of the base class: it answers the cycle's questions about limits and
 * timings from the configuration, with a default for each, and turns its notifications into
 * events. Showing, hiding and disposal pass straight to the base, which holds all the state.
 */
#include "Sdk/Ads/StavoQade/BannerController.h"

#include <utility>

namespace Qalvi::QADE {

BannerController::BannerController(std::shared_ptr<BannerAdControllerParameters> parameters,
                                   StartDelayedRun startDelayedRun)
    : BannerControllerBase(std::move(parameters), std::move(startDelayedRun)) {
  // The load has to start here and not in the base constructor, because LoadAd calls virtual
  // methods such as GetMaxBannerLineItems, which resolve to this class only once the base is
  // built.
  LoadAd();
}

std::optional<std::string> BannerController::SlotName() const { return Parameters()->SlotName; }

void BannerController::Show() { StartShowing(); }

void BannerController::Hide() { StopShowing(); }

void BannerController::Dispose() { BannerControllerBase::Dispose(); }

std::int32_t BannerController::GetMaxBannerLineItems() const {
  return GetConfig<std::int32_t>(ConfigKeys::MaxBannerLineItems, DEFAULT_MAX_BANNER_LINE_ITEMS);
}

std::int32_t BannerController::GetLoadTimeoutSeconds() const {
  return GetConfig<std::int32_t>(ConfigKeys::LoadTimeoutSeconds, DEFAULT_LOAD_TIMEOUT_SECONDS);
}

bool BannerController::GetShouldRetryLoad() const {
  return GetConfig<bool>(ConfigKeys::BannerLoadRetry, DEFAULT_BANNER_LOAD_RETRY);
}

std::int32_t BannerController::GetProviderTimeout() const {
  return GetConfig<std::int32_t>(ConfigKeys::ProviderTimeout, DEFAULT_PROVIDER_TIMEOUT);
}

std::int32_t BannerController::GetLoadRetryDurationSeconds() const {
  return GetConfig<std::int32_t>(ConfigKeys::LoadRetryDurationSeconds, DEFAULT_LOAD_RETRY_DURATION_SECONDS);
}

float BannerController::GetLoadRetryBackoffExponent() const {
  return GetConfig<float>(ConfigKeys::LoadRetryBackoffExponent, DEFAULT_LOAD_RETRY_BACKOFF_EXPONENT);
}

std::int32_t BannerController::GetDefaultRotationInterval() const {
  return GetConfig<std::int32_t>(ConfigKeys::DefaultBannerRotationInterval, DEFAULT_BANNER_ROTATION_INTERVAL);
}

// StartShowing is what sets SurfaceName, so the events of a load that ends before the first Show
// carry no surface name.
void BannerController::Raise(Event& event) { event.RaiseWith(this, SurfaceName, std::nullopt); }

void BannerController::NotifyLoadedAdEvent() { Raise(AdLoaded); }

void BannerController::NotifyFailedToLoadAdEvent() { Raise(AdFailedToLoad); }

void BannerController::NotifyDisplayedAdEvent() { Raise(AdDisplayed); }

void BannerController::NotifyClickedAdEvent() { Raise(AdClicked); }

}  // namespace Qalvi::QADE

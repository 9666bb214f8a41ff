#include "Sdk/Ads/StavoQade/PrestitialController.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "Base/DateTime.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

namespace {

// Slot name to the moment before which no prestitial of that slot loads; shared by every prestitial
// of the process, never pruned (one entry per slot name).
std::map<std::string, sys::DateTime>& NextAllowedLoad() {
  static std::map<std::string, sys::DateTime> nextAllowedLoad;
  return nextAllowedLoad;
}

// Now plus the interval; an interval past the calendar's end (a server's value may be any 64-bit
// number) blocks until that end instead of overflowing.
sys::DateTime BlockedUntil(std::int64_t intervalSeconds) {
  const sys::DateTime now = sys::DateTime::Now();
  const std::int64_t secondsLeft =
      (std::numeric_limits<std::int64_t>::max() - now.Ticks()) / sys::TimeSpan::TicksPerSecond - 1;
  return now + sys::TimeSpan::FromSeconds(static_cast<double>(std::min(intervalSeconds, secondsLeft)));
}

}  // namespace

PrestitialController::PrestitialController(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                           StartDelayedRun startDelayedRun)
    : InterstitialController(std::move(parameters), std::move(startDelayedRun)) {
  creativeAdapterType = CreativeAdapterType::CreativePrestitialAdapter;
  RecomputePretendToShowAd();
}

std::optional<std::string> PrestitialController::BlockKey() const {
  if (const LineItem* lineItem = CurrentLineItem(); lineItem != nullptr && lineItem->AdSlotName) {
    return lineItem->AdSlotName;
  }
  return Parameters() ? Parameters()->SlotName : std::nullopt;
}

void PrestitialController::Precache() {
  const auto& blocks = NextAllowedLoad();
  const auto block = blocks.find(BlockKey().value_or(std::string()));
  if (block == blocks.end() || sys::DateTime::Now() > block->second) {
    InterstitialController::Precache();
    return;
  }
  AdLogger::Info(std::string(LOG_TAG) + " Prestitial load skipped.");
  NotifySkippedAdEvent();
}

void PrestitialController::Show() {
  if (LoadState != LoadStates::Idle) {
    InterstitialControllerBase::Show(SurfaceName, true);
    return;
  }
  AdLogger::Info(std::string(LOG_TAG) +
                 " An attempt to show a prestitial ad was made, but no ad was loading or loaded");
  NotifySkippedAdEvent();
}

AdValidation PrestitialController::ValidateAdModel(const LineItem* ad) const {
  if (ad != nullptr && ad->Type == LineItem::AdSlotType::Interstitial) {
    // The slot's line items are this controller's own model, held without const: the retype sticks,
    // so that the reports and impression details of the ad name the prestitial.
    const_cast<LineItem*>(ad)->Type = LineItem::AdSlotType::Prestitial;
  }
  return InterstitialController::ValidateAdModel(ad);
}

bool PrestitialController::GetShouldRetryLoad() const {
  return GetConfig<bool>(PRESTITIAL_LOAD_RETRY_KEY, DEFAULT_PRESTITIAL_LOAD_RETRY);
}

std::int64_t PrestitialController::GetDefaultPrestitialLoadInterval() const {
  return GetConfig<std::int64_t>(PRESTITIAL_LOAD_INTERVAL_KEY, DEFAULT_PRESTITIAL_LOAD_INTERVAL);
}

void PrestitialController::NotifyDisplayedAdEvent() {
  AdDisplayed.Raise(this);
  const std::optional<std::string> key = BlockKey();
  if (!key) return;
  const LineItem* lineItem = CurrentLineItem();
  const std::int64_t intervalSeconds = lineItem != nullptr && lineItem->PrestitialLoadInterval > 0
                                           ? lineItem->PrestitialLoadInterval
                                           : GetDefaultPrestitialLoadInterval();
  NextAllowedLoad()[*key] = BlockedUntil(intervalSeconds);
}

}  // namespace Qalvi::QADE

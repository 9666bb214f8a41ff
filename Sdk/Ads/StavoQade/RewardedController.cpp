/*
 * Turns the interstitial machine into a rewarded one by changing its adapter type, its load-retry
 * setting and what its events carry. The four Did… reports on the game's offer share one gate,
 * FunnelReports, and do nothing when it returns null. DidNotOfferAd bypasses that gate, because it
 * must also report when there is no slot or line item.
 */
#include "Sdk/Ads/StavoQade/RewardedController.h"

#include <utility>

#include "Sdk/Ads/StavoQade/ReportService.h"

namespace Qalvi::QADE {

RewardedController::RewardedController(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                       StartDelayedRun startDelayedRun)
    : InterstitialController(std::move(parameters), std::move(startDelayedRun)) {
  // Set once the base constructor has finished and before the recompute, so that the recompute
  // sees the rewarded type.
  creativeAdapterType = CreativeAdapterType::CreativeRewardedAdapter;
  RecomputePretendToShowAd();
}

bool RewardedController::GetShouldRetryLoad() const {
  return GetConfig<bool>(REWARDED_LOAD_RETRY_KEY, DEFAULT_REWARDED_LOAD_RETRY);
}

// The reward flag is read at the moment of raising, so listeners get its value as of that event,
// not a final result.
void RewardedController::RaiseWithResult(RewardedAd::Event& event) const {
  event.RaiseWith(this, SurfaceName.value_or(std::string()), rewardCreditGranted,
                  GetImpressionId(AdSlot.get(), RequestId));
}

// A non-null result also means CurrentLineItem() is non-null, which lets callers pass it on
// unchecked. Null also covers missing parameters or an unset service.
ReportService* RewardedController::FunnelReports() const {
  if (!AdSlot || CurrentLineItem() == nullptr || !Parameters()) return nullptr;
  return Parameters()->ReportService.get();
}

void RewardedController::DidPrompt(const AdText& surfaceName) {
  if (ReportService* reports = FunnelReports()) reports->ReportPrompted(CurrentLineItem(), surfaceName);
}
void RewardedController::DidPromptAccept(const AdText& surfaceName) {
  if (ReportService* reports = FunnelReports()) reports->ReportPromptAccept(CurrentLineItem(), surfaceName);
}
void RewardedController::DidSurface(const AdText& surfaceName) {
  if (ReportService* reports = FunnelReports()) reports->ReportSurfaced(CurrentLineItem(), surfaceName);
}
void RewardedController::DidSurfaceClick(const AdText& surfaceName) {
  if (ReportService* reports = FunnelReports()) reports->ReportSurfaceClick(CurrentLineItem(), surfaceName);
}

void RewardedController::DidNotOfferAd() {
  if (DisplayState == DisplayStates::Displayed) return;
  const std::string impressionId = GetImpressionId(AdSlot.get(), RequestId);
  ReportService* reports = Parameters() ? Parameters()->ReportService.get() : nullptr;
  if (reports == nullptr) return;
  // The order of these tests matters: later branches dereference AdSlot, and the last two are
  // reached only with a current line item.
  if (!AdSlot) {
    reports->ReportUnavailable(std::nullopt, std::nullopt, nullptr, FailedAdCauses::No_Ad);
  } else if (CurrentLineItem() == nullptr) {
    reports->ReportUnavailable(AdSlot->AdSlotName, std::nullopt, nullptr, FailedAdCauses::No_Ad);
  } else if (AdSlot->ServerUnfulfilledBitmask && !AdSlot->ServerUnfulfilledBitmask->empty()) {
    // With a line item present, a non-empty server bitmask selects this report, and the last
    // provider error goes with it; an absent or empty bitmask falls through to Load_Failed.
    reports->ReportUnfulfilled(AdSlot->AdSlotName, impressionId, GetUnfulfilledMask(AdSlot.get()), lastProviderError);
  } else {
    reports->ReportUnavailable(AdSlot->AdSlotName, impressionId, AdSlot.get(), FailedAdCauses::Load_Failed);
  }
}

}  // namespace Qalvi::QADE

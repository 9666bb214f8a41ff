#pragma once
// The engine-side rewarded ad of one slot, as the facade hands it to the game (RewardedAd): the
// interstitial machine without a frequency cap, its own retry setting "rewardedLoadRetry" (the other
// settings are the interstitial's), events that carry whether the creative credited its reward and
// the ad's impression id, and the reports of the game's own offer of the ad (prompted, accepted,
// surfaced, clicked, not offered). Events are raised on the main thread with the ad as sender. The
// ad factory owns it; main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/RewardedAd.h"
#include "Sdk/Ads/StavoQade/InterstitialController.h"

namespace Qalvi::QADE {

class RewardedController : public InterstitialController, public RewardedAd {
 public:
  static constexpr std::string_view REWARDED_LOAD_RETRY_KEY = "rewardedLoadRetry";
  static constexpr bool DEFAULT_REWARDED_LOAD_RETRY = false;

  explicit RewardedController(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                              StartDelayedRun startDelayedRun = EngineDelayedRuns());

  // --- RewardedAd
  bool Available() const override { return InterstitialController::Available(); }
  std::optional<struct BrandedHudIcon> BrandedHudIcon() const override { return InterstitialController::BrandedHudIcon(); }
  AdText OfferImageUrl() const override { return InterstitialController::OfferImageUrl(); }
  std::optional<std::string> SlotName() const override { return InterstitialController::SlotName(); }
  void Precache() override { InterstitialController::Precache(); }
  void Show(const AdText& surfaceName) override { InterstitialController::Show(surfaceName); }
  using InterstitialController::Show;
  void Dispose() override { InterstitialController::Dispose(); }
  // Each reported with the current line item, and only while the slot has one.
  void DidPrompt(const AdText& surfaceName = std::nullopt) override;
  void DidPromptAccept(const AdText& surfaceName = std::nullopt) override;
  void DidSurface(const AdText& surfaceName = std::nullopt) override;
  void DidSurfaceClick(const AdText& surfaceName = std::nullopt) override;
  // Reports why no ad could be offered; nothing while the ad is on screen.
  void DidNotOfferAd() override;

  using RewardedAd::AdClicked;
  using RewardedAd::AdDismissedWithResult;
  using RewardedAd::AdDisplayed;
  using RewardedAd::AdFailedMemoryThreshold;
  using RewardedAd::AdFailedToDisplay;
  using RewardedAd::AdFailedToLoad;
  using RewardedAd::AdLoaded;

  bool ShouldShowAd() override { return true; }

 protected:
  bool GetShouldRetryLoad() const override;

  void NotifyLoadedAdEvent() override { RaiseWithResult(AdLoaded); }
  void NotifyFailedToLoadAdEvent() override { AdFailedToLoad.Raise(this); }
  void NotifyDisplayedAdEvent() override { RaiseWithResult(AdDisplayed); }
  void NotifyFailedToDisplayAdEvent() override { RaiseWithResult(AdFailedToDisplay); }
  void NotifyDismissedAdEvent() override { RaiseWithResult(AdDismissedWithResult); }
  void NotifyClickedAdEvent() override { RaiseWithResult(AdClicked); }

 private:
  // With the surface name (empty when none), the reward-credit flag and the impression id.
  void RaiseWithResult(RewardedAd::Event& event) const;
  // The report service when the slot has a current line item.
  ReportService* FunnelReports() const;
};

}  // namespace Qalvi::QADE

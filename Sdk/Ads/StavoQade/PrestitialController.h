#pragma once
// The engine-side prestitial of one slot, as the facade hands it to the game (PrestitialAd): the
// interstitial machine that shows only what was precached, with no frequency cap, and that after each
// display keeps every prestitial of the same slot name from loading for an interval (the line item's,
// else "prestitialLoadInterval" seconds). The block is process-wide and lives in memory only. Its
// own retry setting "prestitialLoadRetry" replaces the interstitial's; the other settings are the
// interstitial's. Events are raised on the main thread with the prestitial as sender. The ad factory
// owns it; main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/PrestitialAd.h"
#include "Sdk/Ads/StavoQade/InterstitialController.h"

namespace Qalvi::QADE {

class PrestitialController : public InterstitialController, public PrestitialAd {
 public:
  static constexpr std::string_view LOG_TAG = "PrestitialController";
  static constexpr std::string_view PRESTITIAL_LOAD_RETRY_KEY = "prestitialLoadRetry";
  static constexpr std::string_view PRESTITIAL_LOAD_INTERVAL_KEY = "prestitialLoadInterval";
  static constexpr bool DEFAULT_PRESTITIAL_LOAD_RETRY = false;
  static constexpr std::int64_t DEFAULT_PRESTITIAL_LOAD_INTERVAL = 0;

  explicit PrestitialController(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                StartDelayedRun startDelayedRun = EngineDelayedRuns());

  // --- PrestitialAd
  bool Available() const override { return InterstitialController::Available(); }
  std::optional<std::string> SlotName() const override { return InterstitialController::SlotName(); }
  // Loads unless a display of the same slot name blocks it; then only AdSkipped.
  void Precache() override;
  // Shows the precached ad with the current surface name; with nothing loading or loaded, only
  // AdSkipped.
  void Show() override;
  using InterstitialController::Show;
  void Dispose() override { InterstitialController::Dispose(); }

  using PrestitialAd::AdClicked;
  using PrestitialAd::AdDismissed;
  using PrestitialAd::AdDisplayed;
  using PrestitialAd::AdFailedMemoryThreshold;
  using PrestitialAd::AdFailedToDisplay;
  using PrestitialAd::AdFailedToLoad;
  using PrestitialAd::AdLoaded;
  using PrestitialAd::AdSkipped;

  const std::optional<std::string>& GetSurfaceName() const { return SurfaceName; }
  bool ShouldShowAd() override { return true; }
  // An interstitial line item is retyped as a prestitial one before the check.
  AdValidation ValidateAdModel(const LineItem* ad) const override;

 protected:
  bool GetShouldRetryLoad() const override;
  std::int64_t GetDefaultPrestitialLoadInterval() const;

  void NotifyLoadedAdEvent() override { AdLoaded.Raise(this); }
  void NotifyFailedToLoadAdEvent() override { AdFailedToLoad.Raise(this); }
  // Also blocks the slot's loads for the interval.
  void NotifyDisplayedAdEvent() override;
  void NotifyFailedToDisplayAdEvent() override { AdFailedToDisplay.Raise(this); }
  void NotifyDismissedAdEvent() override { AdDismissed.Raise(this); }
  void NotifySkippedAdEvent() override { AdSkipped.Raise(this); }
  void NotifyClickedAdEvent() override { AdClicked.Raise(this); }

 private:
  // The name the block is kept under: the current line item's slot name, else the parameters'.
  std::optional<std::string> BlockKey() const;
};

}  // namespace Qalvi::QADE

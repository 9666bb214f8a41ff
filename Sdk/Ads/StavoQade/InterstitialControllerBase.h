#pragma once
// The machine of one engine-side full-screen ad slot, from the selectAds request to a loaded ad: it
// asks the engine server for the slot's waterfall, walks the line items until a creative adapter loads
// one (each creative under its own load time-out, the whole load under an overall time-out when the
// waterfall may be walked again after a back-off), keeps the loaded ad for its precache lifetime and
// reloads it once expired (on demand, or by timer with eager reload), and reports every step to the
// report service of its parameters (none: nothing is reported). The kinds (InterstitialController and
// those derived from it) supply the settings and raise the public events through the hooks below.
//
// The display half (Show, presenting the ad directly or in a platform container, the display
// time-out, the close delay, the closes by the player and the creative, the confirmation before a
// rewarded ad closes early, the background and resume reports, the reward credit, show failures and
// the completion that ends a shown ad) is defined in InterstitialControllerBaseDisplay.cpp.
//
// No failure throws to the caller: each becomes a state change, a report, an event and a log line.
// Callbacks of an adapter that is no longer the current one are ignored, and so is the answer or the
// failure of a selectAds request that is no longer the current one (a reset renews the id). With the
// client's continue-loading option, a load that timed out is reported failed and goes on walking.
//
// The controller owns its adapter, container, dialogs and one-shot timers (dropping one cancels it);
// it is made and held by a shared pointer, and a selectAds answer that arrives after it is gone is
// dropped. Main thread only: public calls come from the facade, adapter and container callbacks
// arrive as engine messages (frame phase 4), timers run in later frames.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Random.h"
#include "Sdk/Ads/Engine/IAdContainer.h"
#include "Sdk/Ads/Engine/IInterstitialAdContainerDelegate.h"
#include "Sdk/Ads/Engine/SelectAdsResponse.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"
#include "Sdk/Ads/StavoQade/CreativeAdapterType.h"
#include "Sdk/Ads/StavoQade/DelayedRun.h"
#include "Sdk/Ads/StavoQade/IIncentivizedCreditQueue.h"

namespace Qalvi::QADE {

class IConfirmationDialog;
class IProgressDialog;
class ReportService;

class InterstitialControllerBase : public AdSlotControllerBase, public IInterstitialAdContainerDelegate {
 public:
  using Text = std::optional<std::string>;

  static constexpr std::string_view LOG_TAG = "InterstitialControllerBase";
  static constexpr int SELECT_ADS_RETRY_LIMIT = 5;

  // Timers start through `startDelayedRun`.
  explicit InterstitialControllerBase(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                      StartDelayedRun startDelayedRun = EngineDelayedRuns());
  ~InterstitialControllerBase() override;

  // The seconds to wait before waterfall pass `retryCount` + 1: `exponent` to the power `retryCount`,
  // times `baseSeconds`, rounded to the nearest whole number (ties to the even one); a value a 32-bit
  // number cannot hold is written as a warning and waits 1 s.
  static std::int32_t GetRetryWaitDurationSeconds(double exponent, std::int32_t retryCount, std::int32_t baseSeconds);
  // The close confirmation's text under `key` among the line item's localizations, else `fallback`.
  static std::string GetConfirmationText(const LineItem* lineItem, std::string_view key, std::string_view fallback);

  // --- the loading half
  // A loaded ad kept longer than its precache lifetime (never with eager reload).
  bool IsPrecacheExpired() const;
  // The frequency cap: whether the next show really shows an ad.
  virtual bool ShouldShowAd();
  // Starts a load when nothing is loaded, after dropping a failed or expired one.
  virtual void Precache();
  // Only from LoadState Idle.
  virtual void LoadAd();
  // Drops what is loaded and resets.
  void DiscardPrecache();
  void Reset(bool forceReset);
  void SetInternalStatesToInitial();
  // Ends the controller; while an ad is on screen, only once that ad's reset comes.
  virtual void Dispose();

  // --- the display half
  virtual void Show(const Text& surfaceName, bool precachedOnly);

  void CancelCreativeLoadTimeout();
  void CancelLoadTimeout();
  void CancelDisplayTimeout();
  void CancelRetryLoadDelay();
  void CancelExpiryTimeout();
  void CancelPendingReportBackgrounded();
  // Also drops the timer, so that a pause finds none.
  void CancelCloseDelay();

  // --- the adapters' delegate
  void OnLoadedAd(ICreativeAdapter& creativeAdapter) override;
  void OnFailedToLoadAd(ICreativeAdapter& creativeAdapter, const std::string& message) override;
  void OnDisplayedAd(ICreativeAdapter& creativeAdapter) override;
  void OnFailedToDisplayAd(ICreativeAdapter& creativeAdapter) override;
  void OnClickedAd(ICreativeAdapter& creativeAdapter) override;
  void OnAdResized() override;
  void OnReceivedIlrd() override;
  bool IsCloseAllowed() override;
  void SetCloseAllowed() override;
  void RestartCloseDelay() override;
  void PauseCloseDelayTimer() override;
  void ResumeCloseDelayTimer() override;
  void OnAdCollapsed() override;
  void OnIncentivizedAdCredit() override;
  void OnClosedAd(ICreativeAdapter& creativeAdapter) override;
  void OnCreativeAdapterRequestClose(ICreativeAdapter& creativeAdapter) override;

  // --- IInterstitialAdContainerDelegate
  void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& adContainer) override;
  void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& adContainer) override;
  void OnAdContainerVisible(const std::shared_ptr<IAdContainer>& adContainer) override;
  void OnAdContainerHidden(const std::shared_ptr<IAdContainer>& adContainer) override;
  void OnUserRequestedClose(const std::shared_ptr<IAdContainer>& adContainer) override;

 protected:
  // Also clears the full-screen per-ad state.
  void SetInternalAdParametersToInitial() override;

  // --- the kind's settings
  virtual std::int32_t GetMaxInterstitialLineItems() const = 0;
  virtual std::int32_t GetDefaultInterstitialCloseDelaySeconds() const = 0;
  virtual std::int32_t GetProviderTimeout() const = 0;
  virtual std::int32_t GetLoadRetryDurationSeconds() const = 0;
  virtual float GetLoadRetryBackoffExponent() const = 0;
  virtual bool GetShouldRetryLoad() const = 0;
  virtual std::int32_t GetLoadTimeoutSeconds() const = 0;
  virtual std::int32_t GetDefaultInterstitialTimeoutSeconds() const = 0;
  virtual bool IsEagerReloadExpiredAdEnabled() const = 0;
  // The current line item's lifetime when it gives one above 0, else the configured one.
  virtual std::int32_t GetPrecacheTTL() const = 0;
  virtual std::int32_t GetDefaultInterstitialAdFrequency() const = 0;
  // --- the kind's events
  virtual void NotifyLoadedAdEvent() = 0;
  virtual void NotifyFailedToLoadAdEvent() = 0;
  virtual void NotifyDisplayedAdEvent() = 0;
  virtual void NotifyFailedToDisplayAdEvent() = 0;
  virtual void NotifyDismissedAdEvent() = 0;
  virtual void NotifySkippedAdEvent() = 0;
  virtual void NotifyClickedAdEvent() = 0;

  // The current line item of the current slot, if any.
  LineItem* CurrentLineItem() const;
  // The frequency cap's verdict for the next show. ShouldShowAd is virtual, so a constructor cannot
  // ask it: each kind calls this at the end of its own construction.
  void RecomputePretendToShowAd();

  std::shared_ptr<IIncentivizedCreditQueue> incentivizedCreditQueue;
  bool rewardCreditGranted = false;
  bool adCompleted = false;
  std::int32_t retryCount = 0;
  std::shared_ptr<IAdContainer> adContainer;
  std::unique_ptr<DelayedRun> loadRetryTask;
  std::unique_ptr<DelayedRun> loadTimeoutTask;
  std::unique_ptr<DelayedRun> displayTimeoutTask;
  std::unique_ptr<DelayedRun> expiryTimeoutTask;
  std::unique_ptr<DelayedRun> creativeLoadTimeoutTask;
  std::unique_ptr<DelayedRun> reportBackgroundedAdTask;
  std::unique_ptr<DelayedRun> closeDelayTask;
  std::shared_ptr<IProgressDialog> progressDialog;
  std::shared_ptr<IConfirmationDialog> confirmationDialog;
  bool didReportImpression = false;
  sys::Random random;
  bool pretendToShowAd = false;
  bool isPrecache = false;
  RestartStates restartState = RestartStates::Never;
  sys::DateTime closeDelayStartTime;
  bool closeAllowed = false;
  std::int32_t closeDelaySec = 0;
  std::int32_t remainingCloseDelay = 0;
  sys::DateTime loadCreativeStartTime;
  sys::DateTime displayStartTime;
  sys::DateTime attemptStartTime;
  sys::DateTime openContainerTime;
  sys::DateTime lastContainerVisibleTime;
  sys::DateTime lastContainerHiddenTime;
  bool destroyDeferred = false;

 private:
  ReportService* Reports() const;
  void OnSelectAdsSuccess(const SelectAdsResponse& response);
  void OnSelectAdsFailure(const Text& sentRequestId, const Text& errorMessage);
  // Whether an answer to the request sent with `requestId` still belongs to the running load.
  bool IsCurrentRequest(const Text& requestId) const;
  // The slot allows walking its waterfall again, and so does the kind.
  bool ShouldRetryLoad() const;
  void FindNextCreative();
  void LoadAdCreative();
  void StartCreativeLoadTimeout();
  void OnCreativeLoadTimeout();
  void StartLoadTimeout();
  void OnLoadTimeout();
  void WaitAndRetryLoad();
  void OnRetryLoad();
  void StartExpiryTimeout();
  void OnExpiryTimeout();
  void HandleAdLoadFailure(FailedLoadAdCauses cause, const Text& message);
  // With the client option on, a load that timed out goes on instead of ending.
  bool ContinuesLoadingAfter(FailedLoadAdCauses cause) const;
  void ReportFailedLoadLineItem(const LineItem* lineItem, FailedLoadLineItemCauses cause, const Text& message);
  void DestroyCreativeAdapter();
  // Dismisses the progress dialog and cancels the display, creative load, close delay, background
  // report and expiry timers.
  void StopPendingDialogsAndTimers();
  void DismissConfirmationDialog();

  // --- the display half
  // Presents the loaded ad to a player who waits for it.
  void PresentContainer();
  // Fails the show under way.
  void HandleAdFailure(FailedAdCauses cause, const Text& message, bool continueLoading);
  // Ends the ad on display (or waited for); with continue-loading, a show still waiting leaves the
  // load running.
  void AdCompleted(bool continueLoading);
  void StartDisplayTimeout();
  void OnDisplayTimeout();
  void AdDidAppear();
  void StartCloseDelay();
  void ReportImpression();
  void SetAdImpressionDetails();
  void SendIlrdToClient();
  void ReportImpressionIlrd();
  void HandleIncentivizedCloseBeforeCredit();
  void ReportBackgroundAd();
  void ReportResumedAd();

  // Containers asked for and not yet reported created: the registry holds them weakly, so they are
  // kept here until their creation message (a reset meanwhile closes them on arrival).
  std::vector<std::shared_ptr<IAdContainer>> containersAwaitingCreation;
};

}  // namespace Qalvi::QADE

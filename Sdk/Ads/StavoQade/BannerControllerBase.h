#pragma once
// The engine-side banner cycle of one slot. A load asks the engine server for the slot's waterfall and
// walks it until a creative adapter loads; that answer and adapter wait beside the pair on display
// until the banner is shown or rotates, when they are swapped in, the rotation timer restarts from the
// line item's interval and the next answer is precached a back-off delay later. Every step is
// reported; no failure reaches the caller. A load started from `Failed` by a reload or a rotation
// starts afresh, an answer for an earlier request is dropped, and a renewed show keeps the slot on
// display when nothing new is waiting.
//
// Main thread: the adapters call back there, the selectAds answers arrive there and the timers fire
// there. The controller owns its adapters and its timers, which die with it; a selectAds answer that
// arrives after the controller is gone finds nobody. The subclass supplies the settings and raises the
// events.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Base/DateTime.h"
#include "Sdk/Ads/Engine/AdSize.h"
#include "Sdk/Ads/Engine/BannerPosition.h"
#include "Sdk/Ads/Engine/SelectAdsResponse.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"

namespace Qalvi::QADE {

class BannerControllerBase : public AdSlotControllerBase {
 public:
  static constexpr std::string_view LOG_TAG = "BannerControllerBase";
  static constexpr int SELECT_ADS_RETRY_LIMIT = 5;

  // Loads nothing yet; the subclass starts the first load once it is complete.
  BannerControllerBase(std::shared_ptr<BannerAdControllerParameters> parameters, StartDelayedRun startDelayedRun);
  ~BannerControllerBase() override;

  // Starts a load, only from `Idle`.
  void LoadAd();
  // Presents the waiting answer, or keeps the one on display, and starts rotating.
  void StartShowing();
  // Stops rotating and drops the waiting answer; the ad on display stays for the next show.
  void StopShowing();
  // Reports a waiting loaded answer as discarded and lets go of everything; later calls do nothing.
  virtual void Dispose();

  UserInfoMap CreateUserInfoMap(const std::shared_ptr<LineItem>& ad) override;

  // --- what the adapters tell the controller
  void OnLoadedAd(ICreativeAdapter& adapter) override;
  void OnFailedToLoadAd(ICreativeAdapter& adapter, const std::string& message) override;
  void OnDisplayedAd(ICreativeAdapter& adapter) override;
  void OnFailedToDisplayAd(ICreativeAdapter& adapter) override;
  void OnClickedAd(ICreativeAdapter& adapter) override;
  void OnAdResized() override;
  void OnReceivedIlrd() override;
  // A banner is never closed by the player.
  bool IsCloseAllowed() override;
  void SetCloseAllowed() override;
  void RestartCloseDelay() override;
  void PauseCloseDelayTimer() override;
  void ResumeCloseDelayTimer() override;
  void OnAdCollapsed() override;
  void OnIncentivizedAdCredit() override;
  void OnClosedAd(ICreativeAdapter& adapter) override;
  void OnCreativeAdapterRequestClose(ICreativeAdapter& adapter) override;

  const std::optional<std::int32_t>& X() const { return x; }
  const std::optional<std::int32_t>& Y() const { return y; }
  std::int32_t Width() const { return width; }
  std::int32_t Height() const { return height; }
  const std::optional<QADE::BannerPosition>& BannerPosition() const { return bannerPosition; }

 protected:
  // --- the settings, read through GetConfig
  virtual std::int32_t GetMaxBannerLineItems() const = 0;
  virtual std::int32_t GetLoadTimeoutSeconds() const = 0;
  virtual bool GetShouldRetryLoad() const = 0;
  virtual std::int32_t GetProviderTimeout() const = 0;
  virtual std::int32_t GetLoadRetryDurationSeconds() const = 0;
  virtual float GetLoadRetryBackoffExponent() const = 0;
  virtual std::int32_t GetDefaultRotationInterval() const = 0;
  // --- the events
  virtual void NotifyLoadedAdEvent() = 0;
  virtual void NotifyFailedToLoadAdEvent() = 0;
  virtual void NotifyDisplayedAdEvent() = 0;
  virtual void NotifyClickedAdEvent() = 0;

  const std::shared_ptr<QADE::AdSlot>& NextAdSlot() const { return nextAdSlot; }

 private:
  ReportService* Reports() const;
  std::optional<std::string> SlotName() const;
  // The name of the slot on display; empty before the first display.
  std::string DisplayedSlotName() const;
  LineItem* DisplayedLineItem() const;
  LineItem* PendingLineItem() const;

  void OnSelectAdsSuccess(const SelectAdsResponse& response);
  void OnSelectAdsFailure(const std::optional<std::string>& error);
  void FindNextCreative();
  void LoadAdCreative();
  void StartCreativeLoadTimeout();
  void OnCreativeLoadTimeout();
  void OnPendingAdLoaded();
  void OnPendingAdFailed(const std::string& message);
  void ReportFailedLineItem(const LineItem* lineItem, FailedLoadLineItemCauses cause, const std::string& message);
  void HandleAdLoadFailure(FailedLoadAdCauses cause, const std::string& message);
  void LoadAdWithDelay();
  // A reload or rotation load: after a failure the next load starts afresh.
  void LoadAgain();
  void PresentAd();
  void StartRotation();
  bool StopRotation();
  void Rotate();
  // A failed rotation; the rotation goes on unless the banner is being hidden.
  enum class AfterFailure { KeepRotating, BeingHidden };
  void HandleAdFailure(FailedAdCauses cause, const std::string& message, AfterFailure after);
  void OnDisplayedAdRefreshed(LineItem& lineItem);
  void ReportImpression();
  void SendIlrdToClient();
  void ReportImpressionIlrd();
  std::int64_t BannerSize() const;

  std::shared_ptr<QADE::AdSlot> nextAdSlot;
  std::shared_ptr<ICreativeAdapter> nextCreativeAdapter;
  bool isPrecache = false;
  bool isRotating = false;
  bool disposed = false;
  std::int32_t attemptCount = 0;
  std::int32_t loadCountWhileRotating = 0;
  std::int32_t rotationInterval = 0;
  std::int32_t visibleCount = 0;
  std::int64_t requestDuration = 0;
  std::int32_t renderCount = 0;
  std::int32_t renderCountSinceRotationEnabled = 0;
  std::unique_ptr<DelayedRun> creativeLoadTimeoutTask;
  // Stays held after it has fired, until StopRotation forgets it.
  std::unique_ptr<DelayedRun> rotationDelayRunnable;
  std::unique_ptr<DelayedRun> loadAdDelayRunnable;
  sys::DateTime loadCreativeStartTime;
  sys::DateTime attemptStartTime;
  sys::DateTime lastHiddenTime;
  sys::DateTime lastVisibleTime;
  sys::DateTime rotationStartTime;
  sys::DateTime creativeNewAndReusableLoadStartTime;
  std::optional<std::int32_t> x;
  std::optional<std::int32_t> y;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::optional<QADE::BannerPosition> bannerPosition;
  // Lets a selectAds answer tell whether the controller still lives.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Qalvi::QADE

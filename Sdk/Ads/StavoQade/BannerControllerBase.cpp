/*
 * Runs one banner as two state machines side by side: LoadState follows the fetching of the next
 * ad, DisplayState what is on screen. The next answer and its adapter wait in nextAdSlot and
 * nextCreativeAdapter until PresentAd moves them to AdSlot and CreativeAdapter. A load goes from
 * LoadAd through the answer to FindNextCreative, which tries line items until an adapter succeeds.
 * PresentAd then starts the rotation timer and schedules the next load, and Rotate closes the
 * circle. StopShowing drops what is pending but keeps the displayed ad; Dispose drops both.
 */
#include "Sdk/Ads/StavoQade/BannerControllerBase.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Base/Guid.h"
#include "Sdk/Ads/Engine/AdEntityMapper.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Engine/SelectAdsRequest.h"
#include "Sdk/Ads/StavoQade/AdImpressionDetailsBuilder.h"
#include "Sdk/Ads/StavoQade/AdSlotConfigurationMapper.h"
#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"
#include "Sdk/Ads/StavoQade/ReportDurations.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace Qalvi::QADE {
namespace {

using CreativeType = LineItem::AdCreativeType;

sys::DateTime Now() { return sys::DateTime::Now(); }

// A default DateTime stands for "has not happened yet".
bool IsSet(const sys::DateTime& time) { return time != sys::DateTime(); }

std::string TextOrEmpty(const std::optional<std::string>& text) { return text.value_or(std::string()); }

bool IsThirdParty(const LineItem* lineItem) {
  return lineItem != nullptr && lineItem->CreativeType == CreativeType::ThirdParty;
}

}  // namespace

// The parameters are copied into the base, not moved, because the body still reads them.
BannerControllerBase::BannerControllerBase(std::shared_ptr<BannerAdControllerParameters> parameters,
                                           StartDelayedRun startDelayedRun)
    : AdSlotControllerBase(parameters, std::move(startDelayedRun)) {
  if (!parameters) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'parameters')");
  AdLogger::Trace(LOG_TAG, "BannerControllerBase", detail::LogArgument(parameters->AdSize),
                  static_cast<std::int32_t>(parameters->BannerPosition), detail::LogArgument(parameters->X),
                  detail::LogArgument(parameters->Y), parameters->UseSafeAreaOnly);
  const AdSize size = parameters->AdSize.value_or(BannerUtils::GetDefaultAdSize());
  AdLogger::Info(sys::Format("{0}: requestedAdSize={1}", LOG_TAG, size.ToString()));

  width = size.Width;
  height = size.Height;
  x = parameters->X;
  y = parameters->Y;
  bannerPosition = parameters->BannerPosition;
  creativeAdapterType = CreativeAdapterType::CreativeBannerAdapter;

  LoadState = LoadStates::Idle;
  // PresentAd acts only in ReadyToRotate, so an ad that finishes loading before StartShowing stays
  // waiting in Ready.
  DisplayState = DisplayStates::Hidden;

  AdLogger::Info(sys::Format("{0}: Created Banner with x={1} y={2} width={3} height={4} bannerPosition={5}", LOG_TAG,
                             detail::LogArgument(x), detail::LogArgument(y), width, height,
                             static_cast<std::int32_t>(parameters->BannerPosition)));
  BannerUtils::GetScreenInfo(parameters->UseSafeAreaOnly);
}

BannerControllerBase::~BannerControllerBase() = default;

// Null when the parameters carry no service. Each use tests for that, so the cycle runs the same
// without reports.
ReportService* BannerControllerBase::Reports() const { return Parameters()->ReportService.get(); }

std::optional<std::string> BannerControllerBase::SlotName() const { return Parameters()->SlotName; }

std::string BannerControllerBase::DisplayedSlotName() const {
  return AdSlot ? TextOrEmpty(AdSlot->AdSlotName) : std::string();
}

LineItem* BannerControllerBase::DisplayedLineItem() const { return AdSlot ? AdSlot->Ad.get() : nullptr; }

LineItem* BannerControllerBase::PendingLineItem() const { return nextAdSlot ? nextAdSlot->Ad.get() : nullptr; }

std::int64_t BannerControllerBase::BannerSize() const { return BannerUtils::ConvertAdSizeToLong(width, height); }

AdSlotControllerBase::UserInfoMap BannerControllerBase::CreateUserInfoMap(const std::shared_ptr<LineItem>& ad) {
  UserInfoMap userInfo = AdSlotControllerBase::CreateUserInfoMap(ad);
  userInfo.emplace(CREATIVE_ADAPTER_FACTORY_X_COORDINATE_KEY, detail::LogArgument(x));
  userInfo.emplace(CREATIVE_ADAPTER_FACTORY_Y_COORDINATE_KEY, detail::LogArgument(y));
  userInfo.emplace(CREATIVE_ADAPTER_FACTORY_MAX_AD_WIDTH_KEY, sys::Object(width));
  userInfo.emplace(CREATIVE_ADAPTER_FACTORY_MAX_AD_HEIGHT_KEY, sys::Object(height));
  userInfo.emplace(CREATIVE_ADAPTER_FACTORY_BANNER_POSITION_KEY, detail::LogArgument(bannerPosition));
  return userInfo;
}

// --- B. Starting a load

void BannerControllerBase::LoadAd() {
  // One load at a time. Ready turns the call away too, so a waiting ad is not replaced, and so
  // does Failed: a failed load starts again through LoadAgain, which first puts the state back to
  // Idle.
  if (disposed || LoadState != LoadStates::Idle) return;
  loadStartTime = Now();
  LoadState = LoadStates::Loading;
  // A load counts as a precache unless the banner is already waiting to show its result.
  // ReportImpression later uses this to decide whether the ad spent time in the cache.
  isPrecache = DisplayState != DisplayStates::ReadyToRotate;
  // The id outlives a single load. StopShowing and Dispose clear it, so the loads of one showing
  // share an id and the first load after a hide gets a new one.
  if (!RequestId || RequestId->empty()) RequestId = sys::Guid::NewGuid().ToString();
  if (ReportService* reports = Reports()) {
    reports->ReportLoadAd(SlotName(), Parameters()->SlotType, RequestId, isPrecache, BannerSize());
  }
  // Counts the loads since StartRotation last ran and serves as the exponent of the retry delay in
  // LoadAdWithDelay.
  ++loadCountWhileRotating;

  // The request can outlive the banner, and its callbacks hold a bare `this`. They therefore first
  // ask whether `alive`, which the banner owns, still exists.
  const std::weak_ptr<bool> living = alive;
  std::make_shared<SelectAdsRequest>()->Execute(
      {TextOrEmpty(SlotName())}, GetMaxBannerLineItems(), RequestId, Parameters()->ReportService,
      [this, living](const SelectAdsResponse& response) {
        if (!living.expired()) OnSelectAdsSuccess(response);
      },
      [this, living](const std::optional<std::string>& error) {
        if (!living.expired()) OnSelectAdsFailure(error);
      },
      SELECT_ADS_RETRY_LIMIT);
}

// --- C. Handling the answer

void BannerControllerBase::OnSelectAdsSuccess(const SelectAdsResponse& response) {
  // An answer to a request that a hide or a disposal has since replaced belongs to no load: the load
  // under way, if any, waits for its own answer.
  if (!RequestId || RequestId->empty() || RequestId != response.RequestId) {
    AdLogger::Error(std::string("BannerControllerBase OnSelectAdsSuccess: Invalid requestId ") + TextOrEmpty(RequestId));
    return;
  }
  // Only what belongs to the previous answer is cleared. SetInternalAdParametersToInitial would
  // also wipe loadStartTime, from which the remaining reports of this load are measured.
  nextAdSlot.reset();
  lastProviderError.reset();
  creativesAttempted = 0;
  providerFailed = false;
  clientTargetingFailed = false;

  const std::shared_ptr<AdSlotTable> slots = AdEntityMapper::From<AdSlotTable>(response);
  if (slots && !slots->Empty()) {
    // The slot with this banner's name wins; when the answer has none, the first slot of the table
    // is taken. A null entry in the table ends in the test below.
    const std::shared_ptr<QADE::AdSlot>* named = SlotName() ? std::as_const(*slots).Find(*SlotName()) : nullptr;
    nextAdSlot = named != nullptr ? *named : slots->begin()->second;
  }
  if (!nextAdSlot) {
    AdLogger::Error("BannerControllerBase OnSelectAdsSuccess: adSlots size is 0");
    HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, "no adSlot was returned");
    return;
  }
  // The presence of a mask decides, not its characters: an answer that carries one is not searched
  // for line items.
  if (nextAdSlot->ServerUnfulfilledBitmask && !nextAdSlot->ServerUnfulfilledBitmask->empty()) {
    AdLogger::Error("BannerControllerBase OnSelectAdsSuccess: unfulfilled " + TextOrEmpty(nextAdSlot->AdSlotName));
    HandleAdLoadFailure(FailedLoadAdCauses::Unfulfilled, TextOrEmpty(nextAdSlot->ErrorMessage));
    return;
  }
  FindNextCreative();
}

void BannerControllerBase::OnSelectAdsFailure(const std::optional<std::string>& error) {
  AdLogger::Error("BannerControllerBase OnSelectAdsFailure: Failed to request selectAds " + TextOrEmpty(error));
  HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, TextOrEmpty(error));
}

// --- D. The waterfall

void BannerControllerBase::FindNextCreative() {
  // Runs once for a new answer and again after each creative that fails or times out. The
  // attempted mark on a line item makes the walk resume where it stopped: with items A, B and C
  // and A failed, the next call skips A and tries B. It ends either with one adapter loading or in
  // HandleAdLoadFailure.
  if (!nextAdSlot) {
    HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, "AdSlot was null");
    return;
  }
  if (nextAdSlot->Ads.empty()) {
    HandleAdLoadFailure(FailedLoadAdCauses::Invalid_Select_Ads_Result, TextOrEmpty(nextAdSlot->ErrorMessage));
    return;
  }
  // The walk may end this slot's load (an adapter that answers at once), so it holds the slot itself.
  const std::shared_ptr<QADE::AdSlot> slot = nextAdSlot;
  for (const std::shared_ptr<LineItem>& lineItem : slot->Ads) {
    if (!lineItem || lineItem->HasAttemptedLoad()) continue;
    lineItem->OnAttemptedLoad();
    if (ReportService* reports = Reports()) {
      // Reported before the count goes up, so the first item carries 0, while later reports carry
      // the number tried: two items are reported with 0 and 1, and the load then with 2.
      reports->ReportLoadLineItem(lineItem.get(), MillisecondsSince(loadStartTime), creativesAttempted);
    }
    ++creativesAttempted;

    if (const AdValidation validation = ValidateAdModel(lineItem.get()); !validation.IsValid()) {
      ReportFailedLineItem(lineItem.get(), FailedLoadLineItemCauses::Invalid_Line_Item, *validation.ErrorMessage);
      continue;
    }
    const std::shared_ptr<ICreativeAdapter> adapter =
        CreateCreativeAdapter(lineItem, ImagePlacementType::Banner, RichPlacementType::Banner);
    // No adapter is an ordinary outcome, for instance for a third-party item under another
    // mediator; the walk goes on to the next item.
    if (!adapter) {
      ReportFailedLineItem(lineItem.get(), FailedLoadLineItemCauses::Load_Content_Failed, "Could not create adapter");
      continue;
    }
    if (const AdValidation validation = adapter->ValidateAd(); !validation.IsValid()) {
      // So far only the local pointer of this walk leads to the adapter, so it has to be destroyed
      // here before the walk moves on.
      adapter->DestroyAd();
      ReportFailedLineItem(lineItem.get(), FailedLoadLineItemCauses::Invalid_Content, *validation.ErrorMessage);
      continue;
    }
    // The adapter of the previous try is let go only now that a replacement exists. Calls it still
    // makes are ignored from here on, because the callbacks compare the caller's address with the
    // pending one.
    if (nextCreativeAdapter) nextCreativeAdapter->DestroyAd();
    nextCreativeAdapter = adapter;
    // Set before the load starts, because the time-out and the reports find the line item through
    // it.
    slot->Ad = lineItem;
    LoadAdCreative();
    return;
  }
  HandleAdLoadFailure(FailedLoadAdCauses::Load_Line_Item_Failed, "No more creatives to fallback to");
}

// --- E. Loading a creative

void BannerControllerBase::LoadAdCreative() {
  // The timer is set before the load, so that an adapter that answers within LoadAd() finds a
  // timer to cancel. Set afterwards, it would run on against a creative that is already settled.
  StartCreativeLoadTimeout();
  // The times are taken before the load, which an adapter may answer at once.
  loadCreativeStartTime = Now();
  creativeNewAndReusableLoadStartTime = loadCreativeStartTime;
  // The local pointer keeps the adapter alive through its own LoadAd(): a failure reported from
  // inside that call makes the walk replace nextCreativeAdapter.
  const std::shared_ptr<ICreativeAdapter> adapter = nextCreativeAdapter;
  adapter->LoadAd();
}

void BannerControllerBase::StartCreativeLoadTimeout() {
  const LineItem* lineItem = PendingLineItem();
  // A value of 0 or more on the line item wins, so 0 means no time-out for that item, while a
  // negative one falls back to the configuration. With 10 configured, -1 gives 10 seconds and 3
  // gives 3.
  const std::int32_t seconds =
      lineItem != nullptr && lineItem->ProviderTimeout >= 0 ? lineItem->ProviderTimeout : GetProviderTimeout();
  // nextAdSlot is read without a test: FindNextCreative gets here only after it has set the Ad of
  // that very slot.
  if (seconds > 0 && nextAdSlot->Ad != nextAdSlot->LastAd) {
    AdLogger::Trace(sys::Format("{0}: Kicking off creativeLoadTimeoutTask with delay={1}", LOG_TAG, seconds));
    creativeLoadTimeoutTask = startDelayedRun(seconds, [this] { OnCreativeLoadTimeout(); });
  } else {
    AdLogger::Warning("BannerControllerBase StartCreativeLoadTimeout: Not starting creative load timeout");
  }
}

void BannerControllerBase::OnLoadedAd(ICreativeAdapter& adapter) {
  // The caller's address tells the two adapters apart. A third-party adapter on display may load
  // again by itself: while the banner is visible that counts as a new impression, while it is
  // hidden only a hidden impression is reported.
  if (&adapter == CreativeAdapter.get() && IsThirdParty(DisplayedLineItem())) {
    if (DisplayState != DisplayStates::Hidden) {
      OnDisplayedAdRefreshed(*DisplayedLineItem());
      return;
    }
    if (ReportService* reports = Reports()) {
      reports->ReportHiddenImpression(DisplayedLineItem(), MillisecondsSince(creativeNewAndReusableLoadStartTime),
                                      LoadState);
    }
  }
  // A call from an adapter that is neither displayed nor pending, such as one dropped by a hide,
  // has no effect.
  if (&adapter == nextCreativeAdapter.get()) OnPendingAdLoaded();
}

void BannerControllerBase::OnPendingAdLoaded() {
  if (creativeLoadTimeoutTask) {
    AdLogger::Info("BannerControllerBase: Cancelling Creative load time out");
    creativeLoadTimeoutTask.reset();
  }
  loadCompleteTime = Now();
  // A repeated call for the same creative finds the state at Ready and stops here, so one load is
  // reported and announced once.
  if (LoadState != LoadStates::Loading) return;
  LoadState = LoadStates::Ready;
  requestDuration = MillisecondsSince(loadStartTime);
  if (ReportService* reports = Reports()) {
    const LineItem* lineItem = PendingLineItem();
    reports->ReportLoadedAd(lineItem, isPrecache, false, requestDuration,
                            MillisecondsBetween(loadCreativeStartTime, loadCompleteTime), creativesAttempted,
                            GetEventState(DisplayState), RestartStates::Never);
    reports->ReportLoadedAdDetails(lineItem, RequestId, TextOrEmpty(nextCreativeAdapter->NetworkRequestId()),
                                   NetworkTypeOrMissing(nextCreativeAdapter.get()),
                                   TextOrEmpty(nextCreativeAdapter->NetworkLineItemId()),
                                   nextCreativeAdapter->GetPublisherRevenue().value_or(0.0), BannerSize());
  }
  // The listener may call Show from this event. The ad is then presented inside that call, and the
  // PresentAd below finds DisplayedAd and returns. For a hidden banner PresentAd does nothing and
  // the ad stays Ready.
  NotifyLoadedAdEvent();
  PresentAd();
}

void BannerControllerBase::OnFailedToLoadAd(ICreativeAdapter& adapter, const std::string& message) {
  // When the third-party ad on display fails to refresh, the ad and its rotation stay as they are.
  // The mask is a fresh one with cause 29 alone, since the flags behind GetUnfulfilledMask
  // describe the last load, not this refresh.
  if (&adapter == CreativeAdapter.get() && IsThirdParty(DisplayedLineItem()) &&
      DisplayState != DisplayStates::Hidden) {
    UnfulfilledBitmask mask;
    mask.Add(UnfulfilledBitmask::PROVIDER_FAILED_C29);
    if (ReportService* reports = Reports()) {
      reports->ReportUnfulfilled(SlotName(), GetImpressionId(AdSlot.get(), RequestId), mask.ToString(), message);
    }
    NotifyFailedToLoadAdEvent();
    return;
  }
  if (&adapter == nextCreativeAdapter.get()) OnPendingAdFailed(message);
}

void BannerControllerBase::OnPendingAdFailed(const std::string& message) {
  // The walk destroys this adapter when it picks the next one, while the adapter is still calling.
  const std::shared_ptr<ICreativeAdapter> caller = nextCreativeAdapter;
  // Cancelled before the walk goes on: the next creative sets its own timer, and when none is left
  // this one must not fire for a load that is over.
  creativeLoadTimeoutTask.reset();
  if (IsThirdParty(PendingLineItem())) {
    // The flag and the message outlive this creative, because only a new answer clears them. If
    // the remaining items fail as well, the report of the whole load still carries the provider's
    // error.
    providerFailed = true;
    ReportFailedLineItem(PendingLineItem(), FailedLoadLineItemCauses::Provider_Failed, message);
    lastProviderError = message;
  } else {
    ReportFailedLineItem(PendingLineItem(), FailedLoadLineItemCauses::Load_Content_Failed, message);
  }
  FindNextCreative();
}

void BannerControllerBase::OnCreativeLoadTimeout() {
  AdLogger::Info("BannerControllerBase: Creative load time out");
  // Reported before the walk, which points PendingLineItem at another item. The slow adapter stays
  // pending until a replacement is found, and is destroyed then.
  ReportFailedLineItem(PendingLineItem(), FailedLoadLineItemCauses::Load_Content_Timeout, "onCreativeLoadTimeout");
  FindNextCreative();
}

void BannerControllerBase::ReportFailedLineItem(const LineItem* lineItem, FailedLoadLineItemCauses cause,
                                                const std::string& message) {
  if (ReportService* reports = Reports()) {
    reports->ReportFailedLoadLineItem(SlotName(), RequestId, lineItem, MillisecondsSince(loadStartTime), cause, message);
  }
}

// --- F. Load failure

void BannerControllerBase::HandleAdLoadFailure(FailedLoadAdCauses cause, const std::string& message) {
  // The load is marked Failed before the waiting rotation is failed below, because StartRotation,
  // reached from there, looks for Failed to decide whether an empty banner keeps its timer.
  if (LoadState == LoadStates::Loading) {
    LoadState = LoadStates::Failed;
    FailedLoadAdCause = cause;
    if (ReportService* reports = Reports()) {
      reports->ReportFailedLoadAd(DisplayedSlotName(), nextAdSlot.get(), LineItem::AdSlotType::Banner, isPrecache,
                                  MillisecondsSince(loadStartTime), cause, message, creativesAttempted,
                                  GetEventState(DisplayState), RestartStates::Never, lastProviderError);
    }
  }
  // A banner that was waiting for this ad also fails its rotation; one that still shows an ad or
  // is hidden does not. Causes other than Unfulfilled and Ad_Abandoned are merged into
  // Load_Failed.
  if (DisplayState == DisplayStates::ReadyToRotate) {
    const FailedAdCauses failure = cause == FailedLoadAdCauses::Unfulfilled    ? FailedAdCauses::Unfulfilled
                                   : cause == FailedLoadAdCauses::Ad_Abandoned ? FailedAdCauses::Ad_Abandoned
                                                                               : FailedAdCauses::Load_Failed;
    HandleAdFailure(failure, message, AfterFailure::KeepRotating);
  }
  // Tested again, because HandleAdFailure may have called a listener that hid or disposed the
  // banner. Both set the state to Idle, and then no retry may be scheduled.
  if (LoadState == LoadStates::Failed) LoadAdWithDelay();
}

// --- H. Delayed reload

void BannerControllerBase::LoadAdWithDelay() {
  const float configured = GetLoadRetryBackoffExponent();
  const float slotBase = AdSlot ? AdSlot->LoadRetryBackoffExponent : 0.0F;
  // A positive base from the slot on display wins over the configured one. The delay in seconds is
  // the base raised to the load count and truncated: base 2 with counts 0, 1 and 3 gives 1, 2 and
  // 8, and base 1.5 with count 3 gives 3.375, so 3.
  const double base = slotBase > 0 ? slotBase : configured;
  // Truncated, and held to what a timer takes however long the failures go on.
  const double power = std::pow(base, loadCountWhileRotating);
  // The limit is tested on the double, because casting a value outside the 32-bit range is
  // undefined. With base 2 and count 31 the power is 2147483648, one more than the maximum, and
  // the maximum is used.
  const std::int32_t delay = power >= std::numeric_limits<std::int32_t>::max()
                                 ? std::numeric_limits<std::int32_t>::max()
                                 : static_cast<std::int32_t>(std::trunc(power));
  AdLogger::Trace(sys::Format("{0}: LoadAdWithDelay slotBackoffExponent={1} configuredBackoffExponent={2} delay={3}",
                              LOG_TAG, slotBase, configured, delay));
  AdLogger::Info(sys::Format("{0}: Load Delay={1}", LOG_TAG, delay));
  loadAdDelayRunnable = startDelayedRun(delay, [this] {
    // A rotation may have started a load while this timer ran. If that load is already Ready,
    // LoadAd turns the call away.
    if (LoadState != LoadStates::Loading) LoadAgain();
  });
}

void BannerControllerBase::LoadAgain() {
  // A failed load is over: without this the banner would wait for a hide and a show to load again.
  if (LoadState == LoadStates::Failed) LoadState = LoadStates::Idle;
  LoadAd();
}

// --- I. Showing

void BannerControllerBase::StartShowing() {
  if (disposed) return;
  SurfaceName = SlotName();
  lastVisibleTime = Now();
  // A timer left from an earlier Show is dropped, so that the interval counts from the
  // presentation that follows.
  StopRotation();
  // This state is what lets PresentAd act, either right now or, when a load is still under way,
  // once OnPendingAdLoaded calls it.
  DisplayState = DisplayStates::ReadyToRotate;
  PresentAd();
}

void BannerControllerBase::PresentAd() {
  // Shown while its answer still loads, the banner waits for it, as a rotation does: presenting now
  // would put up nothing and drop the load, leaving the banner empty until the next rotation.
  if (DisplayState != DisplayStates::ReadyToRotate || LoadState == LoadStates::Loading) return;
  // The waiting answer is used up here. Without the return to Idle, LoadAd would refuse the load
  // scheduled at the end of this method.
  LoadState = LoadStates::Idle;
  DisplayState = DisplayStates::DisplayedAd;
  // Shown again after a hide with nothing new waiting, the banner keeps the ad it had.
  if (nextAdSlot) AdSlot = std::exchange(nextAdSlot, nullptr);
  if (ReportService* reports = Reports()) {
    reports->ReportDisplayedAd(DisplayedLineItem(), MillisecondsSince(attemptStartTime),
                               MillisecondsSince(loadCompleteTime), attemptCount - 1);
  }
  ++renderCount;
  ++renderCountSinceRotationEnabled;

  // Taken before the exchange below empties nextCreativeAdapter; further down it tells a new ad
  // from a reused one.
  const bool swapped = nextCreativeAdapter != nullptr;
  if (swapped) {
    if (CreativeAdapter) CreativeAdapter->DestroyAd();
    CreativeAdapter = std::exchange(nextCreativeAdapter, nullptr);
  } else {
    creativeNewAndReusableLoadStartTime = Now();
    if (CreativeAdapter) CreativeAdapter->OnReusedAd();
  }
  if (CreativeAdapter) CreativeAdapter->OnAdVisible();

  // A reused third-party ad gives no impression here, since its refreshes are counted in
  // OnDisplayedAdRefreshed. Other creatives count each time they are presented, reused or not.
  if (const LineItem* lineItem = DisplayedLineItem(); lineItem != nullptr && (!IsThirdParty(lineItem) || swapped)) {
    ReportImpression();
    if (!IsThirdParty(lineItem)) {
      // The order matters: ReportImpressionIlrd ends by clearing the adapter's revenue data, which
      // SendIlrdToClient has to read first.
      SendIlrdToClient();
      ReportImpressionIlrd();
    }
    NotifyDisplayedAdEvent();
  }

  AdLogger::Info("BannerControllerBase: displaying " + TextOrEmpty(SlotName()));
  // StartRotation goes first because it sets the load count to 0, the exponent LoadAdWithDelay
  // uses. The next ad is therefore requested after 1 second, whatever the base.
  StartRotation();
  LoadAdWithDelay();
}

// --- J. Rotation

void BannerControllerBase::StartRotation() {
  loadCountWhileRotating = 0;
  // The ad just presented counts as the first render against the rotation cap; later calls leave
  // the count running.
  if (!isRotating) {
    isRotating = true;
    renderCount = 1;
  }
  const LineItem* lineItem = DisplayedLineItem();
  // With 30 configured, an item that asks for 45 gets 45, an item with 0 gets 30, and a slot
  // without a line item gets 0.
  rotationInterval = lineItem == nullptr           ? 0
                     : lineItem->RotationInterval > 0 ? lineItem->RotationInterval
                                                      : GetDefaultRotationInterval();

  if (rotationInterval > 0 && lineItem != nullptr) {
    StopRotation();
    rotationStartTime = Now();
    AdLogger::Info(sys::Format("{0}: Triggering next rotation in {1} seconds", LOG_TAG, rotationInterval));
    if (ReportService* reports = Reports()) {
      // The time between the last hide and the show that followed it; 0 for a banner that has not
      // been hidden yet.
      const double pauseMs = IsSet(lastHiddenTime) ? static_cast<double>(MillisecondsBetween(lastHiddenTime, lastVisibleTime)) : 0;
      reports->ReportEnableRotation(SurfaceName, visibleCount, pauseMs);
    }
    ++visibleCount;
    rotationDelayRunnable = startDelayedRun(rotationInterval, [this] { Rotate(); });
  } else if (LoadState == LoadStates::Failed) {
    // There is no ad to time, but after a failed load the timer still runs at the configured
    // interval, so that Rotate tries again.
    StopRotation();
    rotationDelayRunnable = startDelayedRun(GetDefaultRotationInterval(), [this] { Rotate(); });
  } else if (ReportService* reports = Reports()) {
    reports->ReportStoppedRotation(SlotName(), RequestId, AdSlot.get(), RotationStoppedCause::RotationIntervalZero,
                                   renderCountSinceRotationEnabled,
                                   IsSet(lastVisibleTime) ? static_cast<double>(MillisecondsSince(lastVisibleTime)) : 0);
  }
}

// Empties the handle and tells in the same step whether a timer was set. HandleAdFailure and
// StopShowing act on that answer.
bool BannerControllerBase::StopRotation() { return std::exchange(rotationDelayRunnable, nullptr) != nullptr; }

void BannerControllerBase::Rotate() {
  // The timer that runs this has fired: it holds no rotation any more, so a failure of the load this
  // rotation starts sets the next one.
  rotationDelayRunnable.reset();
  const LineItem* displayed = DisplayedLineItem();
  // With a cap of 3, the timer that fires after the third render ends the rotation; a cap of 0
  // sets no limit. A slot without a line item ends it too, whereas a banner without a slot goes on
  // and tries to load one.
  if (AdSlot && (displayed == nullptr || (displayed->RotationCap != 0 && renderCount >= displayed->RotationCap))) {
    const std::int32_t cap = displayed != nullptr ? displayed->RotationCap : 0;
    AdLogger::Info(sys::Format("{0}: Not rotating anymore, reached rotation cap of {1}", LOG_TAG, cap));
    if (ReportService* reports = Reports()) {
      reports->ReportStoppedRotation(SlotName(), RequestId, AdSlot.get(), RotationStoppedCause::RotationCap,
                                     renderCountSinceRotationEnabled,
                                     IsSet(lastVisibleTime) ? static_cast<double>(MillisecondsSince(lastVisibleTime)) : 0);
    }
    StopRotation();
    return;
  }

  if (DisplayState != DisplayStates::Hidden) {
    DisplayState = DisplayStates::ReadyToRotate;
    // The load under way will find the banner in ReadyToRotate and present its ad itself, so there
    // is nothing to start and no attempt to count.
    if (LoadState == LoadStates::Loading) return;
    ++attemptCount;
    attemptStartTime = Now();
    if (ReportService* reports = Reports()) {
      ICreativeAdapter* adapter = CreativeAdapter.get();
      // In Idle there is no load whose age could be given, hence 0.
      const std::int64_t precacheMs = LoadState == LoadStates::Idle ? 0 : MillisecondsSince(loadStartTime);
      const std::optional<std::string> impressionId =
          displayed != nullptr && displayed->ImpressionId && !displayed->ImpressionId->empty() ? displayed->ImpressionId
                                                                                              : RequestId;
      reports->ReportAttemptAd(SlotName(), Parameters()->SlotType,
                               adapter != nullptr ? adapter->NetworkLineItemId() : std::nullopt,
                               adapter != nullptr ? adapter->NetworkLineItemName() : std::nullopt, LoadState, precacheMs,
                               attemptCount - 1, impressionId,
                               adapter != nullptr ? TextOrEmpty(adapter->GetNetworkType()) : std::string(),
                               adapter != nullptr ? TextOrEmpty(adapter->GetCreativeId()) : std::string());
    }
  }

  switch (LoadState) {
    case LoadStates::Ready:
      PresentAd();
      break;
    case LoadStates::Idle:
    case LoadStates::Failed:
      // Nothing is waiting, so the ad is loaded first. As the state is now ReadyToRotate,
      // OnPendingAdLoaded presents it on arrival.
      LoadAgain();
      break;
    case LoadStates::Loading:
      break;
  }
}

// --- K. Rotation failure

void BannerControllerBase::HandleAdFailure(FailedAdCauses cause, const std::string& message, AfterFailure after) {
  // Only a banner that waits for an ad can fail to get one. The change to RotationFailed makes a
  // second call for the same wait do nothing.
  if (DisplayState != DisplayStates::ReadyToRotate) return;
  DisplayState = DisplayStates::RotationFailed;

  if (ReportService* reports = Reports()) {
    ICreativeAdapter* adapter = CreativeAdapter.get();
    const LineItem* displayed = DisplayedLineItem();
    const std::string impressionId = displayed != nullptr ? TextOrEmpty(displayed->ImpressionId) : std::string();
    // This report describes the answer that failed, through nextAdSlot; the details below describe
    // the ad and adapter still on display.
    reports->ReportFailedAd(DisplayedSlotName(), nextAdSlot.get(), LineItem::AdSlotType::Banner, std::string(),
                            MillisecondsSince(attemptStartTime), attemptCount - 1, cause, message, 0);
    reports->ReportFailedAdDetails(
        impressionId, adapter != nullptr ? TextOrEmpty(adapter->NetworkLineItemId()) : std::string(),
        adapter != nullptr ? TextOrEmpty(adapter->NetworkLineItemName()) : std::string(),
        adapter != nullptr ? adapter->GetPublisherRevenue() : std::nullopt,
        adapter != nullptr ? TextOrEmpty(adapter->NetworkRequestId()) : std::string(),
        adapter != nullptr ? TextOrEmpty(adapter->GetNetworkType()) : std::string(), 0,
        adapter != nullptr ? TextOrEmpty(adapter->GetCreativeId()) : std::string());
  }
  // Rotate has already let go of its timer, so the failure of a load it started finds none and
  // sets the next rotation here. For a banner being hidden the timer is left alone, because
  // StopShowing stops it and reports that.
  if (after == AfterFailure::KeepRotating && !StopRotation()) StartRotation();

  if (cause == FailedAdCauses::Unfulfilled) {
    if (ReportService* reports = Reports()) {
      reports->ReportUnfulfilled(DisplayedSlotName(), GetImpressionId(nextAdSlot.get(), RequestId),
                                 GetUnfulfilledMask(nextAdSlot.get()), lastProviderError);
    }
    // Comes last, because a listener may hide or dispose the banner here, which drops the slot
    // that the report above reads.
    NotifyFailedToLoadAdEvent();
  }
}

// --- L. Callbacks about the adapter on display

void BannerControllerBase::OnDisplayedAdRefreshed(LineItem& lineItem) {
  if (ReportService* reports = Reports()) {
    // The cached time is 0, since a refreshed ad goes on display without waiting.
    reports->ReportImpression(&lineItem, NetworkTypeOrMissing(CreativeAdapter.get()), 0);
  }
  NotifyDisplayedAdEvent();
  const std::int32_t newInterval =
      lineItem.RotationInterval < 1 ? GetDefaultRotationInterval() : lineItem.RotationInterval;
  AdLogger::Trace(sys::Format("{0}: OnLoadedAd existing rotationInterval={1} newRotationInterval={2}", LOG_TAG,
                              rotationInterval, newInterval));
  // The timer is touched only when the refreshed ad brings a different interval.
  if (!isRotating || newInterval == rotationInterval) return;
  rotationInterval = newInterval;
  const double elapsed = (Now() - rotationStartTime).TotalSeconds();
  AdLogger::Trace(sys::Format("{0}: OnLoadedAd elapsedTime={1} rotationInterval={2}", LOG_TAG, elapsed, rotationInterval));
  rotationDelayRunnable.reset();
  rotationDelayRunnable =
      startDelayedRun(elapsed >= rotationInterval ? 0.0 : rotationInterval - elapsed, [this] { Rotate(); });
}

void BannerControllerBase::OnClickedAd(ICreativeAdapter& /*adapter*/) {
  AdLogger::Trace(LOG_TAG, "OnClickedAd");
  NotifyClickedAdEvent();
}

// A resized ad is not rotated away. OnAdCollapsed sets a full new interval, not the rest of the
// old one.
void BannerControllerBase::OnAdResized() { StopRotation(); }

void BannerControllerBase::OnAdCollapsed() { StartRotation(); }

void BannerControllerBase::OnReceivedIlrd() {
  // The same order as in PresentAd, for the same reason: the second call clears the revenue data.
  SendIlrdToClient();
  ReportImpressionIlrd();
}

bool BannerControllerBase::IsCloseAllowed() { return false; }

// These delegate calls change nothing for a banner: PresentAd keeps track of the display, and
// closing, close delays and rewards have no part in its cycle.
void BannerControllerBase::OnDisplayedAd(ICreativeAdapter& /*adapter*/) {}
void BannerControllerBase::OnFailedToDisplayAd(ICreativeAdapter& /*adapter*/) {}
void BannerControllerBase::SetCloseAllowed() {}
void BannerControllerBase::RestartCloseDelay() {}
void BannerControllerBase::PauseCloseDelayTimer() {}
void BannerControllerBase::ResumeCloseDelayTimer() {}
void BannerControllerBase::OnIncentivizedAdCredit() {}
void BannerControllerBase::OnClosedAd(ICreativeAdapter& /*adapter*/) {}
void BannerControllerBase::OnCreativeAdapterRequestClose(ICreativeAdapter& /*adapter*/) {}

// --- M. Hiding

void BannerControllerBase::StopShowing() {
  if (disposed) return;
  // The displayed adapter is told but kept, so that the next show can put the same ad up again
  // through OnReusedAd.
  if (CreativeAdapter) CreativeAdapter->OnAdHidden();
  lastHiddenTime = Now();
  // A banner hidden while it waits gives up that wait as abandoned. This has to come before the
  // pending slot is dropped below, since the failure report reads it.
  if (DisplayState == DisplayStates::ReadyToRotate) {
    HandleAdFailure(FailedAdCauses::Ad_Abandoned, "adContainer hidden while loading the next ad",
                    AfterFailure::BeingHidden);
  }
  const double rotationMs = IsSet(lastVisibleTime) ? static_cast<double>(MillisecondsBetween(lastVisibleTime, lastHiddenTime)) : 0;
  if (StopRotation()) {
    if (ReportService* reports = Reports()) {
      reports->ReportStoppedRotation(SlotName(), RequestId, AdSlot.get(), RotationStoppedCause::Disabled,
                                     renderCountSinceRotationEnabled, rotationMs);
    }
  }
  if (DisplayState != DisplayStates::Hidden) {
    if (ReportService* reports = Reports()) {
      reports->ReportDisableRotation(SlotName(), RequestId, AdSlot.get(), renderCountSinceRotationEnabled, rotationMs);
    }
  }
  renderCountSinceRotationEnabled = 0;
  DisplayState = DisplayStates::Hidden;
  // The member is emptied before the adapter is destroyed, so a callback made during the
  // destruction no longer matches the pending adapter.
  if (nextCreativeAdapter) std::exchange(nextCreativeAdapter, nullptr)->DestroyAd();
  // The time-out guarded the adapter just dropped.
  creativeLoadTimeoutTask.reset();
  nextAdSlot.reset();
  LoadState = LoadStates::Idle;
  // With the id gone, OnSelectAdsSuccess refuses an answer that is still on its way.
  RequestId.reset();
  loadCountWhileRotating = 0;
  loadAdDelayRunnable.reset();
}

// --- N. Impression reporting

void BannerControllerBase::ReportImpression() {
  ReportService* reports = Reports();
  if (reports == nullptr) return;
  ICreativeAdapter* adapter = CreativeAdapter.get();
  const LineItem* lineItem = DisplayedLineItem();
  const std::optional<std::string> networkType = NetworkTypeOrMissing(adapter);
  // The time the ad lay ready before it was shown. An ad the banner was already waiting for did
  // not lie in the cache and counts as 0.
  const std::int64_t cachedMs = isPrecache ? MillisecondsSince(loadCompleteTime) : 0;
  reports->ReportImpression(lineItem, networkType, cachedMs);
  reports->ReportImpressionDetails(lineItem, adapter, networkType, cachedMs);
}

void BannerControllerBase::SendIlrdToClient() {
  const LineItem* lineItem = DisplayedLineItem();
  if (lineItem == nullptr || !CreativeAdapter) return;
  AdRevenueDetails revenue;
  // An adapter that names no revenue does not hold the event back; the amount is then 0.
  revenue.revenue = CreativeAdapter->GetRevenue().value_or(0.0);
  revenue.currencyType = std::string(DEFAULT_CURRENCY_TYPE);
  InvokeOnTrackImpressionData(AdImpressionData(BuildAdImpressionDetails(*lineItem, *CreativeAdapter), std::move(revenue)));
}

void BannerControllerBase::ReportImpressionIlrd() {
  const LineItem* lineItem = DisplayedLineItem();
  if (lineItem == nullptr || !CreativeAdapter) {
    AdLogger::Error(
        "BannerControllerBase ReportImpressionIlrd: Failed to call reportImpressionIlrd due to line item or "
        "creativeAdapter is not available");
    return;
  }
  if (ReportService* reports = Reports()) {
    reports->ReportImpressionIlrd(TextOrEmpty(lineItem->ImpressionId), TextOrEmpty(CreativeAdapter->GetAdUnitFormat()),
                                  CreativeAdapter.get());
  }
  // Cleared even without a report service, so that the next impression does not start from the
  // figures of this one.
  CreativeAdapter->ClearRevenueData();
}

// --- Disposal

void BannerControllerBase::Dispose() {
  if (disposed) return;
  // Set before anything is torn down, so that a load, show or hide set off by the calls below is
  // turned away, as is a second Dispose.
  disposed = true;
  // An ad that was loaded but not presented is reported as discarded. This must precede the
  // resets, which drop the slot and the completion time it reads.
  if (LoadState == LoadStates::Ready && nextAdSlot) {
    if (ReportService* reports = Reports()) {
      reports->ReportDiscardedAd(nextAdSlot->Ad.get(), MillisecondsSince(loadCompleteTime), DiscardCauses::Destroyed);
    }
  }
  LoadState = LoadStates::Idle;
  DisplayState = DisplayStates::Hidden;
  creativeLoadTimeoutTask.reset();
  loadAdDelayRunnable.reset();
  loadCountWhileRotating = 0;
  StopRotation();
  // Emptied before destruction, as in StopShowing, so late calls of either adapter match nothing.
  if (CreativeAdapter) std::exchange(CreativeAdapter, nullptr)->DestroyAd();
  if (nextCreativeAdapter) std::exchange(nextCreativeAdapter, nullptr)->DestroyAd();
  AdSlot.reset();
  nextAdSlot.reset();
  RequestId.reset();
  loadCompleteTime = {};
}

}  // namespace Qalvi::QADE

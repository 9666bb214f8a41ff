/*
 * Drives a full-screen ad from request to loaded creative, and its reset and disposal. Precache
 * leads to LoadAd, whose answer fills AdSlot; FindNextCreative then tries the line items in order
 * until OnLoadedAd makes the load Ready or HandleAdLoadFailure ends it. Failed creatives, creative
 * timeouts and retries all come back into FindNextCreative. LoadState and DisplayState run side by
 * side, so a load can finish or fail while a display already waits for it. Reset returns both to
 * Idle and clears the request id, which makes late answers recognisable.
 */
#include "Sdk/Ads/StavoQade/InterstitialControllerBase.h"

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "Base/Format.h"
#include "Base/Guid.h"
#include "Sdk/Ads/Engine/AdEntityMapper.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/IAdContainer.h"
#include "Sdk/Ads/Engine/IConfirmationDialog.h"
#include "Sdk/Ads/Engine/IProgressDialog.h"
#include "Sdk/Ads/Engine/SelectAdsRequest.h"
#include "Sdk/Ads/StavoQade/AdSlotConfigurationMapper.h"
#include "Sdk/Ads/StavoQade/ReportDurations.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace Qalvi::QADE {

namespace {

// Two draws fill the upper and the lower half of the 64-bit seed.
std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

// Negative when the clock now reads earlier than the start; IsPrecacheExpired relies on that sign.
double SecondsSince(const sys::DateTime& start) { return (sys::DateTime::Now() - start).TotalSeconds(); }

// "InterstitialControllerBase " followed by the text.
std::string Line(std::string_view text) {
  return std::string(InterstitialControllerBase::LOG_TAG) + " " + std::string(text);
}

}  // namespace

InterstitialControllerBase::InterstitialControllerBase(std::shared_ptr<FullscreenAdControllerParameters> parameters,
                                                       StartDelayedRun startDelayedRun)
    : AdSlotControllerBase(parameters, std::move(startDelayedRun)), random(FreshSeed()) {
  // The base was given a copy of the pointer, so it can still be read here; it may be null.
  if (parameters) incentivizedCreditQueue = parameters->IncentivizedCreditQueue;
  LoadState = LoadStates::Idle;
  DisplayState = DisplayStates::Idle;
  restartState = RestartStates::Never;
  isPrecache = false;
  creativeAdapterType = CreativeAdapterType::CreativeInterstitialAdapter;
}

InterstitialControllerBase::~InterstitialControllerBase() = default;

// Computes exponent to the power of retryCount, times baseSeconds: with exponent 2 and base 1 the
// waits are 1, 2, 4 and 8 seconds for counts 0 to 3. A product of 4.5 rounds to 4. A result that
// is not finite or does not fit 32 bits, such as 2147483648 at count 31, gives 1 second and not
// the largest possible wait.
std::int32_t InterstitialControllerBase::GetRetryWaitDurationSeconds(double exponent, std::int32_t retryCount,
                                                                   std::int32_t baseSeconds) {
  const double seconds = std::pow(exponent, retryCount) * baseSeconds;
  // nearbyint rounds in the default mode, to the nearest with ties to the even neighbour.
  const double rounded = std::nearbyint(seconds);
  if (!std::isfinite(rounded) || rounded > std::numeric_limits<std::int32_t>::max() ||
      rounded < std::numeric_limits<std::int32_t>::min()) {
    AdLogger::Warning(sys::Format("{0} getRetryWaitDurationSeconds : unable to cast value {1}", LOG_TAG, baseSeconds));
    return 1;
  }
  return static_cast<std::int32_t>(rounded);
}

// An entry found under the key is returned even if its text is empty; the fallback serves a null
// line item or a missing key.
std::string InterstitialControllerBase::GetConfirmationText(const LineItem* lineItem, std::string_view key,
                                                            std::string_view fallback) {
  if (lineItem != nullptr) {
    const auto entry = lineItem->IncentivizedLocalizations.find(std::string(key));
    if (entry != lineItem->IncentivizedLocalizations.end()) return entry->second;
  }
  return std::string(fallback);
}

// The raw pointer borrows from AdSlot, so do not keep it across a reset or a move to the next line
// item.
LineItem* InterstitialControllerBase::CurrentLineItem() const { return AdSlot ? AdSlot->Ad.get() : nullptr; }

// A non-null result implies non-null Parameters(), which is why code guarded by it reads
// Parameters() without a further check.
ReportService* InterstitialControllerBase::Reports() const {
  return Parameters() ? Parameters()->ReportService.get() : nullptr;
}

// --- frequency cap and expiry

void InterstitialControllerBase::RecomputePretendToShowAd() { pretendToShowAd = !ShouldShowAd(); }

// Frequencies below 1 and above 99 are settled without a draw. In between the draw is shifted by
// one: at frequency 30 a draw of 29 counts as 30 and shows the ad, a draw of 30 counts as 31 and
// does not.
bool InterstitialControllerBase::ShouldShowAd() {
  const std::int32_t frequency = GetDefaultInterstitialAdFrequency();
  if (frequency < 1) return false;
  if (frequency > 99) return true;
  return frequency >= random.Range(0, 100) + 1;
}

// Applies to a Ready ad with a chosen line item. With eager reload on it returns false, because
// the timer of StartExpiryTimeout handles expiry then. If the clock was set back behind either
// start point the age is unknown, so the ad counts as expired. With a limit of 3600, an age of
// 3600 seconds is still good and 3600.5 is not.
bool InterstitialControllerBase::IsPrecacheExpired() const {
  if (IsEagerReloadExpiredAdEnabled() || !AdSlot || !AdSlot->Ad || LoadState != LoadStates::Ready) return false;
  const double sinceLoadComplete = SecondsSince(loadCompleteTime);
  const double sinceLoadStart = SecondsSince(loadStartTime);
  if (sinceLoadComplete < 0) {
    AdLogger::Warning(Line("IsPrecacheExpired: current time is before load complete time"));
    return true;
  }
  if (sinceLoadStart < 0) {
    AdLogger::Warning(Line("IsPrecacheExpired: current time is before load start time"));
    return true;
  }
  return sinceLoadComplete > GetPrecacheTTL();
}

// --- loading

void InterstitialControllerBase::Precache() {
  AdLogger::Trace(LOG_TAG, "Precache");
  // A failed or expired load starts over from a full reset and an idle one goes straight on; a
  // load under way or a fresh ready ad is left alone.
  if (LoadState == LoadStates::Failed) {
    Reset(true);
  } else if (IsPrecacheExpired()) {
    LoadState = LoadStates::Idle;
    Reset(true);
  } else if (LoadState != LoadStates::Idle) {
    return;
  }
  // With pretendToShowAd set, the game hears of a loaded ad at once, while the real load still
  // starts below.
  if (pretendToShowAd) NotifyLoadedAdEvent();
  LoadAd();
}

void InterstitialControllerBase::LoadAd() {
  AdLogger::Trace(LOG_TAG, "LoadAd");
  if (LoadState != LoadStates::Idle) return;
  loadStartTime = sys::DateTime::Now();
  LoadState = LoadStates::Loading;
  // A load begun while a display is already under way is reported as no precache.
  isPrecache = DisplayState == DisplayStates::Idle;
  // An id that is already present is kept; Reset clears it, so the next load after a reset gets a
  // new one.
  if (!RequestId || RequestId->empty()) RequestId = sys::Guid::NewGuid().ToString();
  const Text slotName = Parameters() ? Parameters()->SlotName : Text();
  const LineItem::AdSlotType slotType = Parameters() ? Parameters()->SlotType : LineItem::AdSlotType::None;
  if (ReportService* reports = Reports()) {
    reports->ReportLoadAd(slotName, slotType, RequestId, isPrecache, std::nullopt);
  }

  const Text sentRequestId = RequestId;
  // The request can outlive the controller, so its handlers hold it weakly and do nothing once it
  // is gone. The downcast holds because the pointer was taken from this very object.
  const std::weak_ptr<AdSlotControllerBase> target = weak_from_this();
  std::make_shared<SelectAdsRequest>()->Execute(
      {slotName.value_or("")}, GetMaxInterstitialLineItems(), sentRequestId,
      Parameters() ? Parameters()->ReportService : nullptr,
      [target](const SelectAdsResponse& response) {
        if (const auto controller = target.lock()) {
          static_cast<InterstitialControllerBase&>(*controller).OnSelectAdsSuccess(response);
        }
      },
      [target, sentRequestId](const Text& error) {
        if (const auto controller = target.lock()) {
          static_cast<InterstitialControllerBase&>(*controller).OnSelectAdsFailure(sentRequestId, error);
        }
      },
      SELECT_ADS_RETRY_LIMIT);
}

// Without the test for a present, non-empty id, two missing ids would compare equal and an answer
// without an id would be accepted after a reset.
bool InterstitialControllerBase::IsCurrentRequest(const Text& requestId) const {
  return RequestId && !RequestId->empty() && RequestId == requestId;
}

void InterstitialControllerBase::OnSelectAdsFailure(const Text& sentRequestId, const Text& errorMessage) {
  AdLogger::Error(Line("OnSelectAdsFailure: Failed to request selectAds ") + errorMessage.value_or(""));
  // The failure of a request a reset has replaced belongs to no running load.
  if (!IsCurrentRequest(sentRequestId)) return;
  HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, errorMessage);
}

void InterstitialControllerBase::OnSelectAdsSuccess(const SelectAdsResponse& response) {
  if (!IsCurrentRequest(response.RequestId)) {
    // An answer to a request a reset has replaced: the load under way waits for its own answer.
    AdLogger::Error(Line("OnSelectAdsSuccess: Invalid RequestId ") + RequestId.value_or(""));
    return;
  }
  // Prefers the slot named in the parameters and otherwise takes the first of the table; slot
  // stays null if the mapping fails, the table is empty or the entry found is null.
  std::shared_ptr<QADE::AdSlot> slot;
  if (const auto slots = AdEntityMapper::From<AdSlotTable>(response)) {
    const std::string slotName = Parameters() ? Parameters()->SlotName.value_or("") : std::string();
    if (const auto* named = slots->Find(slotName)) {
      slot = *named;
    } else if (slots->Size() > 0) {
      slot = slots->begin()->second;
    }
  }
  if (!slot) {
    AdLogger::Error(Line("OnSelectAdsSuccess: adSlots size is 0"));
    HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, std::string("no AdSlot was returned"));
    return;
  }
  // Stored before the fulfilment check, because HandleAdLoadFailure passes AdSlot to the failure
  // report.
  AdSlot = slot;
  if (slot->ServerUnfulfilledBitmask && !slot->ServerUnfulfilledBitmask->empty()) {
    AdLogger::Error(Line("OnSelectAdsSuccess: unfulfilled ") + slot->AdSlotName.value_or(""));
    HandleAdLoadFailure(FailedLoadAdCauses::Unfulfilled, slot->ErrorMessage);
    return;
  }
  retryCount = 0;
  // The limit on the whole load is armed only when retries are on.
  if (ShouldRetryLoad()) StartLoadTimeout();
  // The cause used if the list runs out before a line item sets another. Failures of third-party
  // creatives leave it as it is, so a list of nothing but those ends as Unfulfilled.
  FailedLoadAdCause = FailedLoadAdCauses::Unfulfilled;
  FindNextCreative();
}

// Both the configuration and the server's slot must allow retries.
bool InterstitialControllerBase::ShouldRetryLoad() const {
  return GetShouldRetryLoad() && AdSlot && AdSlot->ShouldRetryLoad;
}

// Each call resumes the walk where the last one stopped, since line items marked as attempted are
// skipped. Items that fail a check are reported and passed over at once; the first usable one is
// handed to its adapter and the method returns, to be called again if that creative fails or times
// out.
void InterstitialControllerBase::FindNextCreative() {
  if (!AdSlot) {
    HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, std::string("adslot was null"));
    return;
  }
  // The local reference keeps the slot and its list alive through the walk, even if AdSlot is
  // replaced or cleared meanwhile.
  const std::shared_ptr<QADE::AdSlot> slot = AdSlot;
  if (slot->Ads.empty()) {
    HandleAdLoadFailure(FailedLoadAdCauses::Invalid_Select_Ads_Result, slot->ErrorMessage);
    return;
  }
  for (const std::shared_ptr<LineItem>& lineItem : slot->Ads) {
    if (!lineItem || lineItem->HasAttemptedLoad()) continue;
    // Marked before any check, so a rejected item is not tried again until OnRetryLoad clears the
    // marks.
    lineItem->OnAttemptedLoad();
    if (ReportService* reports = Reports()) {
      // Reported before the increment, so the first attempt carries the count as it stood before
      // it.
      reports->ReportLoadLineItem(lineItem.get(), MillisecondsSince(loadStartTime), creativesAttempted);
    }
    ++creativesAttempted;

    const AdValidation validation = ValidateAdModel(lineItem.get());
    if (!validation.IsValid()) {
      FailedLoadAdCause = FailedLoadAdCauses::Load_Line_Item_Failed;
      ReportFailedLoadLineItem(lineItem.get(), FailedLoadLineItemCauses::Invalid_Line_Item, validation.ErrorMessage);
      continue;
    }
    std::shared_ptr<ICreativeAdapter> adapter =
        CreateCreativeAdapter(lineItem, ImagePlacementType::Interstitial, RichPlacementType::Interstitial);
    if (!adapter) {
      FailedLoadAdCause = FailedLoadAdCauses::Load_Line_Item_Failed;
      ReportFailedLoadLineItem(lineItem.get(), FailedLoadLineItemCauses::Content_Unsupported,
                               std::string("could not create adapter"));
      continue;
    }
    const AdValidation content = adapter->ValidateAd();
    if (!content.IsValid()) {
      // This adapter has not become CreativeAdapter, so no later reset would reach it; it has to
      // be destroyed here.
      adapter->DestroyAd();
      FailedLoadAdCause = FailedLoadAdCauses::Load_Line_Item_Failed;
      ReportFailedLoadLineItem(lineItem.get(), FailedLoadLineItemCauses::Invalid_Content, content.ErrorMessage);
      continue;
    }
    // Zero is a valid delay; a negative one asks for the configured value, so -1 gives 15 when
    // nothing is configured.
    closeDelaySec = lineItem->CloseDelay >= 0 ? lineItem->CloseDelay : GetDefaultInterstitialCloseDelaySeconds();
    // The old creative is destroyed only now that a usable successor exists. The new adapter and
    // line item must be in place before LoadAdCreative, because the callbacks compare their sender
    // with CreativeAdapter and read the line item from the slot.
    DestroyCreativeAdapter();
    CreativeAdapter = std::move(adapter);
    slot->Ad = lineItem;
    LoadAdCreative();
    return;
  }
  // Retries are for loads nobody is waiting on; with a display under way the failure is raised at
  // once so that it reaches the display too.
  if (ShouldRetryLoad() && DisplayState == DisplayStates::Idle) {
    WaitAndRetryLoad();
  } else {
    HandleAdLoadFailure(FailedLoadAdCause, std::string("No more creatives to fallback to"));
  }
}

void InterstitialControllerBase::ReportFailedLoadLineItem(const LineItem* lineItem, FailedLoadLineItemCauses cause,
                                                          const Text& message) {
  if (ReportService* reports = Reports()) {
    reports->ReportFailedLoadLineItem(Parameters()->SlotName, RequestId, lineItem, MillisecondsSince(loadStartTime),
                                      cause, message);
  }
}

void InterstitialControllerBase::DestroyCreativeAdapter() {
  if (CreativeAdapter) CreativeAdapter->DestroyAd();
}

void InterstitialControllerBase::LoadAdCreative() {
  loadCreativeStartTime = sys::DateTime::Now();
  // Started before the load: if the adapter fails at once, its answer cancels this timer, whereas
  // one started afterwards would outlive the attempt.
  StartCreativeLoadTimeout();
  // The adapter may answer at once, and the answer may replace it: keep it alive through the call.
  const std::shared_ptr<ICreativeAdapter> adapter = CreativeAdapter;
  adapter->LoadAd();
}

void InterstitialControllerBase::StartCreativeLoadTimeout() {
  const LineItem* lineItem = CurrentLineItem();
  // A line item value of 0 switches the timeout off, while a negative one falls back to the
  // configured value, 10 by default. The slot's LastAd gets no timeout whatever its value.
  const std::int32_t seconds =
      lineItem != nullptr && lineItem->ProviderTimeout >= 0 ? lineItem->ProviderTimeout : GetProviderTimeout();
  if (seconds <= 0 || (AdSlot && AdSlot->Ad == AdSlot->LastAd)) {
    AdLogger::Warning(Line("StartCreativeLoadTimeout: Not starting creative load timeout"));
    return;
  }
  // A plain this is enough, because the controller owns the pending run and dropping it cancels
  // it; the other timers below follow the same rule.
  creativeLoadTimeoutTask = startDelayedRun(seconds, [this] { OnCreativeLoadTimeout(); });
}

void InterstitialControllerBase::OnCreativeLoadTimeout() {
  // OnLoadedAd does not cancel this timer, so it can still fire after a successful load; the state
  // check then makes it do nothing.
  if (LoadState != LoadStates::Loading) return;
  ReportFailedLoadLineItem(CurrentLineItem(), FailedLoadLineItemCauses::Load_Content_Timeout,
                           std::string("onCreativeLoadTimeout"));
  FindNextCreative();
}

void InterstitialControllerBase::StartLoadTimeout() {
  // The slot's value counts from 1 second up; 0 or less uses the configured one.
  const std::int32_t seconds =
      AdSlot && AdSlot->LoadTimeoutSeconds >= 1 ? AdSlot->LoadTimeoutSeconds : GetLoadTimeoutSeconds();
  loadTimeoutTask = startDelayedRun(seconds, [this] { OnLoadTimeout(); });
}

void InterstitialControllerBase::OnLoadTimeout() {
  AdLogger::Error(Line("OnLoadTimeout: Failed to load a creative on time"));
  // A load that is to go on keeps its creative and its retries.
  if (!ContinuesLoadingAfter(FailedLoadAdCauses::Timeout)) {
    DestroyCreativeAdapter();
    CancelCreativeLoadTimeout();
    CancelRetryLoadDelay();
  }
  HandleAdLoadFailure(FailedLoadAdCauses::Timeout, std::string("timeout"));
}

void InterstitialControllerBase::WaitAndRetryLoad() {
  // Base and exponent fall back to the configuration independently of each other. The first retry
  // has retryCount 0 and therefore waits just the base time.
  const std::int32_t baseSeconds = AdSlot && AdSlot->LoadRetryDurationSeconds >= 1 ? AdSlot->LoadRetryDurationSeconds
                                                                                   : GetLoadRetryDurationSeconds();
  const double exponent =
      AdSlot && AdSlot->LoadRetryBackoffExponent > 0 ? AdSlot->LoadRetryBackoffExponent : GetLoadRetryBackoffExponent();
  const std::int32_t seconds = GetRetryWaitDurationSeconds(exponent, retryCount, baseSeconds);
  loadRetryTask = startDelayedRun(seconds, [this] { OnRetryLoad(); });
}

void InterstitialControllerBase::OnRetryLoad() {
  // Raised before the new walk, so that if this round fails as well, the next wait uses the higher
  // exponent.
  ++retryCount;
  AdLogger::Info(sys::Format("{0} OnRetryLoad: Retrying to load line items.  Retry count = {1}", LOG_TAG, retryCount));
  if (AdSlot) {
    for (const std::shared_ptr<LineItem>& lineItem : AdSlot->Ads) {
      // Clearing the marks puts the whole list back in play; without it FindNextCreative would
      // skip each item and find nothing to load.
      if (lineItem) lineItem->ResetAttemptedLoad();
    }
  }
  FindNextCreative();
}

void InterstitialControllerBase::StartExpiryTimeout() {
  // The timer is the eager counterpart of IsPrecacheExpired: with eager reload off, expiry is
  // noticed only when someone asks.
  if (!IsEagerReloadExpiredAdEnabled()) return;
  expiryTimeoutTask = startDelayedRun(GetPrecacheTTL(), [this] { OnExpiryTimeout(); });
}

void InterstitialControllerBase::OnExpiryTimeout() {
  // The expired ad is dropped with a full reset, which brings the state to Idle, and Precache then
  // requests a new one.
  LoadState = LoadStates::Idle;
  Reset(true);
  Precache();
}

// Needs both a timeout as the cause and the client option switched on; any other failure ends the
// load.
bool InterstitialControllerBase::ContinuesLoadingAfter(FailedLoadAdCauses cause) const {
  return cause == FailedLoadAdCauses::Timeout && Parameters() && Parameters()->ClientConfigOptions &&
         Parameters()->ClientConfigOptions->ContinueLoadingI12Enabled();
}

// Ends a running load and, separately, a display that waits for it. The first part applies only in
// state Loading, while the second looks at DisplayState alone, so a waiting display learns of the
// failure even if the load was not running.
void InterstitialControllerBase::HandleAdLoadFailure(FailedLoadAdCauses cause, const Text& message) {
  bool continueLoading = false;
  if (LoadState == LoadStates::Loading) {
    // Leaving Loading before the report and the event means that a further failure arriving in
    // state Failed is not reported again.
    LoadState = LoadStates::Failed;
    FailedLoadAdCause = cause;
    if (ReportService* reports = Reports()) {
      reports->ReportFailedLoadAd(Parameters()->SlotName, AdSlot.get(), Parameters()->SlotType, isPrecache,
                                  MillisecondsSince(loadStartTime), cause, message, creativesAttempted,
                                  GetEventState(DisplayState), restartState, lastProviderError);
    }
    NotifyFailedToLoadAdEvent();
    // The event above is raised in state Failed; only afterwards does the load go back to Loading,
    // so a creative that arrives late can still complete it.
    if (ContinuesLoadingAfter(cause)) {
      LoadState = LoadStates::Loading;
      FailedLoadAdCause = FailedLoadAdCauses::Loading_Continued;
      continueLoading = true;
    }
  }
  if (DisplayState == DisplayStates::Waiting || DisplayState == DisplayStates::Opening) {
    // Only Unfulfilled and Ad_Abandoned keep their meaning for the display; other causes, a
    // timeout for example, become Load_Failed.
    FailedAdCauses showCause = FailedAdCauses::Load_Failed;
    if (cause == FailedLoadAdCauses::Unfulfilled) showCause = FailedAdCauses::Unfulfilled;
    if (cause == FailedLoadAdCauses::Ad_Abandoned) showCause = FailedAdCauses::Ad_Abandoned;
    HandleAdFailure(showCause, message, continueLoading);
  }
}

// --- creative callbacks while loading

void InterstitialControllerBase::OnLoadedAd(ICreativeAdapter& creativeAdapter) {
  AdLogger::Trace(LOG_TAG, "OnLoadedAd");
  // An answer from an adapter that has since been replaced is ignored, here and in
  // OnFailedToLoadAd.
  if (&creativeAdapter != CreativeAdapter.get()) return;
  CancelLoadTimeout();
  CancelDisplayTimeout();
  StartExpiryTimeout();
  // State and completion time are set before the event, so a listener that asks for availability
  // already sees a ready ad.
  LoadState = LoadStates::Ready;
  loadCompleteTime = sys::DateTime::Now();
  if (ReportService* reports = Reports()) {
    const LineItem* lineItem = CurrentLineItem();
    reports->ReportLoadedAd(lineItem, isPrecache, false, MillisecondsSince(loadStartTime),
                            MillisecondsSince(loadCreativeStartTime), creativesAttempted, GetEventState(DisplayState),
                            restartState);
    reports->ReportLoadedAdDetails(lineItem, RequestId, creativeAdapter.NetworkRequestId().value_or(""),
                                   creativeAdapter.GetNetworkType().value_or(""),
                                   creativeAdapter.NetworkLineItemId().value_or(""),
                                   creativeAdapter.GetPublisherRevenue().value_or(0), std::nullopt);
  }
  NotifyLoadedAdEvent();
  // Someone has asked to show the ad before it was loaded: the progress dialog goes and the
  // container is presented at once.
  if (DisplayState == DisplayStates::Waiting) {
    if (progressDialog) progressDialog->Dismiss();
    PresentContainer();
  }
}

void InterstitialControllerBase::OnFailedToLoadAd(ICreativeAdapter& creativeAdapter, const std::string& message) {
  AdLogger::Trace(LOG_TAG, "OnFailedToLoadAd", message);
  if (&creativeAdapter != CreativeAdapter.get()) return;
  // Left running, the timer could fire during the next attempt and skip that creative too.
  CancelCreativeLoadTimeout();
  const LineItem* lineItem = CurrentLineItem();
  // For a third-party creative the message is kept in lastProviderError for the final failure
  // report, and FailedLoadAdCause stays unchanged; other creatives set the cause.
  if (lineItem != nullptr && lineItem->CreativeType == LineItem::AdCreativeType::ThirdParty) {
    providerFailed = true;
    ReportFailedLoadLineItem(lineItem, FailedLoadLineItemCauses::Provider_Failed, message);
    lastProviderError = message;
  } else {
    FailedLoadAdCause = FailedLoadAdCauses::Load_Line_Item_Failed;
    ReportFailedLoadLineItem(lineItem, FailedLoadLineItemCauses::Load_Content_Failed, message);
  }
  FindNextCreative();
}

// --- reset and disposal

void InterstitialControllerBase::DiscardPrecache() {
  AdLogger::Trace(LOG_TAG, "DiscardPrecache");
  LoadState = LoadStates::Idle;
  Reset(true);
}

void InterstitialControllerBase::SetInternalStatesToInitial() {
  LoadState = LoadStates::Idle;
  DisplayState = DisplayStates::Idle;
  restartState = RestartStates::Never;
  isPrecache = false;
}

void InterstitialControllerBase::SetInternalAdParametersToInitial() {
  AdSlotControllerBase::SetInternalAdParametersToInitial();
  // Without an id, an answer to the earlier request no longer passes IsCurrentRequest.
  RequestId.reset();
  loadCreativeStartTime = {};
  displayStartTime = {};
  attemptStartTime = {};
  openContainerTime = {};
  lastContainerVisibleTime = {};
  lastContainerHiddenTime = {};
  adContainer.reset();
  AdSlot.reset();
  SurfaceName.reset();
  didReportImpression = false;
  retryCount = 0;
  rewardCreditGranted = false;
  adCompleted = false;
  closeAllowed = false;
  closeDelaySec = 0;
  remainingCloseDelay = 0;
  closeDelayStartTime = {};
}

// Reset(false) with no display under way keeps the load state, slot and request id, and only stops
// timers and destroys the creative. With forceReset, or during a display, states, parameters and
// dialogs are cleared as well.
void InterstitialControllerBase::Reset(bool forceReset) {
  AdLogger::Trace(LOG_TAG, "Reset", forceReset);
  CancelRetryLoadDelay();
  CancelLoadTimeout();
  CancelExpiryTimeout();
  // Reported and raised first, while the line item, display start time and surface name are still
  // there to be read.
  if (DisplayState == DisplayStates::Displayed) {
    if (ReportService* reports = Reports()) {
      reports->ReportDismissedAd(CurrentLineItem(), MillisecondsSince(displayStartTime));
    }
    NotifyDismissedAdEvent();
  }
  // The reference stays until the next accepted line item replaces it.
  DestroyCreativeAdapter();
  if (forceReset || DisplayState != DisplayStates::Idle) {
    SetInternalStatesToInitial();
    // Carries out a Dispose that came during a display. DisplayState is Idle by now, so Dispose
    // does not defer again, and its Reset(false) skips this branch, so the calls do not recurse
    // further. That inner reset does the remaining steps, hence the return.
    if (destroyDeferred) {
      destroyDeferred = false;
      Dispose();
      return;
    }
    SetInternalAdParametersToInitial();
    StopPendingDialogsAndTimers();
  }
  DismissConfirmationDialog();
  closeAllowed = false;
  if (CreativeAdapter) CreativeAdapter->IsCloseAllowedUpdate(false);
  // Draws anew, so the frequency decision is made per ad and not once for the controller.
  RecomputePretendToShowAd();
}

void InterstitialControllerBase::StopPendingDialogsAndTimers() {
  if (progressDialog) progressDialog->Dismiss();
  CancelDisplayTimeout();
  CancelCreativeLoadTimeout();
  CancelCloseDelay();
  CancelPendingReportBackgrounded();
  CancelExpiryTimeout();
}

void InterstitialControllerBase::DismissConfirmationDialog() {
  if (confirmationDialog) confirmationDialog->Dismiss();
}

void InterstitialControllerBase::Dispose() {
  AdLogger::Trace(LOG_TAG, "Dispose");
  // During a display the call is only remembered; the Reset that ends the display finds the flag
  // and disposes then.
  if (DisplayState != DisplayStates::Idle) {
    destroyDeferred = true;
    return;
  }
  // Only an ad that was loaded and not used is reported as discarded; a load still running or
  // failed is dropped without this report.
  if (LoadState == LoadStates::Ready) {
    if (ReportService* reports = Reports()) {
      reports->ReportDiscardedAd(CurrentLineItem(), MillisecondsSince(loadCompleteTime), DiscardCauses::Destroyed);
    }
  }
  Reset(false);
}

// --- timers

// Dropping a pending run cancels it.
void InterstitialControllerBase::CancelCreativeLoadTimeout() { creativeLoadTimeoutTask.reset(); }
void InterstitialControllerBase::CancelLoadTimeout() { loadTimeoutTask.reset(); }
void InterstitialControllerBase::CancelDisplayTimeout() { displayTimeoutTask.reset(); }
void InterstitialControllerBase::CancelRetryLoadDelay() { loadRetryTask.reset(); }
void InterstitialControllerBase::CancelExpiryTimeout() { expiryTimeoutTask.reset(); }
void InterstitialControllerBase::CancelPendingReportBackgrounded() { reportBackgroundedAdTask.reset(); }
void InterstitialControllerBase::CancelCloseDelay() { closeDelayTask.reset(); }

}  // namespace Qalvi::QADE

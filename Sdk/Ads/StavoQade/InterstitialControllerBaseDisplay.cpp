// The display half of InterstitialControllerBase: the show request, presenting the loaded ad, the
// display callbacks of the adapter and the container, the close delay and the closes, the reward
// credit, show failures and the completion of a shown ad.
//
// A container closed by this controller sends no message any more (closing takes it out of the
// registry), so every close the controller makes itself is followed by its own completion of the ad.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/IConfirmationDialog.h"
#include "Sdk/Ads/Engine/IProgressDialog.h"
#include "Sdk/Ads/StavoQade/AdImpressionDetailsBuilder.h"
#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"
#include "Sdk/Ads/StavoQade/InterstitialAdContainer.h"
#include "Sdk/Ads/StavoQade/InterstitialControllerBase.h"
#include "Sdk/Ads/StavoQade/PlatformConfirmationDialog.h"
#include "Sdk/Ads/StavoQade/PlatformProgressDialog.h"
#include "Sdk/Ads/StavoQade/ReportDurations.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"

namespace Qalvi::QADE {

namespace {

// A background report waits this long in ReportBackgroundAd before it is sent, and a newer one
// replaces it while it waits.
constexpr double BACKGROUND_REPORT_DELAY_SECONDS = 10;
constexpr std::string_view CONTAINER_REFUSED = "adContainer could not be created";

// A default-constructed DateTime stands for a moment that has not happened yet; the background and
// resume reports test their start points with this before measuring from them.
bool IsSet(const sys::DateTime& time) { return time != sys::DateTime(); }

// For report arguments that are plain strings: a missing text goes out as an empty one.
std::string TextOrEmpty(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// "InterstitialControllerBase " followed by the text.
std::string DisplayLine(std::string_view text) {
  return std::string(InterstitialControllerBase::LOG_TAG) + " " + std::string(text);
}

}  // namespace

// --- 1. Show

void InterstitialControllerBase::Show(const Text& surfaceName, bool precachedOnly) {
  AdLogger::Trace(LOG_TAG, "Show", surfaceName, precachedOnly);
  // A missing surface does not stop the show. It is only logged here, and ReportImpression later
  // leaves out the surfaced impression report.
  if (!surfaceName || surfaceName->empty()) {
    AdLogger::Warning(DisplayLine("show: Surface should not be null or empty"));
  }
  SurfaceName = surfaceName;
  // A show already waiting, opening or on display is left to run; the second request ends here
  // without an event or a report.
  if (DisplayState != DisplayStates::Idle) {
    AdLogger::Warning(DisplayLine("show: display state is not idle"));
    return;
  }
  const Text slotName = Parameters() ? Parameters()->SlotName : Text();
  const LineItem::AdSlotType slotType = Parameters() ? Parameters()->SlotType : LineItem::AdSlotType::None;
  ReportService* reports = Reports();
  // The frequency cap chose to skip this show. DisplayState stays Idle and a loaded ad is left as
  // it is for a later show; the verdict is then worked out anew, so that one skip does not decide
  // the next show.
  if (pretendToShowAd) {
    if (reports != nullptr) reports->ReportSkippedAd(slotName, slotType);
    NotifySkippedAdEvent();
    RecomputePretendToShowAd();
    return;
  }
  // The expired ad is reported before the reset, because its line item and load time belong to the
  // ad about to be dropped. After the reset the show goes on and, unless precachedOnly is set,
  // loads a new ad.
  if (IsPrecacheExpired()) {
    if (reports != nullptr) {
      reports->ReportDiscardedAd(CurrentLineItem(), MillisecondsSince(loadCompleteTime), DiscardCauses::Precache_Expired);
    }
    LoadState = LoadStates::Idle;
    Reset(true);
  }
  // With precachedOnly the failed state is kept on purpose: the switch further down reads
  // LoadState and FailedLoadAdCause to tell why there is no ad.
  if (LoadState == LoadStates::Failed && !precachedOnly) {
    AdLogger::Warning(DisplayLine("show: LoadState == FAILED and not precachedOnly, calling Reset(true)"));
    Reset(true);
  }
  // A reset forgets the surface with the rest of the last ad; this show keeps its own.
  SurfaceName = surfaceName;

  // The state must leave Idle before a failure can be handled: AdCompleted returns without a reset
  // when both DisplayState and LoadState are Idle. The start time taken next is the base of the
  // attempt durations in the later reports.
  DisplayState = DisplayStates::Waiting;
  attemptStartTime = sys::DateTime::Now();
  if (reports != nullptr) {
    const LineItem* lineItem = CurrentLineItem();
    const ICreativeAdapter* adapter = CreativeAdapter.get();
    // A line item without an impression id, or no line item at all, is reported under the id of
    // the selectAds request.
    const Text impressionId = lineItem != nullptr && lineItem->ImpressionId ? lineItem->ImpressionId : RequestId;
    reports->ReportAttemptAd(slotName, slotType, adapter != nullptr ? adapter->NetworkLineItemId() : Text(),
                             adapter != nullptr ? adapter->NetworkLineItemName() : Text(), LoadState,
                             LoadState == LoadStates::Idle ? 0 : MillisecondsSince(loadStartTime), 0, impressionId,
                             adapter != nullptr ? TextOrEmpty(adapter->GetNetworkType()) : std::string(),
                             adapter != nullptr ? TextOrEmpty(adapter->GetCreativeId()) : std::string());
  }

  // A precachedOnly show never starts a load: only a Ready ad passes this switch, and the other
  // states end the show here with a cause of their own.
  if (precachedOnly) {
    switch (LoadState) {
      case LoadStates::Idle:
        HandleAdFailure(FailedAdCauses::No_Ad,
                        std::string("game called i12.show with precachedOnly flag without ever trying to precache"),
                        false);
        return;
      case LoadStates::Failed:
        HandleAdFailure(FailedLoadAdCause == FailedLoadAdCauses::Unfulfilled ? FailedAdCauses::Unfulfilled
                                                                             : FailedAdCauses::Load_Failed,
                        std::string("game called i12.show with precachedOnly flag but precache failed"), false);
        return;
      case LoadStates::Loading:
        // This path avoids HandleAdFailure, whose completion would reset the controller and with
        // it the running load. Only the show is given up: the state returns to Idle, the failure
        // is reported and raised directly, and the ad still loading stays available for a later
        // show.
        DisplayState = DisplayStates::Idle;
        if (reports != nullptr) {
          reports->ReportFailedAd(slotName, AdSlot.get(), slotType, SurfaceName, MillisecondsSince(attemptStartTime), 0,
                                  FailedAdCauses::Ad_Abandoned,
                                  std::string("game called i12.show with precachedOnly and we were still loading."), 0);
        }
        NotifyFailedToDisplayAdEvent();
        return;
      case LoadStates::Ready:
        break;
    }
  }

  // LoadAd acts only from LoadState Idle, so a load under way or a Ready ad is not disturbed.
  // LoadState is read again below because this call may have changed it.
  LoadAd();
  // One time-out covers both the wait for the load and the opening of the ad; AdDidAppear cancels
  // it.
  StartDisplayTimeout();
  if (LoadState == LoadStates::Loading) {
    // The dialog covers the wait for the load and is dismissed by StopPendingDialogsAndTimers.
    progressDialog = std::make_shared<PlatformProgressDialog>();
    progressDialog->SetMessage(std::string(LOADING_MESSAGE));
    progressDialog->Show();
  } else if (LoadState == LoadStates::Ready) {
    PresentContainer();
  }
}

void InterstitialControllerBase::StartDisplayTimeout() {
  // The callback may hold a plain this because the controller owns the task, and dropping the task
  // cancels it.
  displayTimeoutTask = startDelayedRun(GetDefaultInterstitialTimeoutSeconds(), [this] { OnDisplayTimeout(); });
}

void InterstitialControllerBase::OnDisplayTimeout() {
  AdLogger::Error(DisplayLine("OnDisplayTimeout: Failed to display ad on time"));
  // Only a creative caught in the middle of its load has a line item to report as abandoned.
  if (LoadState == LoadStates::Loading && CreativeAdapter && AdSlot) {
    ReportFailedLoadLineItem(CurrentLineItem(), FailedLoadLineItemCauses::Ad_Abandoned, std::string("displayTimeout"));
  }
  // The time-out goes through the load failure path rather than straight to HandleAdFailure, since
  // with the continue-loading option the show may end while the load goes on.
  HandleAdLoadFailure(FailedLoadAdCauses::Timeout, std::string("OnDisplayTimeout"));
}

// --- 2. Presenting and appearance

void InterstitialControllerBase::PresentContainer() {
  // A second call while the ad is opening would ask for another container and report the line item
  // as shown twice.
  if (DisplayState == DisplayStates::Opening) return;
  DisplayState = DisplayStates::Opening;
  openContainerTime = sys::DateTime::Now();
  const LineItem* lineItem = CurrentLineItem();
  if (ReportService* reports = Reports()) {
    if (lineItem != nullptr && lineItem->IsIncentivized()) reports->ReportActivityStarted(lineItem);
    reports->ReportShowLineItem(lineItem, MillisecondsSince(attemptStartTime));
  }
  // A direct ad presents itself, so no container is made and adContainer is not set for it. Its
  // appearance is learned from OnDisplayedAd and its end from OnClosedAd, and code that passes
  // adContainer.get() to the adapter passes null.
  if (CreativeAdapter && CreativeAdapter->IsDirect()) {
    CreativeAdapter->ShowDirectAd(SurfaceName);
    return;
  }
  std::shared_ptr<InterstitialAdContainer> container =
      InterstitialAdContainer::Create(std::static_pointer_cast<InterstitialControllerBase>(shared_from_this()));
  // A container the platform refused never reports its creation: the show ends here, not in Opening.
  if (!container->GetNativeHandle().HasObject()) {
    HandleAdFailure(FailedAdCauses::Display_Failed, std::string(CONTAINER_REFUSED), false);
    return;
  }
  // Besides keeping the container alive, this list tells AdCompleted that a creation message is
  // still due and that the reset has to wait for it.
  containersAwaitingCreation.push_back(std::move(container));
}

void InterstitialControllerBase::OnAdContainerCreated(const std::shared_ptr<IAdContainer>& container) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerCreated");
  // The message holds the container only for the call: keep it until it is stored or closed.
  const std::shared_ptr<IAdContainer> created = container;
  std::erase(containersAwaitingCreation, created);
  if (!created) return;
  // The ad this container was asked for is gone, for example after a reset, so the container is
  // closed without being stored and the present state is not touched.
  if (LoadState != LoadStates::Ready) {
    created->CloseAd();
    return;
  }
  adContainer = created;
  // AdCompleted ran while the container was still on its way: it set this flag and returned
  // without a reset. The close and the reset it put off are made here.
  if (adCompleted) {
    adContainer->CloseAd();
    Reset(false);
    return;
  }
  // For an ad in a container, this message counts as the appearance; OnDisplayedAd is not waited
  // for.
  if (CreativeAdapter) CreativeAdapter->ShowAd(adContainer.get());
  AdDidAppear();
}

void InterstitialControllerBase::OnDisplayedAd(ICreativeAdapter& creativeAdapter) {
  AdLogger::Trace(LOG_TAG, "OnDisplayedAd");
  // Adapters are compared by address, so a callback from a replaced adapter, or one that comes
  // when there is no current adapter, changes nothing.
  if (&creativeAdapter != CreativeAdapter.get()) return;
  AdDidAppear();
}

void InterstitialControllerBase::AdDidAppear() {
  DisplayState = DisplayStates::Displayed;
  // From here on these timers would act against an ad the player is looking at: the display
  // time-out would fail it and the expiry would treat it as stale.
  CancelDisplayTimeout();
  CancelCreativeLoadTimeout();
  CancelExpiryTimeout();
  // When closing is already allowed the delay is not run again; the adapter is only told, now that
  // a container may exist.
  if (closeAllowed) {
    if (CreativeAdapter) CreativeAdapter->OnCloseAllowedChanged(adContainer.get());
  } else {
    StartCloseDelay();
  }
  displayStartTime = sys::DateTime::Now();
  // The details are stored before NotifyDisplayedAdEvent, so a handler of that event finds this
  // ad's details in ClientStorage and not those of the ad before.
  SetAdImpressionDetails();
  // An ad may be reported as appearing more than once, by its container and by its adapter. The
  // flag keeps its impression and revenue reports to one set, and HandleAdFailure reads it to tell
  // a failure after the impression from one before it.
  if (!didReportImpression) {
    didReportImpression = true;
    const LineItem* lineItem = CurrentLineItem();
    if (ReportService* reports = Reports()) {
      reports->ReportDisplayedAd(lineItem, MillisecondsSince(attemptStartTime), MillisecondsSince(openContainerTime), 0);
    }
    ReportImpression();
    // An outside network's creative tells its revenue later, through OnReceivedIlrd.
    if (lineItem == nullptr || lineItem->CreativeType != LineItem::AdCreativeType::ThirdParty) {
      SendIlrdToClient();
      ReportImpressionIlrd();
    }
  }
  NotifyDisplayedAdEvent();
}

// --- 3. Show failure

void InterstitialControllerBase::HandleAdFailure(FailedAdCauses cause, const Text& message, bool continueLoading) {
  const Text slotName = Parameters() ? Parameters()->SlotName : Text();
  const LineItem::AdSlotType slotType = Parameters() ? Parameters()->SlotType : LineItem::AdSlotType::None;
  ReportService* reports = Reports();
  // This report says that the load goes on although the show failed. It comes in addition to the
  // failure reports below, not in their place.
  if (continueLoading && reports != nullptr) {
    reports->ReportContinueLoadAd(slotName, AdSlot.get(), slotType, isPrecache, MillisecondsSince(attemptStartTime),
                                  FailedLoadAdCauses::Timeout, message, creativesAttempted, GetEventState(DisplayState),
                                  restartState, !didReportImpression);
  }
  // Once the impression is out, the show has been reported as displayed. A later failure therefore
  // only raises the event, and no failed-ad report contradicts the impression.
  if (didReportImpression) {
    NotifyFailedToDisplayAdEvent();
  } else if (reports != nullptr) {
    const LineItem* lineItem = CurrentLineItem();
    const ICreativeAdapter* adapter = CreativeAdapter.get();
    const std::string impressionId = lineItem != nullptr ? TextOrEmpty(lineItem->ImpressionId) : std::string();
    reports->ReportFailedAd(slotName, AdSlot.get(), slotType, SurfaceName, MillisecondsSince(attemptStartTime), 0, cause,
                            message, MillisecondsSince(openContainerTime));
    reports->ReportFailedAdDetails(
        impressionId, adapter != nullptr ? TextOrEmpty(adapter->NetworkLineItemId()) : std::string(),
        adapter != nullptr ? TextOrEmpty(adapter->NetworkLineItemName()) : std::string(),
        adapter != nullptr ? adapter->GetPublisherRevenue() : std::nullopt,
        adapter != nullptr ? TextOrEmpty(adapter->NetworkRequestId()) : std::string(),
        adapter != nullptr ? TextOrEmpty(adapter->GetNetworkType()) : std::string(), MillisecondsSince(loadCompleteTime),
        adapter != nullptr ? TextOrEmpty(adapter->GetCreativeId()) : std::string());
    if (cause == FailedAdCauses::Unfulfilled) {
      reports->ReportUnfulfilled(slotName, impressionId, GetUnfulfilledMask(AdSlot.get()), lastProviderError);
    }
  }
  // Completion comes last because it may reset the controller, while the reports above still read
  // the slot, the line item and the adapter.
  AdCompleted(continueLoading);
}

// --- 4. Completion

void InterstitialControllerBase::AdCompleted(bool continueLoading) {
  if (DisplayState != DisplayStates::Idle) {
    // OnAdContainerCreated reads this flag to learn that the ad ended before its container
    // arrived.
    adCompleted = true;
    if (adContainer) {
      adContainer->CloseAd();
    } else if (DisplayState == DisplayStates::Opening && !(CreativeAdapter && CreativeAdapter->IsDirect()) &&
               !containersAwaitingCreation.empty()) {
      // The container still to come is closed when it reports its creation.
      return;
    }
  } else {
    // With neither a show nor a load there is nothing to end, and no reset is made.
    if (LoadState == LoadStates::Idle) return;
    adCompleted = true;
    if (adContainer) adContainer->CloseAd();
  }
  const bool continueLoadingEnabled = Parameters() && Parameters()->ClientConfigOptions &&
                                      Parameters()->ClientConfigOptions->ContinueLoadingI12Enabled();
  // Both the client option and the caller must agree. For example, a show in Waiting then returns
  // to Idle and the load runs on, while the same call in Opening or Displayed logs an error and
  // falls through to the reset.
  if (continueLoadingEnabled && continueLoading) {
    if (DisplayState == DisplayStates::Waiting) {
      DisplayState = DisplayStates::Idle;
      // Only the show is over: the ad the load goes on for may still be shown.
      adCompleted = false;
      // The show's time-out must go with it, or it would later fire for a show that has already
      // ended.
      StopPendingDialogsAndTimers();
      return;
    }
    AdLogger::Error(DisplayLine("AdCompleted: Unexpected DisplayState ") +
                    std::string(sys::EnumNames<DisplayStates>::Name(DisplayState)) + " while continuing loading.");
  }
  Reset(false);
}

void InterstitialControllerBase::OnClosedAd(ICreativeAdapter& creativeAdapter) {
  AdLogger::Trace(LOG_TAG, "OnClosedAd");
  if (&creativeAdapter != CreativeAdapter.get()) return;
  AdCompleted(false);
}

void InterstitialControllerBase::OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& container) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerDestroyed");
  // A message about a container that is not the current one must not end the ad now on display.
  if (!container || container != adContainer) return;
  AdCompleted(false);
}

void InterstitialControllerBase::OnFailedToDisplayAd(ICreativeAdapter& creativeAdapter) {
  AdLogger::Trace(LOG_TAG, "OnFailedToDisplayAd");
  if (&creativeAdapter != CreativeAdapter.get()) return;
  HandleAdFailure(FailedAdCauses::Display_Failed, std::nullopt, false);
}

// --- 5. Impression reporting

void InterstitialControllerBase::ReportImpression() {
  ReportService* reports = Reports();
  if (reports == nullptr) return;
  const LineItem* lineItem = CurrentLineItem();
  const ICreativeAdapter* adapter = CreativeAdapter.get();
  // The time in cache counts only for a precached ad: one shown 3 s after its load completed gives
  // about 3000, while an ad loaded for a waiting show gives 0.
  const std::int64_t cachedMs = isPrecache ? MillisecondsSince(loadCompleteTime) : 0;
  const Text networkType = NetworkTypeOrMissing(adapter);
  reports->ReportImpression(lineItem, networkType, cachedMs);
  // The surfaced report is sent in addition to the plain one, and only when the show named a
  // surface.
  if (SurfaceName && !SurfaceName->empty()) {
    reports->ReportImpressionSurfaced(lineItem, networkType, SurfaceName, cachedMs);
  }
  reports->ReportImpressionDetails(lineItem, adapter, networkType, cachedMs);
}

void InterstitialControllerBase::SetAdImpressionDetails() {
  const LineItem* lineItem = CurrentLineItem();
  if (lineItem == nullptr || !CreativeAdapter) return;
  ClientStorage::SetLastFullScreenAdImpressionDetails(BuildAdImpressionDetails(*lineItem, *CreativeAdapter));
}

void InterstitialControllerBase::SendIlrdToClient() {
  const LineItem* lineItem = CurrentLineItem();
  if (lineItem == nullptr || !CreativeAdapter) return;
  AdRevenueDetails revenue;
  // An adapter that knows no revenue still yields impression data for the client, with a revenue
  // of 0.
  revenue.revenue = CreativeAdapter->GetRevenue().value_or(0.0);
  revenue.currencyType = std::string(DEFAULT_CURRENCY_TYPE);
  InvokeOnTrackImpressionData(AdImpressionData(BuildAdImpressionDetails(*lineItem, *CreativeAdapter), revenue));
}

void InterstitialControllerBase::ReportImpressionIlrd() {
  const LineItem* lineItem = CurrentLineItem();
  if (lineItem == nullptr || !CreativeAdapter) {
    AdLogger::Error(DisplayLine(
        "ReportImpressionIlrd: Failed to call reportImpressionIlrd due to line item or creativeAdapter is not available"));
    return;
  }
  if (ReportService* reports = Reports()) {
    reports->ReportImpressionIlrd(TextOrEmpty(lineItem->ImpressionId), TextOrEmpty(CreativeAdapter->GetAdUnitFormat()),
                                  CreativeAdapter.get());
  }
  // This clears the figures that SendIlrdToClient reads, so the client must be sent its data
  // before this method runs; both callers keep that order.
  CreativeAdapter->ClearRevenueData();
}

void InterstitialControllerBase::OnReceivedIlrd() {
  AdLogger::Trace(LOG_TAG, "OnReceivedIlrd");
  // AdDidAppear leaves this step out for ThirdParty creatives, so their revenue reaches the client
  // and the report service from here.
  SendIlrdToClient();
  ReportImpressionIlrd();
}

// --- 6. Close delay

void InterstitialControllerBase::StartCloseDelay() {
  // Without a delay of at least 1 s closing is allowed at once, inside this call and without a
  // timer.
  if (closeDelaySec < 1) {
    SetCloseAllowed();
    return;
  }
  closeDelayTask = startDelayedRun(closeDelaySec, [this] { SetCloseAllowed(); });
  // PauseCloseDelayTimer measures the elapsed part of the delay from this moment.
  closeDelayStartTime = sys::DateTime::Now();
}

bool InterstitialControllerBase::IsCloseAllowed() {
  AdLogger::Trace(LOG_TAG, "IsCloseAllowed");
  return closeAllowed;
}

void InterstitialControllerBase::SetCloseAllowed() {
  AdLogger::Trace(LOG_TAG, "SetCloseAllowed");
  // The flag is set before the adapter is told, so an adapter that asks IsCloseAllowed from within
  // these calls gets true.
  closeAllowed = true;
  if (CreativeAdapter) {
    CreativeAdapter->IsCloseAllowedUpdate(true);
    CreativeAdapter->OnCloseAllowedChanged(adContainer.get());
  }
}

void InterstitialControllerBase::PauseCloseDelayTimer() {
  AdLogger::Trace(LOG_TAG, "PauseCloseDelayTimer");
  // Without a timer there is nothing to pause, and the remaining time is left unchanged.
  if (!closeDelayTask) return;
  // Only whole elapsed seconds are taken off. With a delay of 5 s paused after 2.7 s, 2 are
  // counted and 3 remain, so the player waits slightly longer, not shorter.
  const auto elapsedSeconds =
      static_cast<std::int32_t>(std::trunc((sys::DateTime::Now() - closeDelayStartTime).TotalSeconds()));
  remainingCloseDelay = closeDelaySec - elapsedSeconds;
  CancelCloseDelay();
}

void InterstitialControllerBase::ResumeCloseDelayTimer() {
  AdLogger::Trace(LOG_TAG, "ResumeCloseDelayTimer");
  if (remainingCloseDelay > 0) closeDelayTask = startDelayedRun(remainingCloseDelay, [this] { SetCloseAllowed(); });
  // The remainder is used up by one resume; a second resume without a pause in between finds 0 and
  // starts no timer.
  remainingCloseDelay = 0;
}

void InterstitialControllerBase::RestartCloseDelay() {
  AdLogger::Trace(LOG_TAG, "RestartCloseDelay");
  // The full closeDelaySec counts again from now, unlike a resume, which runs only what was left.
  CancelCloseDelay();
  StartCloseDelay();
}

// --- 7. Closing

void InterstitialControllerBase::OnUserRequestedClose(const std::shared_ptr<IAdContainer>& container) {
  AdLogger::Trace(LOG_TAG, "OnUserRequestedClose");
  // The player's close is obeyed only for the current container and only after the close delay has
  // allowed it.
  if (!container || container != adContainer || !closeAllowed) return;
  if (CreativeAdapter) {
    // The adapter is asked instead of the ad being ended here. Its own request arrives in
    // OnCreativeAdapterRequestClose, where an ungranted reward is checked before the ad may end.
    CreativeAdapter->RequestClose();
  } else {
    AdCompleted(false);
  }
}

void InterstitialControllerBase::OnCreativeAdapterRequestClose(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnCreativeAdapterRequestClose");
  const LineItem* lineItem = CurrentLineItem();
  // A rewarded ad that has not yet given its credit asks the player for confirmation. After the
  // credit, or for an ad without a reward, the close goes ahead at once.
  if (!rewardCreditGranted && lineItem != nullptr && lineItem->IsIncentivized()) {
    HandleIncentivizedCloseBeforeCredit();
  } else if (adContainer) {
    // Only an ad in a container ends here; a direct ad ends when its adapter reports OnClosedAd.
    AdCompleted(false);
  }
}

void InterstitialControllerBase::OnClickedAd(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnClickedAd");
  const LineItem* lineItem = CurrentLineItem();
  // This is decided before the event is raised, because the handler is the game's own code and may
  // change the controller, after which the line item pointer could no longer be relied on.
  const bool closes = lineItem != nullptr && lineItem->CloseAdOnClickthrough && adContainer;
  // The game hears of the click before the dismissal the close brings.
  NotifyClickedAdEvent();
  if (closes) AdCompleted(false);
}

void InterstitialControllerBase::OnAdContainerVisible(const std::shared_ptr<IAdContainer>& container) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerVisible");
  if (container && container == adContainer && CreativeAdapter) CreativeAdapter->OnAdVisible();
}

void InterstitialControllerBase::OnAdContainerHidden(const std::shared_ptr<IAdContainer>& container) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerHidden");
  if (container && container == adContainer && CreativeAdapter) CreativeAdapter->OnAdHidden();
}

void InterstitialControllerBase::HandleIncentivizedCloseBeforeCredit() {
  if (!adContainer) return;
  // The time shown is fixed when the dialog opens, so the player's thinking time is not counted.
  // An ad shown for 8 s whose dialog is answered 4 s later is reported with about 8000 ms by
  // either button.
  const std::int64_t shownMs = MillisecondsSince(displayStartTime);
  DismissConfirmationDialog();
  const LineItem* lineItem = CurrentLineItem();
  // The dialog's answers hold the controller weakly: they do not keep it alive, and an answer that
  // comes after it is gone does nothing. While an answer runs, the locked pointer holds the
  // controller until the callback returns.
  const std::weak_ptr<AdSlotControllerBase> target = weak_from_this();
  auto stop = [target, shownMs] {
    const auto controller = std::static_pointer_cast<InterstitialControllerBase>(target.lock());
    if (!controller) return;
    if (ReportService* reports = controller->Reports()) {
      reports->ReportActivityCancelDialog(controller->CurrentLineItem(), shownMs, true);
    }
    controller->DismissConfirmationDialog();
    controller->AdCompleted(false);
  };
  auto resume = [target, shownMs] {
    const auto controller = std::static_pointer_cast<InterstitialControllerBase>(target.lock());
    if (!controller) return;
    if (ReportService* reports = controller->Reports()) {
      reports->ReportActivityCancelDialog(controller->CurrentLineItem(), shownMs, false);
    }
    controller->DismissConfirmationDialog();
    // This takes back the OnAdHidden sent when the dialog was opened.
    if (controller->CreativeAdapter) controller->CreativeAdapter->OnAdVisible();
    controller->ReportResumedAd();
  };
  // The positive button carries the stop action and the negative one resumes the ad, so replaced
  // texts must keep that meaning. Each text comes from the line item's localizations, or from the
  // default when its key is missing.
  confirmationDialog = PlatformConfirmationDialog::Create(
      GetConfirmationText(lineItem, CONFIRM_DISMISS_MSG_KEY, DEFAULT_CONFIRM_DISMISS_MSG),
      GetConfirmationText(lineItem, CONFIRM_DISMISS_POSITIVE_KEY, DEFAULT_CONFIRM_DISMISS_POSITIVE_MSG), std::move(stop),
      GetConfirmationText(lineItem, CONFIRM_DISMISS_NEGATIVE_KEY, DEFAULT_CONFIRM_DISMISS_NEGATIVE_MSG),
      std::move(resume));
  confirmationDialog->Show();
  // The container stays open under the dialog, so the adapter is told here that its ad is covered.
  if (CreativeAdapter) CreativeAdapter->OnAdHidden();
  ReportBackgroundAd();
}

// --- 8. Background and resume reports

void InterstitialControllerBase::ReportBackgroundAd() {
  // The hidden time is noted before the early return below because ReportResumedAd measures the
  // length of the absence from it.
  lastContainerHiddenTime = sys::DateTime::Now();
  if (!IsSet(lastContainerVisibleTime)) return;
  const std::int64_t displayMs = MillisecondsBetween(displayStartTime, lastContainerHiddenTime);
  // Time on display counts only for an ad that was in Displayed when it was hidden; in other
  // states 0 is sent.
  const std::int64_t backgroundMs = DisplayState == DisplayStates::Displayed ? displayMs : 0;
  const DisplayStates displayState = DisplayState;
  CancelPendingReportBackgrounded();
  // State and durations are copied now and sent as they were when the ad was hidden, not as they
  // are when the timer fires. The slot and the report service are looked up at that later time,
  // because a reset may have dropped the slot.
  reportBackgroundedAdTask =
      startDelayedRun(BACKGROUND_REPORT_DELAY_SECONDS, [this, displayState, displayMs, backgroundMs] {
        ReportService* reports = Reports();
        if (!AdSlot || reports == nullptr) return;
        reports->ReportBackgroundedAd(CurrentLineItem(), displayState, 0, displayMs, backgroundMs);
      });
}

void InterstitialControllerBase::ReportResumedAd() {
  const sys::DateTime now = sys::DateTime::Now();
  // The display time starts over at the resume. With an ad shown at 0 s, covered at 8 s, resumed
  // at 12 s and covered again at 15 s, the second stretch is about 3000 ms, and this resume
  // reports an absence of about 4000 ms.
  if (DisplayState == DisplayStates::Displayed) displayStartTime = now;
  lastContainerVisibleTime = now;
  if (!IsSet(lastContainerHiddenTime)) return;
  if (ReportService* reports = Reports()) {
    reports->ReportResumedAd(CurrentLineItem(), DisplayState,
                             MillisecondsBetween(lastContainerHiddenTime, lastContainerVisibleTime), false);
  }
}

// --- 9. Reward credit

void InterstitialControllerBase::OnIncentivizedAdCredit() {
  AdLogger::Trace(LOG_TAG, "OnIncentivizedAdCredit");
  if (rewardCreditGranted) return;
  // The flag is set before the reward is examined, so even a reward without worth, or a missing
  // queue, counts as credited: a repeated call does nothing, and the ad can then be closed without
  // the confirmation.
  rewardCreditGranted = true;
  const LineItem* lineItem = CurrentLineItem();
  if (!AdSlot || lineItem == nullptr || !lineItem->IncentivizedReward || !lineItem->IncentivizedReward->HasWorth()) {
    return;
  }
  // The completion is reported before the queue is checked, so it goes out even when no credit can
  // be queued.
  if (ReportService* reports = Reports()) reports->ReportActivityClientComplete(lineItem);
  if (!incentivizedCreditQueue) {
    AdLogger::Error(DisplayLine("OnIncentivizedAdCredit: incentivizedCreditQueue is null"));
    return;
  }
  if (const std::shared_ptr<StavoQadeCredit>& credit = lineItem->IncentivizedCredit) {
    // The credit is filled in before it enters the queue, so that it carries the surface and the
    // ids of the ad that earned it.
    credit->SetSurfaceName(SurfaceName);
    credit->LineItemId = lineItem->LineItemId;
    credit->CreativeId = lineItem->CreativeId;
    incentivizedCreditQueue->AddCredit(credit);
  }
}

// --- callbacks without a display step of their own

void InterstitialControllerBase::OnAdResized() { AdLogger::Trace(LOG_TAG, "OnAdResized"); }
void InterstitialControllerBase::OnAdCollapsed() { AdLogger::Trace(LOG_TAG, "OnAdCollapsed"); }

}  // namespace Qalvi::QADE

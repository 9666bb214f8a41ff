#pragma once
// The engine-side event reporter. Every report operation builds one event and queues it: before Start
// the event waits in memory, afterwards it goes to the report store, and the stored events are uploaded
// in batches to the engine server's "report" endpoint: on a timer re-armed at the start of every upload
// cycle, after events that ask for it, and again after failures, 0, 1, 2, 4 and 8 s later, at most five
// re-sends in a row. A cycle marks its batch pending, so no event is in two uploads at once, and after
// the answer deletes (success) or returns to the queue (failure) exactly that batch; an event that
// failed five uploads is deleted unsent.
//
// Main thread only: the store's tasks continue on the main thread and the timers run there. Make it
// with std::make_shared; continuations hold it weakly, so one that ends after the service is gone does
// nothing. It shares the store service with nobody.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/StavoQade/AdSlot.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"
#include "Sdk/Ads/StavoQade/DelayedRun.h"
#include "Sdk/Ads/StavoQade/IAdService.h"
#include "Sdk/Ads/StavoQade/ICreativeAdapter.h"
#include "Sdk/Ads/StavoQade/ILocalStorageService.h"
#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Ads/StavoQade/ReportEvent.h"
#include "Sdk/Ads/StavoQade/ReportFields.h"

namespace Qalvi::QADE {

class ReportService final : public IReportService, public IAdService, public std::enable_shared_from_this<ReportService> {
 public:
  using Timer = DelayedRun;
  using StartTimer = StartDelayedRun;

  static constexpr std::string_view LOG_TAG = "ReportService";
  static constexpr std::string_view DIVIDER = ":";
  static constexpr std::string_view BIDDING_KEY = "bidding";
  static constexpr std::string_view CHARTBOOST = "chartboost";
  static constexpr int MAX_ATTEMPTS = 5;
  static constexpr int EXPONENTIAL_BACKOFF_BASE = 2;
  static constexpr int DEFAULT_AUTO_FLUSH_INTERVAL = 300;

  // The engine's delayed main-thread run.
  static StartTimer MainThreadTimer();

  // Raises sys::ArgumentNullException without a configuration or a store.
  ReportService(std::shared_ptr<InitializationConfiguration> configuration,
                std::shared_ptr<ILocalStorageService> localStorageService, StartTimer startTimer = MainThreadTimer());
  ~ReportService() override;

  // Starts the store, stores the events queued so far in order and runs one upload cycle.
  void Start() override;
  // Closes the store and cancels the timed flush; cycles under way find no store and end.
  void Destroy() override;

  // Uploads are skipped and count as successful, for every instance.
  static void SetTestMode(bool testMode);

  // The queueing step of every report operation.
  void ReportEvent(std::shared_ptr<struct ReportEvent> reportEvent, bool shouldFlush);
  // One upload cycle; also what the timer and the re-sends run.
  void SendEvents();
  // 0 before the first failure of a run of failures, then 1, 2, 4, 8 … seconds.
  double GetExponentialBackoffFactor() const;

  void ReportCmpAdConsent(const std::string& eventName, const Core::Util::LooseMap& eventFields) override;

  // --- the event catalogue; each operation queues one event (texts absent are sent as null)
  using LoadStates = AdSlotControllerBase::LoadStates;
  using DisplayStates = AdSlotControllerBase::DisplayStates;
  using RestartStates = AdSlotControllerBase::RestartStates;

  void ReportInitialized(bool isSubjectToGdpr, const Text& mediator);
  void ReportInitializedDetails(const Text& deviceDetails, const Text& countryCode, const Text& ulmExperiments,
                                const Text& advertiserId, const Text& attStatus);
  void ReportNetworksInitialized(const Text& initializedNetworks, std::int64_t duration, const Text& heliumSessionId);
  void ReportNetworksFailed(const Text& networksInfo, std::int32_t count, const Text& heliumSessionId);
  void ReportNetworksSkipped(const Text& networksInfo, std::int32_t count, const Text& heliumSessionId);
  void ReportNetworksIncomplete(const Text& networksInfo, std::int32_t count, const Text& heliumSessionId);
  void ReportMobileSessionStart();
  void ReportConsent(const LineItem* lineItem, Core::Util::LooseMapPtr param);
  void ReportImpression(const LineItem* lineItem, const Text& networkType, std::int64_t cachedMs);
  void ReportImpressionDetails(const Text& impressionId, const Text& networkLineItemId, const Text& networkLineItemName,
                               double revenue, const Text& networkRequestId, const Text& networkType,
                               std::int64_t cachedMs, const Text& creativeId);
  // The same report for a shown ad, its ids taken from the line item and the adapter (empty, or no
  // revenue, for the one that is missing).
  void ReportImpressionDetails(const LineItem* lineItem, const ICreativeAdapter* adapter, const Text& networkType,
                               std::int64_t cachedMs);
  void ReportImpressionSurfaced(const LineItem* lineItem, const Text& networkType, const Text& surfaceName,
                                std::int64_t cachedMs);
  void ReportImpressionIlrd(const Text& impressionId, const Text& adUnitFormat, ICreativeAdapter* creativeAdapter);
  void ReportHiddenImpression(const LineItem* lineItem, std::int64_t creativeLoadTimeMs, LoadStates loadState);
  void ReportUnfulfilled(const Text& slotName, const Text& impressionId, const Text& causeBitmask,
                         const Text& providerError);
  void ReportUnavailable(const Text& slotName, const Text& impressionId, const AdSlot* adSlot,
                         AdSlotControllerBase::FailedAdCauses cause);
  void ReportClick(const LineItem* lineItem, const Text& redirectUrl);
  void ReportClickDetails(const LineItem* lineItem, const Text& networkRequestId, const Text& networkType,
                          const Text& adGroupId);
  void ReportBannerExpandDetails(const LineItem* lineItem, const Text& networkRequestId, const Text& networkType,
                                 const Text& adGroupId);
  void ReportEnableRotation(const Text& slotName, std::int32_t startCount, double pauseMs);
  void ReportDisableRotation(const Text& slotName, const Text& requestId, const AdSlot* adResult,
                             std::int32_t impressionCount, double rotationMs);
  void ReportStoppedRotation(const Text& slotName, const Text& requestId, const AdSlot* adResult,
                             AdSlotControllerBase::RotationStoppedCause cause, std::int32_t impressionCount,
                             double rotationMs);
  void ReportStop(const LineItem* lineItem, std::int64_t positionInSeconds, std::int64_t remainingInSeconds);
  void ReportQuartile(const LineItem* lineItem, std::int32_t quartile);
  void ReportClientAuction(const Text& adSlotNames, const Text& impressionId, std::int32_t auctionSize,
                           std::int32_t loadedItemsSize, const Text& previousImpressionId);
  void ReportClientAuctionResult(const Text& winningAdSlotName, const Text& impressionId, const Text& secondAdSlotName,
                                 const Text& winningReason, std::int32_t loadedItemsSize, double secondBid);
  void ReportPrompted(const LineItem* lineItem, const Text& surfaceName);
  void ReportPromptAccept(const LineItem* lineItem, const Text& surfaceName);
  void ReportSurfaced(const LineItem* lineItem, const Text& surfaceName);
  void ReportSurfaceClick(const LineItem* lineItem, const Text& surfaceName);
  void ReportActivityStarted(const LineItem* lineItem);
  void ReportActivityStopTime(const LineItem* lineItem, std::int64_t positionInSeconds);
  void ReportActivityCancelDialog(const LineItem* lineItem, std::int64_t positionInSeconds, bool confirmed);
  void ReportActivityRewardValidationStarted(const Text& slotName, const Text& impressionId) override;
  void ReportActivityRewardValidationSuccess(const Text& slotName, const Text& impressionId) override;
  void ReportActivityRewardValidationFailed(const Text& slotName, const Text& impressionId) override;
  void ReportActivityClientComplete(const LineItem* lineItem);
  void ReportIncentivizedCreditNotify(const Text& slotName, std::int32_t notifyCount, bool retryLimit,
                                      bool hasDelegate) override;
  void ReportIncentivizedCreditProcessed(const Text& slotName, const Text& impressionId, const Text& surfaceName) override;
  void ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const Text& requestId,
                                std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                std::int64_t prepareMs, std::int64_t cachedResultDuration) override;
  void ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const Text& requestId, std::int64_t durationMs,
                             std::int64_t selectAdsMs, std::int64_t authMs, std::int64_t prepareMs, const Text& cause,
                             const Text& message) override;
  void ReportLoadAd(const Text& slotName, LineItem::AdSlotType adSlotType, const Text& requestId, bool isPrecache,
                    std::optional<std::int64_t> bannerAdSize);
  void ReportLoadLineItem(const LineItem* lineItem, std::int64_t startMs, std::int64_t lineItemsAttempted);
  void ReportRestartLoadAd(const LineItem* ad, const Text& slotName, LineItem::AdSlotType adSlotType,
                           LoadStates loadState, std::int64_t precacheMs);
  void ReportFailedLoadAd(const Text& slotName, const AdSlot* adResult, LineItem::AdSlotType adSlotType,
                          bool isPrecache, std::int64_t loadMs, AdSlotControllerBase::FailedLoadAdCauses cause,
                          const Text& message, std::int64_t creativesAttempted, DisplayStates displayState,
                          RestartStates restartState, const Text& lastProviderError);
  void ReportContinueLoadAd(const Text& slotName, const AdSlot* adResult, LineItem::AdSlotType adSlotType,
                            bool isPrecache, std::int64_t loadMs, AdSlotControllerBase::FailedLoadAdCauses cause,
                            const Text& message, std::int64_t creativesAttempted, DisplayStates displayState,
                            RestartStates restartState, bool firstReport);
  void ReportFailedLoadLineItem(const Text& slotName, const Text& requestId, const LineItem* ad,
                                std::int64_t loadCreativeMs, AdSlotControllerBase::FailedLoadLineItemCauses cause,
                                const Text& message);
  void ReportLoadedAd(const LineItem* lineItem, bool isPrecache, bool isReuse, std::int64_t loadMs,
                      std::int64_t loadCreativeMs, std::int64_t creativesAttempted, DisplayStates displayState,
                      RestartStates restartState);
  void ReportLoadedAdDetails(const LineItem* lineItem, const Text& requestId, const Text& networkRequestId,
                             const Text& networkType, const Text& networkLineItemId, double revenue,
                             std::optional<std::int64_t> bannerAdSize);
  // A mediator configuration without a text "context" counts as none.
  void ReportInitializedConfig(const InitializationConfiguration& configuration);
  void ReportHeliumAuctionResult(const LineItem* lineItem, const Text& networkLineItemId,
                                 const Text& networkLineItemName, const Text& auctionId,
                                 std::optional<double> publisherRevenue, const Text& networkNameAndAdFormat);
  void ReportAttemptAd(const Text& slotName, LineItem::AdSlotType adSlotType, const Text& networkLineItemId,
                       const Text& networkLineItemName, LoadStates loadState, std::int64_t precacheMs,
                       std::int32_t rotationCount, const Text& impressionId, const Text& networkType,
                       const Text& creativeId);
  void ReportSkippedAd(const Text& slotName, LineItem::AdSlotType adSlotType);
  void ReportDiscardedAd(const LineItem* ad, std::int64_t cachedMs, AdSlotControllerBase::DiscardCauses cause);
  void ReportFailedAd(const Text& slotName, const AdSlot* adResult, LineItem::AdSlotType adSlotType,
                      const Text& surfaceName, std::int64_t attemptMs, std::int32_t rotationCount,
                      AdSlotControllerBase::FailedAdCauses cause, const Text& message, std::int64_t showCreativeMs);
  void ReportFailedAdDetails(const Text& impressionId, const Text& networkLineItemId, const Text& networkLineItemName,
                             std::optional<double> revenue, const Text& networkRequestId, const Text& networkType,
                             std::int64_t cachedMs, const Text& creativeId);
  void ReportDismissedAd(const LineItem* lineItem, std::int64_t displayMs);
  void ReportDisplayedAd(const LineItem* lineItem, std::int64_t attemptMs, std::int64_t showCreativeMs,
                         std::int32_t rotationCount);
  void ReportBackgroundedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t loadMs,
                            std::int64_t displayMs, std::int64_t backgroundMs);
  void ReportResumedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t backgroundMs, bool cancelled);
  void ReportShowLineItem(const LineItem* lineItem, std::int64_t startMs);
  void ReportFailedLoadUlmExperiment(const Text& experiment, const Text& variant, const Text& message);
  void ReportCustom(const LineItem* lineItem, const std::string& type, Core::Util::LooseMapPtr customFields);

  // The names joined by single blanks; empty without a list.
  static std::string BuildSlotNameString(const std::vector<std::string>* slotNames);
  // Pings the line item's tracking URLs on the facade's object.
  static void PingTrackingUrls(const LineItem* lineItem);

  int AutoFlushInterval() const { return autoFlushInterval; }
  bool ShouldReportEvents() const { return shouldReportEvents; }

 private:
  void AddToStore(std::shared_ptr<struct ReportEvent> reportEvent, bool shouldFlush);
  void UploadEvents(const ReportEvents& events);
  void HandleUploadEventsSuccess(const ReportEvents& events);
  void HandleUploadEventsFailure(const ReportEvents& events, const std::string& error);
  void ScheduleRetry();
  // Makes the event of the fields (with the line item's fields when one is given) and queues it.
  void Queue(const std::string& type, const ReportFields& fields, bool shouldFlush, const LineItem* lineItem = nullptr);
  // Continues the task on the main thread while the service lives.
  template <class TaskType, class Continuation>
  void OnMainThread(const TaskType& task, Continuation continuation);

  static inline bool TestMode = false;

  std::shared_ptr<InitializationConfiguration> config;
  std::shared_ptr<ILocalStorageService> localStorageService;
  StartTimer startTimer;
  int reportRequestAttempts = 0;
  int backoffSteps = 0;
  bool started = false;
  std::unique_ptr<Timer> autoFlushTimeoutTask;
  // Pending re-sends by number; each removes itself when it runs.
  std::map<std::uint64_t, std::unique_ptr<Timer>> retryTimers;
  std::uint64_t nextRetry = 0;
  int autoFlushInterval = DEFAULT_AUTO_FLUSH_INTERVAL;
  bool flushing = false;
  bool flushAgain = false;
  bool shouldReportEvents = true;
  std::vector<std::shared_ptr<struct ReportEvent>> startupEvents;
};

}  // namespace Qalvi::QADE

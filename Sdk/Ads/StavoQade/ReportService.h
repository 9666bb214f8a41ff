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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/StavoQade/IAdService.h"
#include "Sdk/Ads/StavoQade/ILocalStorageService.h"
#include "Sdk/Ads/StavoQade/ReportEvent.h"

namespace Qalvi::QADE {

class ReportService final : public IReportService, public IAdService, public std::enable_shared_from_this<ReportService> {
 public:
  // A pending delayed run; destroying it cancels the run.
  class Timer {
   public:
    virtual ~Timer() = default;
  };
  // Runs the action on the main thread `seconds` from now.
  using StartTimer = std::function<std::unique_ptr<Timer>(double seconds, std::function<void()> action)>;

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

  int AutoFlushInterval() const { return autoFlushInterval; }
  bool ShouldReportEvents() const { return shouldReportEvents; }

 private:
  void AddToStore(std::shared_ptr<struct ReportEvent> reportEvent, bool shouldFlush);
  void UploadEvents(const ReportEvents& events);
  void HandleUploadEventsSuccess(const ReportEvents& events);
  void HandleUploadEventsFailure(const ReportEvents& events, const std::string& error);
  void ScheduleRetry();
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

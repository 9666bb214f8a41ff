/*
 * Keeps report events in the local store and uploads them in batches. A flush reads the events
 * that are not pending, marks them pending, uploads them, and then deletes them or returns them to
 * the queue for a retry. The steps are linked as main-thread continuations of the store's tasks,
 * not as a loop. The flushing flag marks an open cycle, and flushAgain remembers a flush asked for
 * meanwhile. Events reported before Start wait in startupEvents and reach the store when it runs.
 */
#include "Sdk/Ads/StavoQade/ReportService.h"

#include <cmath>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/StavoQade/ReportRequest.h"

namespace Qalvi::QADE {
namespace {

using Event = ::Qalvi::QADE::ReportEvent;

// Call it only with a faulted task: the stored exception is rethrown here just to reach its
// message.
void LogStoreFailure(std::string_view what, const sys::Task<>& task) {
  try {
    std::rethrow_exception(task.FirstException());
  } catch (const std::exception& error) {
    AdLogger::Error(sys::Format("ReportService: {0} failed: {1}", what, error.what()));
  } catch (...) {
    AdLogger::Error(sys::Format("ReportService: {0} failed", what));
  }
}

}  // namespace

ReportService::StartTimer ReportService::MainThreadTimer() { return EngineDelayedRuns(); }

ReportService::ReportService(std::shared_ptr<InitializationConfiguration> configuration,
                             std::shared_ptr<ILocalStorageService> localStorageService, StartTimer startTimer)
    : config(std::move(configuration)), localStorageService(std::move(localStorageService)), startTimer(std::move(startTimer)) {
  if (!config) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'config')");
  if (!this->localStorageService) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'localStorageService')");
  // A server's whole number arrives as a 64-bit integer: the converting read honours it.
  if (const auto& values = config->Configurations()) {
    autoFlushInterval = Util::CollectionUtil::GetInt(*values, InitializationConfiguration::ConfigKeys::AutoFlushInterval,
                                                     DEFAULT_AUTO_FLUSH_INTERVAL);
  }
  shouldReportEvents = config->GetConfig<bool>(InitializationConfiguration::ConfigKeys::ShouldReportEvents, true);
}

ReportService::~ReportService() = default;

void ReportService::SetTestMode(bool testMode) { TestMode = testMode; }

// The continuation holds the service weakly and is dropped once the service is gone. The service
// must therefore be owned by a shared pointer, or no continuation runs at all.
template <class TaskType, class Continuation>
void ReportService::OnMainThread(const TaskType& task, Continuation continuation) {
  TaskContinuationUtil::ContinueWithOnMainThread(
      task, [weak = weak_from_this(), continuation = std::move(continuation)](const TaskType& ended) {
        if (const auto self = weak.lock()) continuation(*self, ended);
      });
}

void ReportService::Start() {
  // Without a store the events reported from now on are lost, but the game goes on.
  try {
    localStorageService->Start();
  } catch (const std::exception& error) {
    AdLogger::Error(std::string("ReportService: the report store could not be opened: ") + error.what());
  }
  // Set even when opening the store failed, so later events go to AddToStore instead of piling up
  // in startupEvents.
  started = true;
  auto waiting = std::move(startupEvents);
  startupEvents.clear();
  // The waiting events are stored without a flush of their own; the one SendEvents below serves
  // them all.
  for (auto& event : waiting) AddToStore(std::move(event), false);
  SendEvents();
}

void ReportService::Destroy() {
  // Outside test mode, events that came before Start stay queued through Destroy.
  if (TestMode) startupEvents.clear();
  localStorageService->Destroy();
  autoFlushTimeoutTask.reset();
}

void ReportService::ReportEvent(std::shared_ptr<Event> reportEvent, bool shouldFlush) {
  if (!reportEvent) return;
  if (AdLogger::ShouldLogForLevel(AdLogger::LogLevel::Trace)) {
    AdLogger::Trace(sys::Format("{0}: Event {1} Uploaded {2}", LOG_TAG, reportEvent->CustomFields,
                                shouldReportEvents ? "True" : "False"));
  }
  if (!shouldReportEvents) return;
  if (!started) {
    startupEvents.push_back(std::move(reportEvent));
    return;
  }
  AddToStore(std::move(reportEvent), shouldFlush);
}

void ReportService::AddToStore(std::shared_ptr<Event> reportEvent, bool shouldFlush) {
  // A failed write loses only this event; the flush decision runs all the same.
  OnMainThread(localStorageService->AddEvent(std::move(reportEvent)), [shouldFlush](ReportService& self, const sys::Task<>& added) {
    if (added.IsFaulted()) LogStoreFailure("storing an event", added);
    if (!shouldFlush) return;
    // A flush asked for during an open cycle is only noted. The cycle may have read the store
    // before this event was written, so another one follows when it ends.
    if (self.flushing) {
      self.flushAgain = true;
    } else {
      self.SendEvents();
    }
  });
}

// Opens a cycle whether or not one is open already, because the timers call it directly. Clearing
// flushAgain is right here, since the read below covers the requests made so far.
void ReportService::SendEvents() {
  flushing = true;
  flushAgain = false;
  // Each cycle restarts the timer, so the interval counts from the latest cycle's start. A
  // negative interval turns timed flushes off; zero does not.
  if (autoFlushInterval >= 0) {
    autoFlushTimeoutTask.reset();
    autoFlushTimeoutTask = startTimer(autoFlushInterval, [weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->SendEvents();
    });
  }
  OnMainThread(localStorageService->GetNonPendingEvents(), [](ReportService& self, const ILocalStorageService::ReadTask& read) {
    // A failed read raises here and is logged; the cycle stays open until the next timed flush.
    const std::optional<ReportEvents>& events = read.Result();
    if (!events || events->empty()) {
      self.flushing = false;
      if (self.flushAgain) self.SendEvents();
      return;
    }
    ReportEvents batch = *events;
    // Marking comes before the upload, so that a cycle started meanwhile doesn't read the same
    // events and send them twice.
    self.OnMainThread(self.localStorageService->SetEventsPending(batch),
                      [batch](ReportService& service, const sys::Task<>&) { service.UploadEvents(batch); });
  });
}

void ReportService::UploadEvents(const ReportEvents& events) {
  // Test mode treats the batch as uploaded: it is deleted from the store and no request is made.
  if (TestMode) {
    HandleUploadEventsSuccess(events);
    flushing = false;
    return;
  }
  try {
    auto request = std::make_shared<ReportRequest>();
    request->Execute(
        &events,
        [weak = weak_from_this(), events] {
          if (const auto self = weak.lock()) self->HandleUploadEventsSuccess(events);
        },
        [weak = weak_from_this(), events](const std::string& error) {
          if (const auto self = weak.lock()) self->HandleUploadEventsFailure(events, error);
        },
        0);
  } catch (const std::exception& error) {
    AdLogger::Error(std::string("ReportService: Error occured making report call ") + error.what());
    flushing = false;
  }
}

void ReportService::HandleUploadEventsSuccess(const ReportEvents& events) {
  OnMainThread(localStorageService->DeleteEvents(events), [](ReportService& self, const sys::Task<>&) {
    // One successful upload clears the retry count and the backoff, so the next failure starts
    // again with an immediate retry.
    self.reportRequestAttempts = 0;
    self.backoffSteps = 0;
    self.flushing = false;
    if (self.flushAgain) self.SendEvents();
  });
}

void ReportService::HandleUploadEventsFailure(const ReportEvents& events, const std::string& error) {
  AdLogger::Error("[ReportService] HandleUploadEventsFailure error: " + error);
  const auto store = localStorageService;
  // Counting first writes the batch back still pending, so no other cycle picks it up before it is
  // returned to the queue.
  OnMainThread(store->UpdateEventsAttemptCount(events), [events](ReportService& self, const sys::Task<>&) {
    self.OnMainThread(self.localStorageService->DeleteExpiredEvents(), [events](ReportService& service, const sys::Task<>&) {
      service.OnMainThread(service.localStorageService->ResetPendingOnEvents(events),
                           [](ReportService& last, const sys::Task<>&) {
                             // At the limit no retry is scheduled and the cycle closes. The count
                             // falls back only on success, so until then new attempts come from
                             // the timed flush or from an event that asks for one.
                             if (last.reportRequestAttempts >= MAX_ATTEMPTS) {
                               last.flushing = false;
                               return;
                             }
                             last.ScheduleRetry();
                           });
    });
  });
}

// Leaves flushing set while the retry waits, so flushes asked for by new events are only noted.
// The timed flush can still start a cycle in that time.
void ReportService::ScheduleRetry() {
  const double factor = GetExponentialBackoffFactor();
  // A power too large for a double comes out infinite and means no delay; otherwise the fraction
  // is dropped.
  const double seconds = std::isinf(factor) ? 0.0 : std::trunc(factor);
  // Each timer gets a number of its own, so the callback removes its own entry even when several
  // retries are waiting.
  const std::uint64_t number = nextRetry++;
  retryTimers[number] = startTimer(seconds, [weak = weak_from_this(), number] {
    if (const auto self = weak.lock()) {
      // Moving the handle out keeps the timer alive until its callback ends, although its entry is
      // erased first.
      auto running = std::move(self->retryTimers[number]);
      self->retryTimers.erase(number);
      self->SendEvents();
    }
  });
  // Raised only after the delay was computed, so the first retry uses step 0.
  ++backoffSteps;
  ++reportRequestAttempts;
}

double ReportService::GetExponentialBackoffFactor() const {
  // Steps 0, 1, 2 and 3 give 0, 1, the base and the base squared.
  return backoffSteps == 0 ? 0.0 : std::pow(EXPONENTIAL_BACKOFF_BASE, backoffSteps - 1);
}

void ReportService::ReportCmpAdConsent(const std::string& eventName, const Core::Util::LooseMap& eventFields) {
  // The fields are copied because the event's constructor extends the map it is given, and the
  // caller's must stay as it is. With no line item, only "timestamp" and "type" are added.
  ReportEvent(std::make_shared<Event>(eventName, std::make_shared<Core::Util::LooseMap>(eventFields), nullptr), true);
}

}  // namespace Qalvi::QADE

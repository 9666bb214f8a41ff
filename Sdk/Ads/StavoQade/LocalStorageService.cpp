/*
 * Turns each storage call into a closure on a first-in, first-out queue that at most one pool task
 * drains at a time, which keeps the operations in order. Write and Read wrap the database
 * operation and hand the caller a task that ends with its outcome. Two locks split the work:
 * queueLock covers the queue and its draining flag, while lock covers the database. Before Start
 * and after Destroy, writes do nothing and reads give none.
 */
#include "Sdk/Ads/StavoQade/LocalStorageService.h"

#include <string>
#include <utility>

#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

LocalStorageService::LocalStorageService() = default;

LocalStorageService::LocalStorageService(std::filesystem::path file) { state->file = std::move(file); }

void LocalStorageService::Enqueue(const std::shared_ptr<State>& shared, std::function<void()> work) {
  {
    std::lock_guard guard(shared->queueLock);
    shared->queue.push_back(std::move(work));
    // The running drain takes queueLock again before it stops, so it is sure to see the item just
    // pushed.
    if (shared->draining) return;
    shared->draining = true;
  }
  sys::Task<>::Run([shared] {
    for (;;) {
      std::function<void()> next;
      {
        std::lock_guard guard(shared->queueLock);
        if (shared->queue.empty()) {
          // Cleared under the same hold of the lock that found the queue empty; otherwise work
          // pushed in between would see a drain still running and be left waiting.
          shared->draining = false;
          return;
        }
        next = std::move(shared->queue.front());
        shared->queue.pop_front();
      }
      // Runs outside queueLock, so callers can queue more while the database is busy. Work must
      // not let an exception out: draining would stay true and no later call would start a new
      // drain.
      next();
    }
  });
}

template <class Operation>
sys::Task<> LocalStorageService::Write(Operation operation) {
  sys::TaskCompletionSource<> source;
  Enqueue(state, [shared = state, source, operation = std::move(operation)]() mutable {
    sys::detail::EndWith(source, [&] {
      // Taken when the work runs, not when it is queued, so the database checked next is the one
      // present at that moment.
      std::lock_guard guard(shared->lock);
      if (shared->database) operation(*shared->database);
    });
  });
  return source.GetTask();
}

template <class Operation>
ILocalStorageService::ReadTask LocalStorageService::Read(Operation operation) {
  sys::TaskCompletionSource<std::optional<ReportEvents>> source;
  Enqueue(state, [shared = state, source, operation = std::move(operation)]() mutable {
    sys::detail::EndWith(source, [&]() -> std::optional<ReportEvents> {
      std::lock_guard guard(shared->lock);
      if (!shared->database) return std::nullopt;
      return operation(*shared->database);
    });
  });
  return source.GetTask();
}

sys::Task<> LocalStorageService::AddEvent(std::shared_ptr<ReportEvent> reportEvent) {
  return Write([reportEvent = std::move(reportEvent)](const QADEDatabase& database) {
    // A null event still takes its turn in the queue but inserts nothing.
    if (reportEvent) database.InsertEvent(*reportEvent);
  });
}

sys::Task<> LocalStorageService::DeletePendingEvents() {
  return Write([](const QADEDatabase& database) { database.DeleteAllPendingEvents(); });
}

ILocalStorageService::ReadTask LocalStorageService::GetAllReportEvents() {
  return Read([](const QADEDatabase& database) { return database.GetAllReportEvents(); });
}

ILocalStorageService::ReadTask LocalStorageService::GetNonPendingEvents() {
  return Read([](const QADEDatabase& database) { return database.GetAllNonPendingReportEvents(); });
}

sys::Task<> LocalStorageService::ResetPendingOnAllEvents() {
  return Write([](const QADEDatabase& database) { database.ResetPendingOnAllEvents(); });
}

sys::Task<> LocalStorageService::SetEventsPending(ReportEvents reportEvents) {
  return Write([reportEvents = std::move(reportEvents)](const QADEDatabase& database) {
    database.UpdatePendingOnEvents(reportEvents, true);
  });
}

sys::Task<> LocalStorageService::UpdateEventsAttemptCount(ReportEvents reportEvents) {
  return Write([reportEvents = std::move(reportEvents)](const QADEDatabase& database) {
    database.UpdateEventsAttemptCount(reportEvents);
  });
}

sys::Task<> LocalStorageService::DeleteExpiredEvents() {
  return Write([](const QADEDatabase& database) { database.DeleteExpiredEvents(); });
}

sys::Task<> LocalStorageService::ClearStorage() {
  return Write([](const QADEDatabase& database) { database.ClearStorage(); });
}

sys::Task<> LocalStorageService::DeleteEvents(ReportEvents reportEvents) {
  return Write([reportEvents = std::move(reportEvents)](const QADEDatabase& database) {
    database.DeleteEvents(reportEvents);
  });
}

sys::Task<> LocalStorageService::ResetPendingOnEvents(ReportEvents reportEvents) {
  return Write([reportEvents = std::move(reportEvents)](const QADEDatabase& database) {
    database.UpdatePendingOnEvents(reportEvents, false);
  });
}

void LocalStorageService::Start() {
  std::lock_guard guard(state->lock);
  // A repeated Start returns before the reset, so rows marked pending since the first one keep
  // their mark. After Destroy, it opens the database again.
  if (state->database) return;
  state->database = state->file ? std::make_unique<QADEDatabase>(*state->file) : std::make_unique<QADEDatabase>();
  // Here rather than as a task, so that no read queued after Start can run before it.
  try {
    state->database->ResetPendingOnAllEvents();
  } catch (const std::exception& error) {
    // The database stays open after a failed reset, so later operations still run.
    AdLogger::Error(std::string("LocalStorageService: resetting pending events failed: ") + error.what());
  }
}

// Waits for an operation running on another thread, as both need the lock. The queue is not
// emptied: what is left in it runs later without a database.
void LocalStorageService::Destroy() {
  std::lock_guard guard(state->lock);
  state->database.reset();
}

}  // namespace Qalvi::QADE

#pragma once
// The report store service: each operation a pool task that runs one database operation under one
// re-entrant lock, in the order the operations were issued (so an event added before a read is in
// that read). Start opens the database on the caller's thread, making sure the table exists, and
// resets the pending rows there, so an upload cut short by the end of the process goes out again.
// Destroy drops the database object; the file and its rows stay. The tasks share the state with the
// service, so a task still queued after the service is gone finds no database and does nothing.

#include <filesystem>
#include <memory>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "Sdk/Ads/StavoQade/ILocalStorageService.h"
#include "Sdk/Ads/StavoQade/QADEDatabase.h"

namespace Qalvi::QADE {

class LocalStorageService final : public ILocalStorageService {
 public:
  // Over "qap_database.db" in the engine's persistent-data folder, or over the given file.
  LocalStorageService();
  explicit LocalStorageService(std::filesystem::path file);

  sys::Task<> AddEvent(std::shared_ptr<ReportEvent> reportEvent) override;
  sys::Task<> DeletePendingEvents() override;
  ReadTask GetAllReportEvents() override;
  ReadTask GetNonPendingEvents() override;
  sys::Task<> ResetPendingOnAllEvents() override;
  sys::Task<> SetEventsPending(ReportEvents reportEvents) override;
  sys::Task<> UpdateEventsAttemptCount(ReportEvents reportEvents) override;
  sys::Task<> DeleteExpiredEvents() override;
  sys::Task<> ClearStorage() override;
  sys::Task<> DeleteEvents(ReportEvents reportEvents) override;
  sys::Task<> ResetPendingOnEvents(ReportEvents reportEvents) override;

  // Raises what opening the file raises; the service then stays without a database.
  void Start() override;
  void Destroy() override;

  std::recursive_mutex& GetLock() { return state->lock; }

 private:
  struct State {
    std::recursive_mutex lock;
    std::unique_ptr<QADEDatabase> database;
    std::optional<std::filesystem::path> file;
    // Operations waiting for the pool task that runs them one after the other.
    std::mutex queueLock;
    std::deque<std::function<void()>> queue;
    bool draining = false;
  };

  // Queues the work and starts a pool task to run the queue unless one is running.
  static void Enqueue(const std::shared_ptr<State>& shared, std::function<void()> work);

  template <class Operation>
  sys::Task<> Write(Operation operation);
  template <class Operation>
  ReadTask Read(Operation operation);

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Qalvi::QADE

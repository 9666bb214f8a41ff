#pragma once
// The durable queue of report events. Each store operation returns at once with a task that runs it on
// a pool thread, one at a time; without an open store (before Start, after Destroy) a task completes
// without effect and a read yields no list. A store failure faults the task. The order in which waiting
// tasks run is not defined. Start and Destroy run on the caller's (main) thread.

#include <optional>

#include "Base/Tasks/Task.h"
#include "Sdk/Ads/StavoQade/IAdService.h"
#include "Sdk/Ads/StavoQade/ReportEvent.h"

namespace Qalvi::QADE {

class ILocalStorageService : public IAdService {
 public:
  using ReadTask = sys::Task<std::optional<ReportEvents>>;

  virtual sys::Task<> AddEvent(std::shared_ptr<ReportEvent> reportEvent) = 0;
  virtual sys::Task<> DeletePendingEvents() = 0;
  virtual ReadTask GetAllReportEvents() = 0;
  virtual ReadTask GetNonPendingEvents() = 0;
  virtual sys::Task<> ResetPendingOnAllEvents() = 0;
  virtual sys::Task<> SetEventsPending(ReportEvents reportEvents) = 0;
  virtual sys::Task<> UpdateEventsAttemptCount(ReportEvents reportEvents) = 0;
  virtual sys::Task<> DeleteExpiredEvents() = 0;
  virtual sys::Task<> ClearStorage() = 0;
  // The rows of exactly these records: an upload's batch, which another cycle's rows never share.
  virtual sys::Task<> DeleteEvents(ReportEvents reportEvents) = 0;
  virtual sys::Task<> ResetPendingOnEvents(ReportEvents reportEvents) = 0;
};

}  // namespace Qalvi::QADE

#pragma once
// A report store for tests that keeps the events it is given, in order, and answers every operation at
// once: what a report service stored, without SQLite.

#include <memory>
#include <optional>

#include "Sdk/Ads/StavoQade/ILocalStorageService.h"

namespace Qalvi::QADE::testing {

class RecordingStore final : public ILocalStorageService {
 public:
  sys::Task<> AddEvent(std::shared_ptr<ReportEvent> reportEvent) override {
    added.push_back(reportEvent);
    return sys::Task<>::CompletedTask();
  }
  sys::Task<> DeletePendingEvents() override { return sys::Task<>::CompletedTask(); }
  ReadTask GetAllReportEvents() override { return sys::Task<>::FromResult(std::optional<ReportEvents>()); }
  ReadTask GetNonPendingEvents() override {
    ++reads;
    return sys::Task<>::FromResult(std::optional<ReportEvents>());
  }
  sys::Task<> ResetPendingOnAllEvents() override { return sys::Task<>::CompletedTask(); }
  sys::Task<> SetEventsPending(ReportEvents) override { return sys::Task<>::CompletedTask(); }
  sys::Task<> UpdateEventsAttemptCount(ReportEvents) override { return sys::Task<>::CompletedTask(); }
  sys::Task<> DeleteExpiredEvents() override { return sys::Task<>::CompletedTask(); }
  sys::Task<> ClearStorage() override { return sys::Task<>::CompletedTask(); }
  sys::Task<> DeleteEvents(ReportEvents) override { return sys::Task<>::CompletedTask(); }
  sys::Task<> ResetPendingOnEvents(ReportEvents) override { return sys::Task<>::CompletedTask(); }
  void Start() override {}
  void Destroy() override {}

  ReportEvents added;
  // Upload cycles started: one at the start, one more for an event that asks for an upload.
  int reads = 0;
};

}  // namespace Qalvi::QADE::testing

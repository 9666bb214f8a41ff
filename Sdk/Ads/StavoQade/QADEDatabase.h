#pragma once
// The report store's operations on the record objects: each runs one SQL operation of its
// DatabaseHelper on the calling thread and raises what it raises. Marking and counting change the
// given records first, then write them back whole, so a record carries every earlier change. Not
// thread-safe: LocalStorageService serialises the calls.

#include <filesystem>

#include "Sdk/Ads/StavoQade/DatabaseHelper.h"
#include "Sdk/Ads/StavoQade/ReportEvent.h"

namespace Qalvi::QADE {

class QADEDatabase {
 public:
  explicit QADEDatabase(std::filesystem::path file) : databaseHelper(std::move(file)) {}
  QADEDatabase() = default;

  void InsertEvent(ReportEvent& reportEvent) const { databaseHelper.InsertReportEvent(reportEvent); }
  ReportEvents GetAllNonPendingReportEvents() const { return databaseHelper.GetNonPendingReportEvents(); }
  ReportEvents GetAllReportEvents() const { return databaseHelper.GetAllReportEvents(); }
  void DeleteAllPendingEvents() const { databaseHelper.DeletePendingEvents(); }
  void DeleteEvents(const ReportEvents& reportEvents) const { databaseHelper.DeleteEvents(reportEvents); }
  void UpdateEventsAttemptCount(const ReportEvents& reportEvents) const;
  void UpdatePendingOnEvents(const ReportEvents& reportEvents, bool pending) const;
  void ClearStorage() const { databaseHelper.DeleteAllRecords(); }
  void ResetPendingOnAllEvents() const { databaseHelper.ResetPendingForAllEvents(); }
  void DeleteExpiredEvents() const { databaseHelper.DeleteExpiredEvents(); }

 private:
  DatabaseHelper databaseHelper;
};

}  // namespace Qalvi::QADE

#pragma once
// The report store's SQL over the file "qap_database.db" in the engine's persistent-data folder: one
// connection per operation, closed on every path, fixed statement texts with every value bound as a
// parameter. Construction makes sure the table "ReportEvents" exists (also in a file left empty or
// without it). Any SQLite failure raises sys::Exception with SQLite's message after the connection is
// closed. Not thread-safe: the caller serialises the operations.

#include <filesystem>
#include <string_view>

#include "Sdk/Ads/StavoQade/ReportEvent.h"

namespace Qalvi::QADE {

class DatabaseHelper {
 public:
  static constexpr std::string_view DATABASE_NAME = "qap_database.db";

  // The file in the engine's persistent-data folder.
  DatabaseHelper();
  explicit DatabaseHelper(std::filesystem::path file);

  const std::filesystem::path& File() const { return connectionString; }

  // Sets the record's Id to the one the store assigned.
  void InsertReportEvent(ReportEvent& reportEvent) const;
  ReportEvents GetNonPendingReportEvents() const;
  ReportEvents GetAllReportEvents() const;
  // Writes every column of each record to the row of its id, in one transaction.
  void UpdateEvents(const ReportEvents& reportEvents) const;
  // Deletes the rows of the records' ids, in one transaction.
  void DeleteEvents(const ReportEvents& reportEvents) const;
  void DeletePendingEvents() const;
  // Rows with 5 or more failed uploads.
  void DeleteExpiredEvents() const;
  void ResetPendingForAllEvents() const;
  void DeleteAllRecords() const;

 private:
  void CreateTables() const;

  std::filesystem::path connectionString;
};

}  // namespace Qalvi::QADE

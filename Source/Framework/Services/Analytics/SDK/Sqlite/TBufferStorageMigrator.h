#pragma once
// Moves the events of the legacy flat-file buffer into the SQLite buffer, newest line first. Each
// batch of lines is committed before the file is cut behind it, so a crash at any point leaves every
// event either in the database or still in the file (at worst in both, never in neither). A line that
// cannot be decoded is logged and passed over, so it cannot block the lines before it. Worker thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/IBatchSqlProcessor.h"
#include "Source/Framework/Services/Analytics/SDK/TFileMigrationUtils.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

class TBufferStorageSqlite;

enum class TFileShrinkBehavior { None = 0, AfterEachLineCaptured = 1, After100LinesCaptured = 2 };

class TBufferStorageMigrator {
 public:
  TBufferStorageMigrator(std::string fileName, TBufferStorageSqlite& bufferStorage,
                         TFileShrinkBehavior fileShrinkBehavior);
  TBufferStorageMigrator(const TBufferStorageMigrator&) = delete;
  TBufferStorageMigrator& operator=(const TBufferStorageMigrator&) = delete;
  ~TBufferStorageMigrator();

  bool Exists() const { return _fileMigrationUtils && _fileMigrationUtils->Exists(); }
  // True when the whole file was read; eventCount is the number of events stored.
  bool TryMigrate(std::int32_t& eventCount);
  // Commits what was stored so far, then cuts the file at the start of the last line stored; with
  // finalize false only at the behaviour's checkpoints.
  void ShrinkLegacyBuffer(bool finalize);
  void Dispose();

  void LogDebug(std::string_view message) const;
  void LogError(std::string_view message, const std::exception_ptr& e = nullptr) const;
  void LogWarning(std::string_view message) const;

 private:
  CaptureState CaptureLine(const std::string& rawLine);
  void CommitAndCut();

  TBufferStorageSqlite& _bufferStorage;
  std::unique_ptr<TFileMigrationUtils> _fileMigrationUtils;
  TFileShrinkBehavior _fileShrinkBehavior;
  std::unique_ptr<Batch::IBatchInsertEvent> _batch;
  // Where the last line that was dealt with (stored or passed over) starts; -1 before any.
  std::int64_t _lastSettledPosition = -1;
  Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

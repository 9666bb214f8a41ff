/*
 * Reads the legacy buffer file from its end and puts the lines that decode as events into the
 * database through one insert batch. TryMigrate opens the transaction and hands the lines to
 * CaptureLine, which stores or passes over a line and notes its start in _lastSettledPosition. At
 * checkpoints and after a failure CommitAndCut commits and cuts the file back to that position;
 * after a full read the file is cut to zero. The batch exists only while TryMigrate runs, so
 * ShrinkLegacyBuffer must be called within it.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageMigrator.h"

#include <chrono>

#include "Base/Format.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchEventFactory.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

namespace {

constexpr int LinesPerCheckpoint = 100;

std::string_view NameOf(TFileShrinkBehavior behavior) {
  switch (behavior) {
    case TFileShrinkBehavior::None: return "None";
    case TFileShrinkBehavior::AfterEachLineCaptured: return "AfterEachLineCaptured";
    case TFileShrinkBehavior::After100LinesCaptured: return "After100LinesCaptured";
  }
  return "Unknown";
}

}  // namespace

TBufferStorageMigrator::TBufferStorageMigrator(std::string fileName, TBufferStorageSqlite& bufferStorage,
                                               TFileShrinkBehavior fileShrinkBehavior)
    : _bufferStorage(bufferStorage),
      _fileMigrationUtils(std::make_unique<TFileMigrationUtils>(std::move(fileName))),
      _fileShrinkBehavior(fileShrinkBehavior),
      _logger(Core::Logging::Logger::Factory::Create<TBufferStorageMigrator>()) {
  _logger.Debug("Legacy Buffer Shrink Behavior: {0}", std::string(NameOf(fileShrinkBehavior)));
}

TBufferStorageMigrator::~TBufferStorageMigrator() { Dispose(); }

bool TBufferStorageMigrator::TryMigrate(std::int32_t& eventCount) {
  eventCount = 0;
  if (!Exists()) {
    // False here means there was nothing to migrate, not a failure; eventCount stays 0.
    LogDebug("Legacy Buffer is not exists. Migration is not needed.");
    return false;
  }
  _batch = Batch::BatchEventFactory::CreateBatchInsertEvent(_bufferStorage);
  const auto started = std::chrono::steady_clock::now();
  _batch->BeginTransaction();

  const bool success =
      _fileMigrationUtils->ReadAllLinesReverseSync([this](const std::string& line) { return CaptureLine(line); });
  // Taken for both outcomes, and before the helper is disposed below.
  eventCount = _fileMigrationUtils->TotalValidEventProcessed();

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::int32_t lines = _fileMigrationUtils->TotalLineProcessed();
  if (success) {
    ShrinkLegacyBuffer(true);
    LogDebug(sys::Format("Migration completed and took: {0}s with total '{1}' lines and valid events: '{2}'.",
                         seconds, lines, eventCount));
  } else {
    // What was stored stays stored, and its lines leave the file, so a later attempt does not store
    // them twice.
    CommitAndCut();
    LogError(sys::Format("Migration has failed and took: {0}s after total '{1}' lines.", seconds, lines));
  }
  _batch.reset();
  _fileMigrationUtils->Dispose();
  return success;
}

CaptureState TBufferStorageMigrator::CaptureLine(const std::string& rawLine) {
  const std::string_view line = sys::Trim(rawLine);
  // Cutting at a line's start drops it and the lines after it, which were read earlier. With lines
  // starting at 0, 40 and 90, settling those at 90 and 40 lets the file be cut to 40, which leaves
  // the first line.
  const std::int64_t position = _fileMigrationUtils->Position();
  if (line.empty()) {
    _lastSettledPosition = position;
    return CaptureState::Skip;
  }
  if (!_bufferStorage.ValidateSerializedEvent(line)) {
    if (!_bufferStorage.IsNullRecord(line)) {
      LogError("A legacy buffer line that is not an event is passed over.");
    }
    _lastSettledPosition = position;
    return CaptureState::Skip;
  }
  // The line goes in as it stands, still encrypted; the check above decoded it only to test it.
  _batch->SetEvent(std::string(line), Core::Time::DateTimeUtils::GetCurrentEpochSeconds());
  if (_batch->Execute() < 1) {
    LogError("A legacy buffer event could not be stored; the migration stops.");
    // _lastSettledPosition still names the line read before this one, so the cut leaves this event
    // in the file for a later attempt.
    return CaptureState::Decline;
  }
  // Set before the shrink call, so that a checkpoint reached now cuts this line off as well.
  _lastSettledPosition = position;
  ShrinkLegacyBuffer(false);
  return CaptureState::Accept;
}

void TBufferStorageMigrator::ShrinkLegacyBuffer(bool finalize) {
  if (!finalize) {
    const std::int32_t handed = _fileMigrationUtils->TotalLineProcessed();
    // With After100LinesCaptured a count of 200 is a checkpoint and 250 is not. The test runs only
    // after a stored event, so a skipped line does not cause a cut by itself.
    const bool checkpoint =
        (_fileShrinkBehavior == TFileShrinkBehavior::AfterEachLineCaptured) ||
        (_fileShrinkBehavior == TFileShrinkBehavior::After100LinesCaptured && handed > 0 &&
         handed % LinesPerCheckpoint == 0);
    if (!checkpoint) return;
    CommitAndCut();
    // The commit ended the transaction, so the lines that follow need a new one.
    _batch->BeginTransaction();
    return;
  }
  _batch->CommitTransaction();
  _fileMigrationUtils->Shrink(0);
}

void TBufferStorageMigrator::CommitAndCut() {
  _batch->CommitTransaction();
  if (_lastSettledPosition >= 0) _fileMigrationUtils->Shrink(_lastSettledPosition);
}

// Repeat calls reach the helper again: TryMigrate disposes it at its end and the destructor comes
// here later.
void TBufferStorageMigrator::Dispose() {
  if (_fileMigrationUtils) _fileMigrationUtils->Dispose();
}

void TBufferStorageMigrator::LogDebug(std::string_view message) const { _logger.Debug(message); }

void TBufferStorageMigrator::LogError(std::string_view message, const std::exception_ptr& e) const {
  if (e) {
    _logger.Error(message, e);
  } else {
    _logger.Error(message);
  }
}

void TBufferStorageMigrator::LogWarning(std::string_view message) const { _logger.Warn(message); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK

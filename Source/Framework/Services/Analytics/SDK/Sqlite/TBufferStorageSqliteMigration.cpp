// The storage's decision to move the legacy buffer file's events into the database.

#include <filesystem>
#include <system_error>

#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageMigrator.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

void TBufferStorageSqlite::RunMigrationIfNecessary() {
  if (!IsReady()) {
    LogError("Cannot run migration because Sqlite is not ready.");
    return;
  }
  std::error_code error;
  if (_legacyBufferFilePath.empty() || !std::filesystem::exists(_legacyBufferFilePath, error)) {
    LogDebug("Legacy Buffer migration requested but the buffer file is not exists.");
    return;
  }
  const std::int64_t last = _meta.GetMigrationDatelineUtc();
  if (_meta.IsMigrationSuccess()) {
    std::string when;
    try {
      when = Core::Time::DateTimeUtils::FromEpochSeconds(last).ToString();
    } catch (const std::exception& e) {
      LogError(std::string("Migration dateline conversion to DateTime has failed with an exception: ") + e.what(),
               std::current_exception());
      when = sys::ToInvariantString(last);
    }
    LogDebug("Migration was completed previously at the timestamp: " + when);
    MigrationState = TBufferSqliteMigrationState::AlreadyMigrated;
    return;
  }
  if (last > 0) LogDebug(sys::Format("Last migration attempt failed at timestamp: {0}. We are going to try again.", last));

  LogDebug("Beginning for migration...");
  std::int32_t eventCount = 0;
  bool success = false;
  {
    TBufferStorageMigrator migrator(_legacyBufferFilePath, *this, TFileShrinkBehavior::After100LinesCaptured);
    success = migrator.TryMigrate(eventCount);
  }
  if (success) {
    LogDebug(sys::Format("Migration completed with event count: {0}", eventCount));
    _meta.SetMigrationSuccess(true);
    MigrationState = TBufferSqliteMigrationState::Success;
  } else {
    LogError("Migration has failed.");
    _meta.SetMigrationSuccess(false);
    MigrationState = TBufferSqliteMigrationState::Failure;
  }
  _meta.SetMigrationDatelineUtc(Core::Time::DateTimeUtils::GetCurrentEpochSeconds());
  _meta.SetMigratedEventCount(eventCount);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK

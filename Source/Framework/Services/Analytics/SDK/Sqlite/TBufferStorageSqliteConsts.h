#pragma once
// The event buffer database's schema, every SQL text it runs, its metadata keys and its schema
// revision. A parameter's suffix in a field name tells its kind: C plain, Q a query limit, M a list
// that the batch layer expands into numbered parameters.

#include <string_view>

namespace TovelGames::Framework::Services::Analytics::SDK {

struct TBufferStorageSqliteConsts {
  static constexpr int Revision = 1;

  static constexpr std::string_view SchemaEvent = R"(
    CREATE TABLE IF NOT EXISTS tevent (
    tevent_id INTEGER PRIMARY KEY,
    data BLOB NOT NULL,
    in_progress INTEGER DEFAULT 0,
    dateline_utc INTEGER DEFAULT 0
    ))";
  static constexpr std::string_view SchemaMeta = R"(
    CREATE TABLE IF NOT EXISTS meta (
    name TEXT NOT NULL UNIQUE,
    value BLOB NULL,
    dateline_utc INTEGER DEFAULT 0
    ))";
  static constexpr std::string_view QueryInsertEvent_CData_CDatelineUtc = R"(
    INSERT INTO tevent (data, dateline_utc)
    VALUES (@data, @dateline_utc))";
  static constexpr std::string_view QueryInsertOrUpdateMeta_CName_CValue_CDatelineUtc = R"(
    INSERT OR REPLACE INTO meta (name, value, dateline_utc)
    VALUES (@name, @value, @dateline_utc))";
  static constexpr std::string_view QuerySelectMeta_CName = R"(
    SELECT * FROM meta
    WHERE name = @name)";
  static constexpr std::string_view QuerySelectEvents_QLimit = R"(
    SELECT * FROM tevent
    ORDER BY tevent_id ASC
    LIMIT @limit)";
  static constexpr std::string_view QueryDeleteEvent_CId = R"(
    DELETE FROM tevent
    WHERE
    tevent_id = @id)";
  static constexpr std::string_view QueryBatchDeleteEvent_MId = R"(
    DELETE FROM tevent
    WHERE
    tevent_id IN (@id))";
  static constexpr std::string_view QueryBatchUpdateEventInProgress_MId = R"(
    UPDATE tevent
    SET in_progress = 1
    WHERE
    tevent_id IN (@id))";

  static constexpr std::string_view MetaKeyIntRevision = "revision";
  static constexpr std::string_view MetaKeyLongMigrationDatelineUtc = "migration_dateline_utc";
  static constexpr std::string_view MetaKeyIntMigratedEventCount = "migrated_event_count";
  static constexpr std::string_view MetaKeyBoolMigrationSuccess = "migration_success";
};

enum class TBufferSqliteMigrationState { NotInitialized = 0, AlreadyMigrated = 1, Success = 2, Failure = 3 };

}  // namespace TovelGames::Framework::Services::Analytics::SDK

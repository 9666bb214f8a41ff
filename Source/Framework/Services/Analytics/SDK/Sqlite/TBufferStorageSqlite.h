#pragma once
// The analytics event buffer's SQLite database: one connection, the cipher of the stored events and
// the metadata store. It creates and upgrades the schema, stores events, selects the next ones to
// upload, deletes uploaded ones and keeps at most one transaction for the batch statements. Nothing
// but the constructor throws: failures are logged and answered as false, 0, none or nothing. A
// database that is damaged or not a database is moved aside as "<file>.corrupt" and made anew.
// Created, used and dropped on one thread (the buffer's worker).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/EventRow.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/IBatchSqlProcessor.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlParameterCollection.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferMeta.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqliteConsts.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

namespace Data {
class SqliteCommand;
class SqliteConnection;
class SqliteDataReader;
}  // namespace Data

class TBufferStorageSqlite {
 public:
  using ParameterInjection = std::function<void(Data::SqlParameterCollection&)>;

  TBufferStorageSqlite(std::string bufferFilePath, std::string_view key, std::span<const std::uint8_t> iv);
  TBufferStorageSqlite(const TBufferStorageSqlite&) = delete;
  TBufferStorageSqlite& operator=(const TBufferStorageSqlite&) = delete;
  ~TBufferStorageSqlite();

  void SetLegacyBufferFilePath(std::string path) { _legacyBufferFilePath = std::move(path); }
  TBufferSqliteMigrationState MigrationState = TBufferSqliteMigrationState::NotInitialized;
  TBufferMeta& Meta() { return _meta; }

  bool IsReady() const;
  bool IsConnecting() const;
  std::string GetStateString() const;

  // Opens the database and brings its schema up to date; true at once when already open.
  bool Initialize();

  bool InsertEvent(const Event& event);
  bool InsertEventRaw(const std::string& serializedAndEncrypted);
  // The stored form: the cipher's Base64 of the event's JSON.
  std::optional<std::string> SerializeEvent(const Event& event);
  // None for text that does not decrypt to an event; a stored null record gives none without a log.
  std::optional<Event> UnserializeEvent(std::string_view serializedAndEncrypted);
  bool ValidateSerializedEvent(std::string_view serializedAndEncrypted);
  // Whether the text is the encrypted record of a null value, which the legacy buffer wrote for a
  // missing event.
  bool IsNullRecord(std::string_view serializedAndEncrypted);

  std::unique_ptr<Batch::IBatchInsertEvent> PrepareEventBatchInsert();
  std::unique_ptr<Batch::IBatchQueryEvent> PrepareEventBatchDelete();
  std::unique_ptr<Batch::IBatchQueryEvent> PrepareEventBatchUpdateInProgress();

  // At most `limit` of the oldest rows, oldest first, marked as handed out. A row that does not decode
  // can never be uploaded: it is deleted with an Error log, so it cannot block the window.
  std::vector<EventRow> PrepareNextEventsForSending(int limit);
  bool Delete(const EventRow& eventRow) { return DeleteById(eventRow.EventId); }
  bool DeleteById(std::int64_t id);

  // One transaction at a time: a second Begin joins the open one.
  void BeginTransaction();
  void CommitTransaction();
  void RollbackTransaction();

  // None when the command could not be made (logged).
  std::shared_ptr<Data::SqliteCommand> BuildQuery(std::string_view sql, const ParameterInjection& parameterInjection = {});
  // The same for a text the storage runs again and again: prepared once and kept until the connection
  // closes, handed out again, its parameters cleared, once no one holds it.
  std::shared_ptr<Data::SqliteCommand> BuildKeptQuery(std::string_view sql,
                                                      const ParameterInjection& parameterInjection = {});
  // The rows affected; 0 on failure (logged). The text is kept prepared.
  int QueryWrite(std::string_view sql, const ParameterInjection& parameterInjection = {});
  // None on failure (logged). The text is kept prepared.
  std::unique_ptr<Data::SqliteDataReader> QueryRead(std::string_view sql,
                                                    const ParameterInjection& parameterInjection = {});

  // Moves the legacy buffer file's events into the database once.
  void RunMigrationIfNecessary();
  bool UpgradeDatabaseFromRevision(int upgradeToRevision, int startRevision, int targetRevision);

  void Dispose();

  void LogDebug(std::string_view message) const;
  void LogError(std::string_view message, const std::exception_ptr& e = nullptr) const;
  void LogWarning(std::string_view message) const;

 private:
  void OpenAndPrepareSchema();
  // Finalizes the kept commands first, which the file is released after.
  void CloseConnection();
  void RecreateDamagedDatabase();
  void CreateSchemaIfNotExists();
  void UpgradeDatabase();
  void DeleteUndecodableRows(const std::vector<std::int64_t>& ids);
  static std::int64_t Now();

  std::shared_ptr<Data::SqliteConnection> _sqliteConnection;
  std::map<std::string, std::shared_ptr<Data::SqliteCommand>, std::less<>> _keptCommands;
  bool _inTransaction = false;
  Core::Crypto::RijndaelConverter _cryptoProvider;
  std::string _legacyBufferFilePath;
  TBufferMeta _meta;
  Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK

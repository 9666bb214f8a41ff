/*
 * Keeps analytics events, encrypted, in a SQLite file until they are sent. Initialize opens the
 * connection, checks the file and prepares the schema. InsertEvent serializes, encrypts and stores
 * an event; PrepareNextEventsForSending reads a limited number back, marks them in progress and
 * returns them, and DeleteById or a delete batch removes them. Event and meta queries go through
 * QueryWrite and QueryRead, which reuse commands from _keptCommands and turn failures into a log
 * line and 0 or null. The kept commands, the meta cache and _inTransaction belong to one open
 * database and must be reset when it is replaced.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

#include <filesystem>
#include <system_error>

#include "Base/Format.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchEventFactory.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteConnection.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteDataReader.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/SqlValueReading.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

namespace {

using Consts = TBufferStorageSqliteConsts;

std::string MessageOf(const std::exception& e) { return e.what(); }

// Moves a file aside under the same name with `suffix`, replacing an earlier one; a missing file is
// left alone.
void MoveAside(const std::filesystem::path& path, std::string_view suffix) {
  std::error_code error;
  // The error_code forms do not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(path, error)) return;
  std::filesystem::rename(path, path.string() + std::string(suffix), error);
  // When renaming fails the file is deleted instead, so that the old database does not stay where
  // the new one has to be made.
  if (error) std::filesystem::remove(path, error);
}

}  // namespace

// _meta receives a reference to an object still under construction. Its constructor only stores
// it, and no query may run before Initialize has opened the connection.
TBufferStorageSqlite::TBufferStorageSqlite(std::string bufferFilePath, std::string_view key,
                                           std::span<const std::uint8_t> iv)
    : _sqliteConnection(std::make_shared<Data::SqliteConnection>("URI=file:" + bufferFilePath)),
      _cryptoProvider(key, iv),
      _meta(*this),
      _logger(Core::Logging::Logger::Factory::Create<TBufferStorageSqlite>()) {}

TBufferStorageSqlite::~TBufferStorageSqlite() { Dispose(); }

// Executing and Fetching count as ready, since they are states of an open connection that is busy.
bool TBufferStorageSqlite::IsReady() const {
  if (!_sqliteConnection) return false;
  const auto state = _sqliteConnection->State();
  return state == Data::ConnectionState::Open || state == Data::ConnectionState::Executing ||
         state == Data::ConnectionState::Fetching;
}

bool TBufferStorageSqlite::IsConnecting() const {
  return _sqliteConnection && _sqliteConnection->State() == Data::ConnectionState::Connecting;
}

std::string TBufferStorageSqlite::GetStateString() const {
  return std::string(Data::ToString(_sqliteConnection ? _sqliteConnection->State() : Data::ConnectionState::Closed));
}

std::int64_t TBufferStorageSqlite::Now() { return Core::Time::DateTimeUtils::GetCurrentEpochSeconds(); }

bool TBufferStorageSqlite::Initialize() {
  // A repeated call on an open database returns at once. After Dispose there is no connection, so
  // the next line refuses.
  if (IsReady()) return true;
  if (IsConnecting() || !_sqliteConnection) return false;
  try {
    // The inner try repairs damage once. An error of another kind, or a second failure on the new
    // file, goes to the outer catch.
    try {
      OpenAndPrepareSchema();
    } catch (const Data::SqliteError& e) {
      if (!e.IsCorruption()) throw;
      LogError(sys::Format("The buffer database '{0}' is damaged ({1}); it is moved aside as '{0}.corrupt' and "
                           "made anew. The events it held are lost.",
                           _sqliteConnection->DataSource(), MessageOf(e)));
      RecreateDamagedDatabase();
      OpenAndPrepareSchema();
    }
    return true;
  } catch (const std::exception& e) {
    LogError("Sqlite connection has been failed with an exception: " + MessageOf(e), std::current_exception());
    // Without closing, IsReady could answer true for a database whose check or schema step has
    // failed.
    CloseConnection();
    return false;
  }
}

void TBufferStorageSqlite::OpenAndPrepareSchema() {
  _sqliteConnection->Open();
  const std::string check = _sqliteConnection->QueryText("PRAGMA quick_check");
  // The check reports damage as result text and not as an error, so it is thrown as corruption
  // here to take the same recovery path as an error from the engine.
  if (check != "ok") throw Data::SqliteError::Corrupt("quick_check: " + check);
  CreateSchemaIfNotExists();
  UpgradeDatabase();
}

void TBufferStorageSqlite::CloseConnection() {
  // The commands go before the connection, because SQLite refuses or puts off closing while
  // prepared statements remain.
  _keptCommands.clear();
  _sqliteConnection->Close();
}

void TBufferStorageSqlite::RecreateDamagedDatabase() {
  CloseConnection();
  // The transaction ended with the old connection; a flag left true would make BeginTransaction
  // return without starting one.
  _inTransaction = false;
  // A revision cached from the old file would make UpgradeDatabase take the new one for up to date
  // and leave its revision unwritten.
  _meta.ClearCache();
  const std::filesystem::path path = _sqliteConnection->DataSource();
  MoveAside(path, ".corrupt");
  // Its journal or log goes with it, so that the new file does not replay them.
  for (const char* companion : {"-journal", "-wal", "-shm"}) {
    MoveAside(path.string() + companion, ".corrupt");
  }
}

// Calls the connection directly, because QueryWrite would log an error and return 0 instead of
// throwing.
void TBufferStorageSqlite::CreateSchemaIfNotExists() {
  // Unlike other statements, a failure here must reach Initialize.
  _sqliteConnection->Execute(Consts::SchemaEvent);
  _sqliteConnection->Execute(Consts::SchemaMeta);
}

// Compares the revision stored in the database with the one the code expects. The stored value is
// 0 when the meta table has none, as in a file just created, and then only the number is written.
void TBufferStorageSqlite::UpgradeDatabase() {
  const std::int32_t stored = _meta.GetRevision();
  const std::int32_t code = Consts::Revision;
  if (stored == code) {
    LogDebug("Sqlite Buffer is up to date.");
  } else if (stored > code) {
    // The database is used as it is: Initialize still succeeds and the stored revision is not
    // lowered.
    LogError(sys::Format("Sqlite Buffer version higher than the code version. Database={0}, Code={1}", stored, code));
  } else if (stored == 0) {
    _meta.SetRevision(code);
    LogDebug("Possibly a new install. Sqlite Buffer schema should be up to date.");
  } else {
    // The revision is saved after each pass, so an interrupted upgrade goes on from the last one
    // saved. With 2 stored and 4 in the code, the passes are 2, 3 and 4.
    for (std::int32_t revision = stored; revision <= code; ++revision) {
      LogDebug(sys::Format("Upgrading database from to: {0}, target={1}", revision, code));
      UpgradeDatabaseFromRevision(revision, stored, code);
      _meta.SetRevision(revision);
    }
    LogDebug(sys::Format("Upgrade database has completed to={0}", code));
  }
}

bool TBufferStorageSqlite::UpgradeDatabaseFromRevision(int, int, int) { return true; }

bool TBufferStorageSqlite::InsertEvent(const Event& event) {
  if (!IsReady()) {
    LogError("Database is not ready for insert any data.");
    return false;
  }
  const auto serialized = SerializeEvent(event);
  // An empty result was already logged by SerializeEvent, and nothing is inserted.
  return serialized && InsertEventRaw(*serialized);
}

// Takes text in the form SerializeEvent gives, because reading decrypts and parses it again.
bool TBufferStorageSqlite::InsertEventRaw(const std::string& serializedAndEncrypted) {
  const int affected = QueryWrite(Consts::QueryInsertEvent_CData_CDatelineUtc, [&](Data::SqlParameterCollection& p) {
    p.Set("@data", serializedAndEncrypted);
    p.Set("@dateline_utc", Now());
  });
  if (affected < 1) LogError("Event adding to buffer has failed.");
  return affected > 0;
}

std::optional<std::string> TBufferStorageSqlite::SerializeEvent(const Event& event) {
  try {
    return _cryptoProvider.Encrypt(EventJson::Serialize(event));
  } catch (const std::exception& e) {
    LogError("Event Serialization or Encryption has been failed just before adding it to Buffer storage: " +
                 MessageOf(e),
             std::current_exception());
    return std::nullopt;
  }
}

std::optional<Event> TBufferStorageSqlite::UnserializeEvent(std::string_view serializedAndEncrypted) {
  if (serializedAndEncrypted.empty()) {
    LogError("Provided event data for unserialization is an empty string.");
    return std::nullopt;
  }
  try {
    const std::string json = _cryptoProvider.Decrypt(serializedAndEncrypted);
    // A JSON null decrypts correctly but holds no event. It is not logged, and IsNullRecord lets
    // the migrator tell it from a broken line.
    if (sys::Trim(json) == "null") return std::nullopt;
    return EventJson::Deserialize(json);
  } catch (const std::exception& e) {
    LogError("Event Unserialization or Decryption has been failed just before adding it to Buffer storage: " +
                 MessageOf(e),
             std::current_exception());
    return std::nullopt;
  }
}

// Decodes the whole event and throws the result away, so it costs as much as reading one; failures
// are logged on the way.
bool TBufferStorageSqlite::ValidateSerializedEvent(std::string_view serializedAndEncrypted) {
  return UnserializeEvent(serializedAndEncrypted).has_value();
}

// Decrypts again, since the empty result of UnserializeEvent does not tell a null record from a
// failure. Text that cannot be decrypted gives false without a log line.
bool TBufferStorageSqlite::IsNullRecord(std::string_view serializedAndEncrypted) {
  try {
    return !serializedAndEncrypted.empty() && sys::Trim(_cryptoProvider.Decrypt(serializedAndEncrypted)) == "null";
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<Batch::IBatchInsertEvent> TBufferStorageSqlite::PrepareEventBatchInsert() {
  return Batch::BatchEventFactory::CreateBatchInsertEvent(*this);
}

std::unique_ptr<Batch::IBatchQueryEvent> TBufferStorageSqlite::PrepareEventBatchDelete() {
  return Batch::BatchEventFactory::CreateBatchQueryEvent(*this, Consts::QueryBatchDeleteEvent_MId);
}

std::unique_ptr<Batch::IBatchQueryEvent> TBufferStorageSqlite::PrepareEventBatchUpdateInProgress() {
  return Batch::BatchEventFactory::CreateBatchQueryEvent(*this, Consts::QueryBatchUpdateEventInProgress_MId);
}

// Works in three steps: read and decode the rows, close the reader, then write. The rows returned
// carry the in_progress value read before this call marked them.
std::vector<EventRow> TBufferStorageSqlite::PrepareNextEventsForSending(int limit) {
  if (!IsReady()) {
    LogError("Database is not ready to get any data.");
    return {};
  }
  auto reader = QueryRead(Consts::QuerySelectEvents_QLimit,
                          [&](Data::SqlParameterCollection& p) { p.Set("@limit", static_cast<std::int64_t>(limit)); });
  if (!reader) return {};

  std::vector<EventRow> rows;
  std::vector<std::int64_t> undecodable;
  try {
    while (reader->Read()) {
      const std::int64_t id = SqlValueReading::IntegerOf(reader->GetValue("tevent_id"));
      auto event = UnserializeEvent(SqlValueReading::TextOf(reader->GetValue("data")));
      if (!event) {
        // Only noted here; the row is deleted after the reader is closed.
        undecodable.push_back(id);
        continue;
      }
      rows.emplace_back(id, std::move(*event), SqlValueReading::IntegerOf(reader->GetValue("dateline_utc")),
                        SqlValueReading::IntegerOf(reader->GetValue("in_progress")) != 0);
    }
  } catch (const std::exception& e) {
    // Rows decoded before the failure are kept, and are still marked and returned below.
    LogError("An exception occurred while reading event data from database: " + MessageOf(e));
  }
  try {
    // Closed before the updates and deletes, so that the select is not still stepping through rows
    // they change.
    reader->Close();
  } catch (const std::exception& e) {
    LogError("An exception occurred while disposing the SqliteDataReader: " + MessageOf(e));
  }

  if (!rows.empty()) {
    auto inProgress = PrepareEventBatchUpdateInProgress();
    for (const auto& row : rows) inProgress->AddId(row.EventId);
    inProgress->Execute();
  }
  DeleteUndecodableRows(undecodable);
  return rows;
}

// Left in place, such rows could be selected again on later calls and use up the limit: with a
// limit of 10, three of them would leave room for only seven events.
void TBufferStorageSqlite::DeleteUndecodableRows(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return;
  auto batch = PrepareEventBatchDelete();
  for (const std::int64_t id : ids) batch->AddId(id);
  const int removed = batch->Execute();
  LogError(sys::Format("Removed {0} stored event(s) that could not be decoded; they can never be uploaded.", removed));
}

bool TBufferStorageSqlite::DeleteById(std::int64_t id) {
  if (!IsReady()) {
    LogError("Database is not ready for deleting any data.");
    return false;
  }
  // False also when no row has this id, not only when the statement fails.
  return QueryWrite(Consts::QueryDeleteEvent_CId, [&](Data::SqlParameterCollection& p) { p.Set("@id", id); }) > 0;
}

void TBufferStorageSqlite::BeginTransaction() {
  if (!IsReady()) {
    LogError("Database is not ready to begin for a transaction.");
    return;
  }
  // Transactions do not nest and are not counted: a second begin joins the running one, and the
  // first commit or rollback ends it for both callers.
  if (_inTransaction) return;
  try {
    // IMMEDIATE takes the write lock now, so a database locked by another writer fails here and
    // not at the first insert.
    _sqliteConnection->Execute("BEGIN IMMEDIATE");
    _inTransaction = true;
  } catch (const std::exception& e) {
    LogError("Transaction starting has been failed with an exception: " + MessageOf(e));
  }
}

void TBufferStorageSqlite::CommitTransaction() {
  if (!IsReady()) {
    LogError("Database is not ready to commit for a transaction.");
    return;
  }
  if (!_inTransaction) return;
  // Cleared before the attempt, so that a failed commit does not keep a later BeginTransaction
  // from starting.
  _inTransaction = false;
  try {
    _sqliteConnection->Execute("COMMIT");
  } catch (const std::exception& e) {
    LogError("Transaction committing has been failed with an exception: " + MessageOf(e), std::current_exception());
    // A transaction that could not commit is given up, as releasing it would.
    try {
      _sqliteConnection->Execute("ROLLBACK");
    } catch (const std::exception&) {
    }
  }
}

void TBufferStorageSqlite::RollbackTransaction() {
  if (!IsReady()) {
    LogError("Database is not ready to rollback for a transaction.");
    return;
  }
  if (!_inTransaction) return;
  _inTransaction = false;
  try {
    // SQLite may have rolled back by itself after a serious error, and this statement then fails
    // because no transaction is active; the flag is already cleared.
    _sqliteConnection->Execute("ROLLBACK");
  } catch (const std::exception&) {
  }
}

std::shared_ptr<Data::SqliteCommand> TBufferStorageSqlite::BuildQuery(std::string_view sql,
                                                                      const ParameterInjection& parameterInjection) {
  std::shared_ptr<Data::SqliteCommand> command;
  try {
    // After Dispose this throw ends in the catch below, so a late query gives the caller null and
    // a log line.
    if (!_sqliteConnection) throw Data::SqliteError::Misuse("The storage is disposed.");
    command = Data::SqliteCommand::Create(_sqliteConnection, sql);
    if (parameterInjection) parameterInjection(command->Parameters());
  } catch (const std::exception& e) {
    LogError("Sqlite query building has failed with an exception: " + MessageOf(e) + ", SQL: '" + std::string(sql) +
             "'");
  }
  return command;
}

// Keeps one command for each SQL text and gives it new parameters on each use, which saves
// building it again.
std::shared_ptr<Data::SqliteCommand> TBufferStorageSqlite::BuildKeptQuery(std::string_view sql,
                                                                          const ParameterInjection& parameterInjection) {
  const auto kept = _keptCommands.find(sql);
  // Held by a reader or a batch besides the map, the command is in use: the caller gets its own.
  if (kept == _keptCommands.end() || kept->second.use_count() > 1) {
    auto command = BuildQuery(sql, parameterInjection);
    // Only the first command for a text is stored. One built while that is in use, when the count
    // is 2 or more, belongs to its caller alone.
    if (command && kept == _keptCommands.end()) _keptCommands.emplace(std::string(sql), command);
    return command;
  }
  // Clears what the last run bound, so that no old value stays under a name this run does not set.
  kept->second->Parameters().Clear();
  try {
    if (parameterInjection) parameterInjection(kept->second->Parameters());
  } catch (const std::exception& e) {
    LogError("Sqlite query building has failed with an exception: " + MessageOf(e) + ", SQL: '" + std::string(sql) +
             "'");
    // Null stops the caller from running the command with only part of its parameters set; the
    // command stays in the map for the next use.
    return nullptr;
  }
  return kept->second;
}

// Returns the number of rows affected. 0 stands both for a failure and for a statement that
// changed nothing; only the failure is logged.
int TBufferStorageSqlite::QueryWrite(std::string_view sql, const ParameterInjection& parameterInjection) {
  const auto command = BuildKeptQuery(sql, parameterInjection);
  if (!command) return 0;
  try {
    return command->ExecuteNonQuery();
  } catch (const std::exception& e) {
    LogError("Sqlite query writing has failed with an exception: " + MessageOf(e) + ", SQL: '" + std::string(sql) +
             "'");
    return 0;
  }
}

// Null means that the query could not be built or started. A query without rows still gives a
// reader, whose first Read returns false.
std::unique_ptr<Data::SqliteDataReader> TBufferStorageSqlite::QueryRead(std::string_view sql,
                                                                        const ParameterInjection& parameterInjection) {
  const auto command = BuildKeptQuery(sql, parameterInjection);
  if (!command) return nullptr;
  try {
    return command->ExecuteReader();
  } catch (const std::exception& e) {
    LogError("Sqlite query reading has failed with an exception: " + MessageOf(e) + ", SQL: '" + std::string(sql) +
             "'");
    return nullptr;
  }
}

// Errors from closing are logged and not passed on, since the destructor runs this too. A second
// call finds no connection and returns.
void TBufferStorageSqlite::Dispose() {
  if (!_sqliteConnection) return;
  try {
    CloseConnection();
  } catch (const std::exception& e) {
    LogError("Database connection closing has been failed with an exception: " + MessageOf(e));
  }
  // Dropping the connection is final: IsReady turns false and Initialize will not open the
  // database again.
  _sqliteConnection.reset();
  _inTransaction = false;
}

void TBufferStorageSqlite::LogDebug(std::string_view message) const { _logger.Debug(message); }

void TBufferStorageSqlite::LogError(std::string_view message, const std::exception_ptr& e) const {
  if (e) {
    _logger.Error(message, e);
  } else {
    _logger.Error(message);
  }
}

void TBufferStorageSqlite::LogWarning(std::string_view message) const { _logger.Warn(message); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK

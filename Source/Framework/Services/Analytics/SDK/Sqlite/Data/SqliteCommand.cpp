/*
 * Compiles one SQL text into a SQLite statement and runs it with named values. Each run starts in
 * BindParameters, which rewinds the statement and binds the current parameter set, and then
 * advances through Step. ExecuteNonQuery steps to the end itself, while ExecuteReader leaves the
 * stepping to the reader it returns. Both work on the same statement, so a new run rewinds a
 * reader that is still open on this command.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"

#include <sqlite3.h>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteConnection.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteDataReader.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

std::shared_ptr<SqliteCommand> SqliteCommand::Create(std::shared_ptr<SqliteConnection> connection,
                                                     std::string_view sql) {
  // The private constructor rules out make_shared. Ownership by a shared_ptr has to exist before
  // ExecuteReader, which calls shared_from_this.
  return std::shared_ptr<SqliteCommand>(new SqliteCommand(std::move(connection), sql));
}

SqliteCommand::SqliteCommand(std::shared_ptr<SqliteConnection> connection, std::string_view sql)
    : connection_(std::move(connection)), sql_(sql) {
  const int result =
      sqlite3_prepare_v2(&connection_->Handle(), sql_.c_str(), static_cast<int>(sql_.size()), &statement_, nullptr);
  if (result != SQLITE_OK) {
    // A throwing constructor never reaches the destructor, so the statement is released here;
    // finalising null does nothing.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    ThrowLastError(result);
  }
  const int count = sqlite3_bind_parameter_count(statement_);
  parameterNames_.reserve(static_cast<std::size_t>(count));
  for (int index = 1; index <= count; ++index) {
    const char* name = sqlite3_bind_parameter_name(statement_, index);
    parameterNames_.emplace_back(name ? name : "");
  }
}

SqliteCommand::~SqliteCommand() { sqlite3_finalize(statement_); }

void SqliteCommand::BindParameters() {
  connection_->Handle();  // refuses a closed connection, whose statements may only be finalised
  // SQLite refuses to bind to a statement that is in the middle of a run, so the rewind comes
  // first. A rewind keeps the old values, hence the separate clearing: a parameter not supplied
  // this time is then NULL instead of its value from the last run.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  // By the statement's own parameters: looking each name up in the statement would take time in the
  // square of their count.
  std::size_t bound = 0;
  for (std::size_t position = 0; position < parameterNames_.size(); ++position) {
    const std::string& name = parameterNames_[position];
    const SqlValue* value = name.empty() ? nullptr : parameters_.Find(name);
    if (!value) continue;
    // SQLite numbers parameters from 1 and the vector from 0: the name at position 0 is bound at
    // index 1.
    const int index = static_cast<int>(position) + 1;
    ++bound;
    const int result = std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            return sqlite3_bind_null(statement_, index);
          } else if constexpr (std::is_same_v<V, std::int64_t>) {
            return sqlite3_bind_int64(statement_, index, v);
          } else if constexpr (std::is_same_v<V, double>) {
            return sqlite3_bind_double(statement_, index, v);
          } else if constexpr (std::is_same_v<V, std::string>) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the parameters may be changed or
            // cleared while a reader is still stepping.
            return sqlite3_bind_text64(statement_, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
          } else {
            // An empty vector's data may be null, which would bind NULL instead of an empty blob.
            return v.empty() ? sqlite3_bind_zeroblob(statement_, index, 0)
                             : sqlite3_bind_blob64(statement_, index, v.data(), v.size(), SQLITE_TRANSIENT);
          }
        },
        *value);
    if (result != SQLITE_OK) ThrowLastError(result);
  }
  // Names are unique on both sides, so equal counts prove that every supplied value found its
  // place. With three supplied and two bound, the loop below looks for the stray name to report
  // it.
  if (bound == parameters_.Count()) return;
  for (const auto& [name, value] : parameters_.Entries()) {
    if (sqlite3_bind_parameter_index(statement_, name.c_str()) == 0) {
      throw SqliteError(SQLITE_RANGE, "The statement has no parameter named " + name + ".");
    }
  }
}

bool SqliteCommand::Step() {
  connection_->Handle();
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Ends the failed run before throwing, so that it keeps no lock; the connection's message still
  // describes the failed step.
  Reset();
  ThrowLastError(result);
}

void SqliteCommand::Reset() {
  // Does nothing on a closed connection, where Handle would throw; the reader's destructor comes
  // through here too.
  if (connection_->State() == ConnectionState::Open) sqlite3_reset(statement_);
}

int SqliteCommand::ExecuteNonQuery() {
  BindParameters();
  // Rows the statement may return are discarded; stepping on to the end is what completes its
  // work.
  while (Step()) {
  }
  Reset();
  // SQLite keeps this count per connection, so it is read before another statement runs there.
  return sqlite3_changes(&connection_->Handle());
}

std::unique_ptr<SqliteDataReader> SqliteCommand::ExecuteReader() {
  BindParameters();
  // Nothing has been stepped yet: binding errors are thrown here, errors of the run itself from
  // the reader's first Read.
  return std::make_unique<SqliteDataReader>(shared_from_this());
}

void SqliteCommand::ThrowLastError(int resultCode) const {
  // Handle would throw its own misuse error on a closed connection and hide this code, so the
  // generic text for the code is used then.
  throw SqliteError(resultCode, connection_->State() == ConnectionState::Open ? sqlite3_errmsg(&connection_->Handle())
                                                                              : sqlite3_errstr(resultCode));
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data

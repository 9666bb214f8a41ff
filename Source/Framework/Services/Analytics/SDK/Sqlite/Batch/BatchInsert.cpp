#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchInsert.h"

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

BatchInsert::BatchInsert(TBufferStorageSqlite& bufferStorage, std::string_view sql)
    : BatchSqlProcessor(bufferStorage, sql) {
  _sqliteCommand = _bufferStorage.BuildKeptQuery(_sql);
}

void BatchInsert::Set(std::string_view field, Data::SqlValue value) {
  if (_sqliteCommand) _sqliteCommand->Parameters().Set(field, std::move(value));
}

int BatchInsert::Execute() {
  if (!_sqliteCommand || !_queryCanExecuteSafely) return -1;
  _queryCanExecuteSafely = false;
  try {
    const int affected = _sqliteCommand->ExecuteNonQuery();
    if (affected > 0) _totalAffected += affected;
    return affected;
  } catch (...) {
    return -1;
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

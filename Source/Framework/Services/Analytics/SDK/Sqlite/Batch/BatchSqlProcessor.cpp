#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchSqlProcessor.h"

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

BatchSqlProcessor::BatchSqlProcessor(TBufferStorageSqlite& bufferStorage, std::string_view sql)
    : _bufferStorage(bufferStorage), _sql(sql) {}

BatchSqlProcessor::~BatchSqlProcessor() = default;

void BatchSqlProcessor::BeginTransaction() {
  if (_sqliteCommand) _bufferStorage.BeginTransaction();
}

void BatchSqlProcessor::RollbackTransaction() {
  if (_sqliteCommand) _bufferStorage.RollbackTransaction();
}

void BatchSqlProcessor::CommitTransaction() {
  if (_sqliteCommand) _bufferStorage.CommitTransaction();
}

Core::Logging::Logger& BatchSqlProcessor::logger() const { return Core::Logging::Logger::Factory::Create(typeid(*this)); }

void BatchSqlProcessor::LogDebug(std::string_view message) const { logger().Debug(message); }

void BatchSqlProcessor::LogError(std::string_view message, const std::exception_ptr& e) const {
  if (e) {
    logger().Error(message, e);
  } else {
    logger().Error(message);
  }
}

void BatchSqlProcessor::LogWarning(std::string_view message) const { logger().Warn(message); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/IBatchSqlProcessor.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
class TBufferStorageSqlite;
namespace Data {
class SqliteCommand;
}
}  // namespace TovelGames::Framework::Services::Analytics::SDK

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

// What both kinds of batch share: the storage, the statement's text and, for insert batches, the
// command prepared once. Transactions are the storage's; batches without a prepared command leave them.
class BatchSqlProcessor : public virtual IBatchSqlProcessor {
 public:
  BatchSqlProcessor(const BatchSqlProcessor&) = delete;
  BatchSqlProcessor& operator=(const BatchSqlProcessor&) = delete;
  ~BatchSqlProcessor() override;

  void BeginTransaction() override;
  void RollbackTransaction() override;
  void CommitTransaction() override;
  void Dispose() override { _sqliteCommand.reset(); }

 protected:
  BatchSqlProcessor(TBufferStorageSqlite& bufferStorage, std::string_view sql);

  void LogDebug(std::string_view message) const;
  void LogError(std::string_view message, const std::exception_ptr& e = nullptr) const;
  void LogWarning(std::string_view message) const;
  Core::Logging::Logger& logger() const;

  TBufferStorageSqlite& _bufferStorage;
  std::shared_ptr<Data::SqliteCommand> _sqliteCommand;
  std::string _sql;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

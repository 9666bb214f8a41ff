#pragma once
// Runs one SQL statement of the event buffer's storage for many rows at once, on the buffer's worker
// thread: an insert batch executes one prepared INSERT per row; a query batch runs one statement over a
// whole list of values. Disposal happens when the batch is dropped.

#include <cstdint>
#include <functional>
#include <string>

#include "Source/Framework/Services/Analytics/SDK/Event.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {
class SqliteDataReader;
}

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

class IBatchSqlProcessor {
 public:
  virtual ~IBatchSqlProcessor() = default;
  virtual std::int64_t TotalAffected() const = 0;
  virtual void BeginTransaction() = 0;
  virtual void RollbackTransaction() = 0;
  virtual void CommitTransaction() = 0;
  // The rows affected, or -1.
  virtual int Execute() = 0;
  // Releases the statement; the batch does nothing afterwards.
  virtual void Dispose() = 0;
};

class IBatchInsert : public virtual IBatchSqlProcessor {};

class IBatchInsertEvent : public virtual IBatchInsert {
 public:
  // Arms the batch with the event's stored form; an event that cannot be serialised leaves it unarmed.
  virtual void SetEvent(const Event& event, std::int64_t dateTimeUtc) = 0;
  virtual void SetEvent(const std::string& serializedAndEncryptedEvent, std::int64_t dateTimeUtc) = 0;
};

class IBatchQuery : public virtual IBatchSqlProcessor {
 public:
  using IBatchSqlProcessor::Execute;
  // Runs the statement as a query, handing each row to onReadRow; -1 on failure.
  virtual int Execute(const std::function<void(Data::SqliteDataReader&)>& onReadRow) = 0;
};

class IBatchQueryEvent : public virtual IBatchQuery {
 public:
  virtual void AddId(std::int64_t id) = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

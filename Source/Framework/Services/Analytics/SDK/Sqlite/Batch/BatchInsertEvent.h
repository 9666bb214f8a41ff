#pragma once

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchInsert.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

// Inserts stored events: their encrypted form and the time they were stored.
class BatchInsertEvent : public BatchInsert, public virtual IBatchInsertEvent {
 public:
  explicit BatchInsertEvent(TBufferStorageSqlite& bufferStorage);

  void SetEvent(const Event& event, std::int64_t dateTimeUtc) override;
  void SetEvent(const std::string& serializedAndEncryptedEvent, std::int64_t dateTimeUtc) override;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

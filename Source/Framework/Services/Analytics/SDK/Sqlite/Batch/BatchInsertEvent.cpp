#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchInsertEvent.h"

#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

BatchInsertEvent::BatchInsertEvent(TBufferStorageSqlite& bufferStorage)
    : BatchInsert(bufferStorage, TBufferStorageSqliteConsts::QueryInsertEvent_CData_CDatelineUtc) {}

void BatchInsertEvent::SetEvent(const Event& event, std::int64_t dateTimeUtc) {
  if (auto serialized = _bufferStorage.SerializeEvent(event)) SetEvent(*serialized, dateTimeUtc);
}

void BatchInsertEvent::SetEvent(const std::string& serializedAndEncryptedEvent, std::int64_t dateTimeUtc) {
  Set("@data", serializedAndEncryptedEvent);
  Set("@dateline_utc", dateTimeUtc);
  Arm();
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

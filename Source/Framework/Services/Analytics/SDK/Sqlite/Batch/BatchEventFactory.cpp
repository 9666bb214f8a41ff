#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchEventFactory.h"

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchInsertEvent.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchQueryEvent.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

std::unique_ptr<IBatchInsertEvent> BatchEventFactory::CreateBatchInsertEvent(TBufferStorageSqlite& bufferStorage) {
  return std::make_unique<BatchInsertEvent>(bufferStorage);
}

std::unique_ptr<IBatchQueryEvent> BatchEventFactory::CreateBatchQueryEvent(TBufferStorageSqlite& bufferStorage,
                                                                           std::string_view sql) {
  return std::make_unique<BatchQueryEvent>(bufferStorage, sql);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

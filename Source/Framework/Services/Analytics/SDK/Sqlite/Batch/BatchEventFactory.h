#pragma once

#include <memory>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/IBatchSqlProcessor.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
class TBufferStorageSqlite;
}

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

struct BatchEventFactory {
  static std::unique_ptr<IBatchInsertEvent> CreateBatchInsertEvent(TBufferStorageSqlite& bufferStorage);
  static std::unique_ptr<IBatchQueryEvent> CreateBatchQueryEvent(TBufferStorageSqlite& bufferStorage,
                                                                 std::string_view sql);
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

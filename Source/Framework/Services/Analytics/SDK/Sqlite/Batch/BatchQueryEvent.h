#pragma once

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchQuery.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

// A statement over a set of row ids, its list parameter "@id".
class BatchQueryEvent : public BatchQuery, public virtual IBatchQueryEvent {
 public:
  BatchQueryEvent(TBufferStorageSqlite& bufferStorage, std::string_view sql) : BatchQuery(bufferStorage, sql) {}

  void AddId(std::int64_t id) override { Add("@id", id); }
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

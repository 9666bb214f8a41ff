#pragma once
// One INSERT, kept prepared by the storage, executed once per armed row: setting the parameters arms it, executing disarms
// it, so a row is never inserted twice. Failures answer -1 without a log; the caller decides.

#include <cstdint>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchSqlProcessor.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlValue.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

class BatchInsert : public BatchSqlProcessor, public virtual IBatchInsert {
 public:
  BatchInsert(TBufferStorageSqlite& bufferStorage, std::string_view sql);

  std::int64_t TotalAffected() const override { return _totalAffected; }
  int Execute() override;

 protected:
  void Set(std::string_view field, Data::SqlValue value);
  void Arm() { _queryCanExecuteSafely = true; }

 private:
  bool _queryCanExecuteSafely = false;
  std::int64_t _totalAffected = 0;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

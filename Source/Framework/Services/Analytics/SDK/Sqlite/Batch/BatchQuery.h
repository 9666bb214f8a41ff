#pragma once
// One statement over lists of values: a list parameter of several values becomes that many numbered
// parameters ("@id" → "@id0, @id1, @id2"), so one DELETE or UPDATE covers a whole set of rows. The
// command comes from the storage's kept commands by its final text; executing keeps the values.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchSqlProcessor.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlParameterCollection.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {

class BatchQuery : public BatchSqlProcessor, public virtual IBatchQuery {
 public:
  BatchQuery(TBufferStorageSqlite& bufferStorage, std::string_view sql);

  // Query batches change nothing they count.
  std::int64_t TotalAffected() const override { return 0; }
  // The affected rows, or -1 (logged) without values or on failure.
  int Execute() override;
  int Execute(const std::function<void(Data::SqliteDataReader&)>& onReadRow) override;

  // The final text, with the list parameters expanded, and its parameters.
  std::string PopulateParametersInSql(std::string_view sql, Data::SqlParameterCollection& parameterCollection) const;

 protected:
  void Add(const std::string& field, Data::SqlValue value);

 private:
  std::shared_ptr<Data::SqliteCommand> PrepareCommand(std::string& finalSql, std::size_t& parameterCount);

  sys::OrderedMap<std::string, std::vector<Data::SqlValue>> _data;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

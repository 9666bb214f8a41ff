#pragma once
// What the SQLite key-value adapter last wrote under each key in this run, against which later reads
// are checked: each disagreement is logged at Error and the record is kept for mismatch reports.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterKinds.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {

struct DataCollection {
  std::string key;
  SQLite::SqliteValue value;
  std::optional<std::string> valueType;
  SqlitePrefsDataType dataType = SqlitePrefsDataType::Int;
  std::optional<std::string> sqliteFieldName;
  SQLite::SqliteFieldType sqliteFieldType = SQLite::SqliteFieldType::Undefined;
  SQLite::SqliteValue filteredValue;
  // Set after a write: the next read of the key is compared with filteredValue.
  std::optional<std::string> filteredValueType;
  std::int32_t revision = 0;

  void Dump(const Core::Logging::Logger& logger) const;
};

// What one typed read found.
struct ReadFacts {
  SqlitePrefsDataType requested;
  SQLite::SqliteValue finalValue;
  SQLite::SqliteValue rawValue;
  SQLite::SqliteValue convertedValue;
  std::optional<std::string> convertedFromType;
  SqlitePrefsDataType rowDataType = SqlitePrefsDataType::Int;
  std::optional<std::string> sqlFieldName;
};

class DataStatsCollector {
 public:
  explicit DataStatsCollector(const Core::Logging::Logger& adapterLogger);

  void SetValue(std::string_view key, const SQLite::SqliteValue& valueToSet, SqlitePrefsDataType dataType);
  void GetValue(std::string_view key, const ReadFacts& read);
  const DataCollection* Find(std::string_view key) const;

 private:
  static void UpdateCollection(DataCollection& record, const ReadFacts& read);

  std::map<std::string, DataCollection, std::less<>> storage_;
  Core::Logging::Logger& logger_;
  const Core::Logging::Logger& adapterLogger_;
};

}  // namespace TovelGames::Framework::Services::Persistence::Adapters

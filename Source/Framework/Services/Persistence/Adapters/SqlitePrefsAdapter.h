#pragma once
// A persistence adapter keeping values in the table "KeyValuePair" of the SQLite database
// "_Valstash": one row per key, the value in the column of its kind. A database that cannot be
// opened leaves the adapter refusing every call with an Error line. One thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterKinds.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterStats.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapter.h"
#include "Source/Framework/Services/Persistence/IDataStoreAdapterMigration.h"
#include "Source/Framework/Services/SQLite/SqliteDatabase.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {

class SqlitePrefsAdapter : public virtual IDataStoreAdapter, public IDataStoreAdapterMigration {
 public:
  using DataType = SqlitePrefsDataType;

  static constexpr std::string_view DbName = "_Valstash";
  static constexpr std::string_view TableName = "KeyValuePair";
  static constexpr std::int32_t Revision = 1;

  explicit SqlitePrefsAdapter(std::string prefix);
  ~SqlitePrefsAdapter() override;

  void SetFloat(std::string_view key, float valueToSet, bool flush) override;
  void SetLong(std::string_view key, std::int64_t valueToSet, bool flush) override;
  void SetInt(std::string_view key, std::int32_t valueToSet, bool flush) override;
  // None is stored as NULL and reads back as none.
  void SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool flush) override;
  void SetBool(std::string_view key, bool valueToSet, bool flush) override;
  void Remove(std::string_view key) override;
  void DeleteAll() override;
  // Every write is in the database when it returns.
  void PersistData() override {}

  bool HasKey(std::string_view key) override;
  float GetFloat(std::string_view key, float def) override;
  std::int64_t GetLong(std::string_view key, std::int64_t def) override;
  std::int32_t GetInt(std::string_view key, std::int32_t def) override;
  // A text row also reads as the other kinds when it parses as them.
  std::optional<std::string> GetString(std::string_view key, const std::optional<std::string>& def) override;
  bool GetBool(std::string_view key, bool def) override;

  // Throws sys::NotImplementedException.
  void MigrateFrom(IDataStoreAdapter& dataStoreAdapter, bool force) override;

  // Stored keys without the prefix (keys lacking it are listed whole).
  std::vector<std::string> GetKeys();

 protected:
  const DataStatsCollector& dataStatsCollector() const { return dataStatsCollector_; }

 private:
  std::string GetKey(std::string_view key) const { return prefix_ + std::string(key); }
  bool IsSafeToUseAPI() const;
  void SetValue(std::string_view key, SQLite::SqliteValue valueToSet, DataType dataType);
  template <class T>
  T GetValue(std::string_view key, const T& def, DataType dataType);
  // The key's row; none when there is none. Engine errors reach the caller.
  std::optional<SQLite::SqliteQueryResultRow> QueryRow(std::string_view key, std::string_view columns);

  Core::Logging::Logger& logger_;
  DataStatsCollector dataStatsCollector_;
  std::string prefix_;
  std::unique_ptr<SQLite::SqliteDatabase> sqliteDatabase_;
};

}  // namespace TovelGames::Framework::Services::Persistence::Adapters

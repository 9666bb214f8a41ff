#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapter.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Source/Framework/Services/SQLite/SqliteSchema.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {
namespace {

using SQLite::SqliteField;
using SQLite::SqliteFieldType;
using SQLite::SqliteValue;
using DataType = SqlitePrefsDataType;

constexpr std::string_view kGuardError =
    "Cannot use Set, Get nor Delete APIs from SQLitePrefsAdapter because SQLDatabase couldn't initialized.";

SQLite::SqliteSchema KeyValueSchema() {
  SQLite::SqliteTable table(std::string(SqlitePrefsAdapter::TableName), "key", SqliteFieldType::String);
  table.AddField("type", SqliteFieldType::Int, false);
  table.AddField("stringValue", SqliteFieldType::String, true);
  table.AddField("intValue", SqliteFieldType::Int, true);
  table.AddField("boolValue", SqliteFieldType::Int, true);
  table.AddField("floatValue", SqliteFieldType::Float, true);
  table.AddField("updatedAt", SqliteFieldType::Int, false);
  table.AddField("revision", SqliteFieldType::Int, false);
  return SQLite::SqliteSchema(SQLite::SqliteDatabaseInfo::FromName(std::string(SqlitePrefsAdapter::DbName)),
                              std::move(table));
}

// Whole seconds since the epoch, kept 64-bit so that the column does not wrap in 2038.
std::int64_t UnixSecondsNow() { return sys::DateTime::UtcNow().ToUnixMilliseconds() / 1000; }

// The value a read reports to the collector: bools as bools, a null text as NULL.
template <class T>
SqliteValue AsValue(const T& value) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return value ? SqliteValue(*value) : SqliteValue();
  } else {
    return value;
  }
}

// The converted column value as T when it is of the kind's own form.
template <class T>
std::optional<T> FromConverted(const SqliteValue& converted) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (SQLite::IsNull(converted)) return T{};
    if (const auto* text = std::get_if<std::string>(&converted)) return T{*text};
  } else if constexpr (std::is_same_v<T, bool>) {
    if (const auto* number = std::get_if<std::int32_t>(&converted)) return *number == 1;
  } else if (const auto* held = std::get_if<T>(&converted)) {
    return *held;
  }
  return std::nullopt;
}

// What the text converter of T makes of a text.
template <class T>
std::optional<T> ParseText(std::string_view text) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return sys::ParseInt32(text);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return sys::ParseInt64(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return sys::ParseFloat(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return sys::ParseBoolean(text);
  } else {
    return T{std::string(text)};
  }
}

}  // namespace

SqlitePrefsAdapter::SqlitePrefsAdapter(std::string prefix)
    : logger_(Core::Logging::Logger::Factory::Create<SqlitePrefsAdapter>()),
      dataStatsCollector_(logger_),
      prefix_(std::move(prefix)) {
  try {
    sqliteDatabase_ = std::make_unique<SQLite::SqliteDatabase>(KeyValueSchema());
  } catch (...) {
    logger_.Error("Initializing of SQLite Database is failed with following error", std::current_exception());
  }
}

SqlitePrefsAdapter::~SqlitePrefsAdapter() = default;

bool SqlitePrefsAdapter::IsSafeToUseAPI() const {
  if (sqliteDatabase_) return true;
  logger_.Error(std::string(kGuardError));
  return false;
}

void SqlitePrefsAdapter::SetFloat(std::string_view key, float valueToSet, bool) {
  SetValue(key, valueToSet, DataType::Float);
}

void SqlitePrefsAdapter::SetLong(std::string_view key, std::int64_t valueToSet, bool) {
  SetValue(key, valueToSet, DataType::Long);
}

void SqlitePrefsAdapter::SetInt(std::string_view key, std::int32_t valueToSet, bool) {
  SetValue(key, valueToSet, DataType::Int);
}

void SqlitePrefsAdapter::SetString(std::string_view key, const std::optional<std::string>& valueToSet, bool) {
  SetValue(key, AsValue(valueToSet), DataType::String);
}

void SqlitePrefsAdapter::SetBool(std::string_view key, bool valueToSet, bool) {
  SetValue(key, std::int32_t{valueToSet ? 1 : 0}, DataType::Bool);
}

void SqlitePrefsAdapter::SetValue(std::string_view key, SqliteValue valueToSet, DataType dataType) {
  if (!IsSafeToUseAPI()) return;
  try {
    const std::vector<SqliteField> row = {
        {"key", SqliteFieldType::String, GetKey(key)},
        {"type", SqliteFieldType::Int, static_cast<std::int32_t>(dataType)},
        {SqlitePrefsKinds::GetFieldName(dataType), SqlitePrefsKinds::ConvertDataTypeToSqliteFieldType(dataType),
         valueToSet},
        {"updatedAt", SqliteFieldType::Int, UnixSecondsNow()},
        {"revision", SqliteFieldType::Int, Revision},
    };
    sqliteDatabase_->ReplaceRowInTable(TableName, row);
  } catch (...) {
    logger_.Error("Writing value to SQLite is failed with following error", std::current_exception());
  }
  dataStatsCollector_.SetValue(key, valueToSet, dataType);
}

std::optional<SQLite::SqliteQueryResultRow> SqlitePrefsAdapter::QueryRow(std::string_view key,
                                                                         std::string_view columns) {
  // The key is bound, never written into the statement text.
  const std::string text = "SELECT " + std::string(columns) + " FROM " + std::string(TableName) + " WHERE key = @key;";
  auto result = sqliteDatabase_->Query(text, {{"key", SqliteFieldType::String, GetKey(key)}});
  if (!result || result->rows.empty()) return std::nullopt;
  return std::move(result->rows.front());
}

bool SqlitePrefsAdapter::HasKey(std::string_view key) {
  if (!IsSafeToUseAPI()) return false;
  try {
    return QueryRow(key, "key").has_value();
  } catch (...) {
    logger_.Error("Querying data from SQLite is failed with following error.", std::current_exception());
    return false;
  }
}

template <class T>
T SqlitePrefsAdapter::GetValue(std::string_view key, const T& def, DataType dataType) {
  if (!IsSafeToUseAPI()) return def;
  T result = def;
  ReadFacts facts{dataType, {}, {}, {}, std::nullopt, DataType::Int, std::nullopt};
  std::optional<SQLite::SqliteQueryResultRow> row;
  try {
    row = QueryRow(key, "*");
  } catch (...) {
    logger_.Error("Getting value from SQLite is failed with following error.", std::current_exception());
  }
  if (row) {
    const SqliteValue* typeValue = row->Find("type");
    const auto rowKind = typeValue ? sys::ParseInt32(SQLite::ToText(*typeValue)) : std::nullopt;
    if (!rowKind) {
      logger_.Error("Prefs key '{0}' has a row without a valid type.", key);
    } else {
      facts.rowDataType = static_cast<DataType>(*rowKind);
      facts.sqlFieldName = SqlitePrefsKinds::GetFieldName(facts.rowDataType);
      if (const SqliteValue* raw = row->Find(*facts.sqlFieldName)) facts.rawValue = *raw;
      facts.convertedValue = facts.rawValue;
      try {
        facts.convertedValue = SqlitePrefsKinds::GetSqliteBoxedValue(facts.rawValue, facts.rowDataType);
      } catch (...) {
        logger_.Error("error during GetSqliteBoxedValue({0}. {1})", SQLite::ToText(facts.rawValue),
                      SqlitePrefsKinds::Name(facts.rowDataType), std::current_exception());
      }
      if (dataType == facts.rowDataType) {
        result = FromConverted<T>(facts.convertedValue).value_or(def);
      } else if (facts.rowDataType == DataType::String) {
        facts.convertedFromType = SqlitePrefsKinds::GetFieldTypeName(facts.rowDataType);
        const auto* text = std::get_if<std::string>(&facts.convertedValue);
        const auto parsed = text ? ParseText<T>(*text) : std::nullopt;
        if (parsed) {
          result = *parsed;
        } else {
          logger_.Error("Converter failed.",
                        std::make_exception_ptr(sys::FormatException("Input string was not in a correct format.")));
        }
      } else {
        facts.convertedFromType = SqlitePrefsKinds::GetFieldTypeName(facts.rowDataType);
        logger_.Error("Prefs key '{0}' cannot be converted from {1} to {2}.", key, *facts.convertedFromType,
                      SqlitePrefsKinds::GetFieldTypeName(dataType));
      }
    }
  }
  facts.finalValue = AsValue(result);
  dataStatsCollector_.GetValue(key, facts);
  return result;
}

float SqlitePrefsAdapter::GetFloat(std::string_view key, float def) { return GetValue(key, def, DataType::Float); }

std::int64_t SqlitePrefsAdapter::GetLong(std::string_view key, std::int64_t def) {
  return GetValue(key, def, DataType::Long);
}

std::int32_t SqlitePrefsAdapter::GetInt(std::string_view key, std::int32_t def) {
  return GetValue(key, def, DataType::Int);
}

std::optional<std::string> SqlitePrefsAdapter::GetString(std::string_view key, const std::optional<std::string>& def) {
  return GetValue(key, def, DataType::String);
}

bool SqlitePrefsAdapter::GetBool(std::string_view key, bool def) { return GetValue(key, def, DataType::Bool); }

void SqlitePrefsAdapter::Remove(std::string_view key) {
  if (!IsSafeToUseAPI()) return;
  try {
    sqliteDatabase_->DeleteRowInTable(TableName, {"key", SqliteFieldType::String, GetKey(key)});
  } catch (...) {
    logger_.Error("Removing value from SQLite is failed with following error.", std::current_exception());
  }
}

void SqlitePrefsAdapter::DeleteAll() {
  if (!IsSafeToUseAPI()) return;
  try {
    sqliteDatabase_->Query("DELETE FROM KeyValuePair");
  } catch (...) {
    logger_.Error("Deleting all data from SQLite is failed with following error.", std::current_exception());
  }
}

void SqlitePrefsAdapter::MigrateFrom(IDataStoreAdapter&, bool) {
  throw sys::NotImplementedException("The method or operation is not implemented.");
}

std::vector<std::string> SqlitePrefsAdapter::GetKeys() {
  std::vector<std::string> keys;
  if (!IsSafeToUseAPI()) return keys;
  std::optional<SQLite::SqliteQueryResult> result;
  try {
    result = sqliteDatabase_->Query("SELECT key FROM KeyValuePair;");
  } catch (...) {
    logger_.Error("Querying data from SQLite is failed with following error.", std::current_exception());
  }
  if (!result) return keys;
  for (const auto& row : result->rows) {
    if (row.fields.empty()) continue;
    std::string text = SQLite::ToText(row.fields.front().second);
    if (!prefix_.empty() && text.starts_with(prefix_)) text.erase(0, prefix_.size());
    logger_.Debug("Getting Key Name: {0}", text);
    keys.push_back(std::move(text));
  }
  return keys;
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters

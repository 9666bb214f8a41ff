/*
 * Keeps one in-memory record per key and logs an Error when a read disagrees with it. A write
 * stores the raw value beside its converted form; a read is checked first by kind, then by value,
 * and afterwards replaces the recorded values whatever the outcome. A later read is therefore
 * compared with the latest write or read, whichever came last. Keys not written through the
 * collector have no record and go unchecked.
 */
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterStats.h"

#include <exception>

#include "Base/Invariant.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {
namespace {

using SQLite::SqliteValue;

std::string TextOrNull(const std::optional<std::string>& text) { return text ? *text : "NULL"; }

// Bool records keep 1 or 0; a read gives a bool.
SqliteValue Comparable(const SqliteValue& value, SqlitePrefsDataType dataType) {
  if (dataType != SqlitePrefsDataType::Bool) return value;
  // Variants compare unequal when their alternatives differ, so an integer 1 has to become true
  // before it can match a read's bool.
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number == 1;
  return value;
}

}  // namespace

void DataCollection::Dump(const Core::Logging::Logger& logger) const {
  // Every write dumps its record: the texts are made only when the line is kept.
  if (!logger.IsLoggable(Core::Logging::LogLevel::Debug)) return;
  logger.Debug(
      "[DataStatsCollector] Dump: { \n\tKey = {0}, \n\tValue = {1}, \n\tValueType = {2}, \n\tDataType = {3}, "
      "\n\tSqliteFieldName = {4}, \n\tSqliteFieldType = {5}, \n\tFilteredValue = {6}, \n\tFilteredValueType = {7}, "
      "\n\tRevision = {8} \n}\n",
      key, SQLite::ToText(value), TextOrNull(valueType), SqlitePrefsKinds::Name(dataType), TextOrNull(sqliteFieldName),
      SQLite::ToString(sqliteFieldType), SQLite::ToText(filteredValue), TextOrNull(filteredValueType), revision);
}

// Both loggers are held by reference and must outlive the collector. Its own takes the
// disagreement lines, the adapter's takes the dumps.
DataStatsCollector::DataStatsCollector(const Core::Logging::Logger& adapterLogger)
    : logger_(Core::Logging::Logger::Factory::Create("DataStatsCollector")), adapterLogger_(adapterLogger) {}

void DataStatsCollector::SetValue(std::string_view key, const SqliteValue& valueToSet, SqlitePrefsDataType dataType) {
  // An existing record stays in place and is overwritten below; `made` is true only for the key's
  // first write.
  const auto [found, made] = storage_.try_emplace(std::string(key));
  DataCollection& record = found->second;
  if (logger_.IsLoggable(Core::Logging::LogLevel::Debug)) {
    logger_.Debug((made ? "Setting value for Key (FIRST TIME): " : "Setting value for Key: ") + std::string(key));
  }
  // Starting from the raw value means a failed conversion still leaves a filled record: the catch
  // logs it and the bookkeeping goes on.
  SqliteValue filtered = valueToSet;
  try {
    filtered = SqlitePrefsKinds::GetSqliteBoxedValue(valueToSet, dataType);
  } catch (...) {
    logger_.Error("error during _adapter.GetSqliteBoxedValue({0}, {1})", SQLite::ToText(valueToSet),
                  SqlitePrefsKinds::Name(dataType), std::current_exception());
  }
  record.key = std::string(key);
  record.value = valueToSet;
  record.valueType = SqlitePrefsKinds::GetFieldTypeName(dataType);
  record.dataType = dataType;
  record.sqliteFieldName = SqlitePrefsKinds::GetFieldName(dataType);
  record.sqliteFieldType = SqlitePrefsKinds::ConvertDataTypeToSqliteFieldType(dataType);
  record.filteredValue = filtered;
  // A NULL text gives none here, which switches off the value check for the next read.
  record.filteredValueType = SqlitePrefsKinds::TypeNameOf(filtered);
  record.revision = 1;
  record.Dump(adapterLogger_);
}

void DataStatsCollector::GetValue(std::string_view key, const ReadFacts& read) {
  const auto found = storage_.find(key);
  if (found == storage_.end()) return;
  DataCollection& record = found->second;
  // This must run before UpdateCollection, which replaces record.dataType. A key written as Int
  // and read as Long is reported here even if the number is the same, while a request for Object
  // passes with any recorded kind. The return skips the value check, so one read logs at most one
  // disagreement.
  if (read.requested != SqlitePrefsDataType::Object && read.requested != record.dataType) {
    UpdateCollection(record, read);
    logger_.Error("Value Data Type is not matching with the database value for Key: {0} Requested DataType: {1}", key,
                  SqlitePrefsKinds::Name(read.requested));
    record.Dump(adapterLogger_);
    return;
  }
  if (record.filteredValueType) {
    // A copy taken before UpdateCollection overwrites filteredValue, so the message can still show
    // the old expectation.
    const SqliteValue expected = Comparable(record.filteredValue, record.dataType);
    if (expected != read.finalValue) {
      UpdateCollection(record, read);
      logger_.Error(
          "Value is not matching with the database value for Key: {0} FinalValue: {1} FinalValueType: {2} -> "
          "CompareValue: {3}",
          key, SQLite::ToText(read.finalValue), TextOrNull(SqlitePrefsKinds::TypeNameOf(read.finalValue)),
          SQLite::ToText(expected));
      record.Dump(adapterLogger_);
      return;
    }
  }
  UpdateCollection(record, read);
}

// Adding keys does not move map nodes, so the pointer stays valid, but the next write or read of
// the key changes the record behind it.
const DataCollection* DataStatsCollector::Find(std::string_view key) const {
  const auto found = storage_.find(key);
  return found == storage_.end() ? nullptr : &found->second;
}

// The key, sqliteFieldType and revision are left as the last write set them.
void DataStatsCollector::UpdateCollection(DataCollection& record, const ReadFacts& read) {
  record.value = read.rawValue;
  record.valueType = SqlitePrefsKinds::TypeNameOf(read.rawValue);
  record.dataType = read.rowDataType;
  record.sqliteFieldName = read.sqlFieldName;
  record.filteredValue = read.convertedValue;
  record.filteredValueType = read.convertedFromType;
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters

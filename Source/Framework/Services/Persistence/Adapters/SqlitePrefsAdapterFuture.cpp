/*
 * Fills a mismatch report from the collector's in-memory record of the key; the database is not
 * queried.
 */
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterFuture.h"

#include "Base/Invariant.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {

void SqlitePrefsAdapterFuture::FillPayloadForKey(std::string_view key, DataStorePayload& payload) {
  const DataCollection* record = dataStatsCollector().Find(key);
  if (record == nullptr) {
    // "N/A" means the key has no record, while "NULL" below means a recorded null value. The other
    // fields are then left unset.
    payload.Set("data", sys::Object("N/A"));
    return;
  }
  payload.Set("data", SQLite::IsNull(record->value) ? sys::Object("NULL") : sys::Object(SQLite::ToText(record->value)));
  payload.Set("data_type", sys::Object(record->valueType.value_or("NULL")));
  payload.Set("sqlite_field_name",
              record->sqliteFieldName ? sys::Object(*record->sqliteFieldName) : sys::Object());
  // Keeps the last write's field type, since reads do not refresh it.
  payload.Set("sqlite_field_type", sys::Object(SQLite::ToString(record->sqliteFieldType)));
  payload.Set("data_revision", sys::Object(sys::ToInvariantString(record->revision)));
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters

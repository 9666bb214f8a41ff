/*
 * Keeps a row's columns in a vector that is searched linearly, so their order is preserved.
 */
#include "Source/Framework/Services/SQLite/SqliteQueryResult.h"

#include <algorithm>

namespace TovelGames::Framework::Services::SQLite {

void SqliteQueryResultRow::Set(SqliteField key, SqliteValue value) {
  // The whole key is compared, so two columns of one name but different types stay separate
  // entries.
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const Entry& e) { return e.first == key; });
  if (found != fields.end()) {
    found->second = std::move(value);
  } else {
    fields.emplace_back(std::move(key), std::move(value));
  }
}

const SqliteValue* SqliteQueryResultRow::Find(std::string_view columnName) const {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const Entry& e) { return e.first.name == columnName; });
  // Points into fields, so a Set that appends a column may invalidate it.
  return found == fields.end() ? nullptr : &found->second;
}

}  // namespace TovelGames::Framework::Services::SQLite

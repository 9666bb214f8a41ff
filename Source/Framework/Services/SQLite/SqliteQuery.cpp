/*
 * Assembles a SELECT clause by clause in the order SQL requires, leaving out the optional ones
 * that are not set.
 */
#include "Source/Framework/Services/SQLite/SqliteQuery.h"

#include "Base/Format.h"

namespace TovelGames::Framework::Services::SQLite {

std::string SqliteQuery::sqliteOrderType() const {
  switch (orderType) {
    case SqliteOrderType::Ascending: return "ASC";
    case SqliteOrderType::Descending: return "DESC";
  }
  return "UNDEFINED";
}

// Table t ordered by a with limit 5 gives "SELECT * FROM t ORDER BY a ASC LIMIT 5;". A zero or
// negative limit means no limit.
std::string SqliteQuery::GetCommandText() const {
  std::string text = sys::Format("SELECT * FROM {0}", tableName);
  if (condition && !condition->empty()) text += sys::Format(" WHERE {0}", *condition);
  if (!orderByFieldName.empty()) text += sys::Format(" ORDER BY {0} {1}", orderByFieldName, sqliteOrderType());
  if (limit > 0) text += sys::Format(" LIMIT {0}", limit);
  return text + ";";
}

}  // namespace TovelGames::Framework::Services::SQLite

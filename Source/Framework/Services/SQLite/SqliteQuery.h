#pragma once
// A minimal SELECT * with an optional condition, order and limit. The condition is code-built text.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/SQLite/ISqliteCommandBuilder.h"
#include "Source/Framework/Services/SQLite/SqliteFieldType.h"

namespace TovelGames::Framework::Services::SQLite {

struct SqliteQuery : ISqliteCommandBuilder {
  explicit SqliteQuery(std::string tblName) : tableName(std::move(tblName)) {}

  // "ASC", "DESC", or "UNDEFINED" for a value outside the enumeration.
  std::string sqliteOrderType() const;
  std::string GetCommandText() const override;

  std::string tableName;
  std::string orderByFieldName;
  SqliteOrderType orderType = SqliteOrderType::Ascending;
  std::int32_t limit = 0;
  std::optional<std::string> condition;
};

}  // namespace TovelGames::Framework::Services::SQLite

#pragma once
// A table declared in code: a typed primary key first, then typed fields that do or do not accept NULL.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/SQLite/SqliteField.h"

namespace TovelGames::Framework::Services::SQLite {

class SqliteTable {
 public:
  SqliteTable(std::string tableName, std::string primaryKeyName, SqliteFieldType primaryKeyType);
  // Same name, key and fields (without values); a copy marks no field as nullable.
  static SqliteTable CopyOf(const SqliteTable& copyTable);

  void AddField(std::string fieldName, SqliteFieldType fieldType, bool isNullable);
  const SqliteField* GetField(std::string_view fieldName) const;

  // CREATE TABLE IF NOT EXISTS with the names in single quotes. Throws sys::ArgumentException for a
  // table or field name outside [A-Za-z0-9_]+.
  std::string GetCreateCommand() const;
  // The first problem of a row against the declared fields, or none.
  std::optional<std::string> ValidateSchema(const std::vector<SqliteField>& validateFields) const;
  std::optional<std::string> ValidatePrimaryKey(const SqliteField& index) const;

  std::string name;
  SqliteField primaryKey;
  std::vector<SqliteField> fields;
  std::vector<std::string> nullables;
};

}  // namespace TovelGames::Framework::Services::SQLite

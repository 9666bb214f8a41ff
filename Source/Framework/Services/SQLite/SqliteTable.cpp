/*
 * Holds a table's declaration, builds its CREATE TABLE command and checks rows and keys against
 * it. The primary key is stored both on its own and as the first of the fields, so lookup and row
 * validation treat it like other columns while the command writes it separately. Names are checked
 * when the command is built, not when they are added.
 */
#include "Source/Framework/Services/SQLite/SqliteTable.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Services/SQLite/SqliteIdentifier.h"

namespace TovelGames::Framework::Services::SQLite {

namespace {

void RequireSafeName(const std::string& name) {
  if (!IsSafeIdentifier(name)) throw sys::ArgumentException("Invalid SQLite identifier: " + name);
}

}  // namespace

// Members are initialised in declaration order, so primaryKey exists before fields copies it.
SqliteTable::SqliteTable(std::string tableName, std::string primaryKeyName, SqliteFieldType primaryKeyType)
    : name(std::move(tableName)), primaryKey(std::move(primaryKeyName), primaryKeyType), fields{primaryKey} {}

SqliteTable SqliteTable::CopyOf(const SqliteTable& copyTable) {
  SqliteTable copy(copyTable.name, copyTable.primaryKey.name, copyTable.primaryKey.type);
  // The constructor already put the key into fields; without clearing, the loop would add it
  // twice.
  copy.fields.clear();
  for (const SqliteField& field : copyTable.fields) copy.fields.emplace_back(field.name, field.type);
  return copy;
}

void SqliteTable::AddField(std::string fieldName, SqliteFieldType fieldType, bool isNullable) {
  // Copied here, before fieldName is moved from below.
  if (isNullable) nullables.push_back(fieldName);
  fields.emplace_back(std::move(fieldName), fieldType);
}

const SqliteField* SqliteTable::GetField(std::string_view fieldName) const {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const SqliteField& f) { return f.name == fieldName; });
  return found == fields.end() ? nullptr : &*found;
}

// Table users with an Int key id and a nullable String nick gives "CREATE TABLE IF NOT EXISTS
// 'users' ('id' INTEGER PRIMARY KEY, 'nick' TEXT NULL);".
std::string SqliteTable::GetCreateCommand() const {
  RequireSafeName(name);
  RequireSafeName(primaryKey.name);
  std::string command = "CREATE TABLE IF NOT EXISTS ";
  command += sys::Format("'{0}' ('{1}' {2} PRIMARY KEY", name, primaryKey.name, primaryKey.sqliteNativeType());
  for (const SqliteField& field : fields) {
    // The key column is already written above.
    if (field.name == primaryKey.name) continue;
    RequireSafeName(field.name);
    const bool nullable = std::find(nullables.begin(), nullables.end(), field.name) != nullables.end();
    command += sys::Format(", '{0}' {1} {2}", field.name, field.sqliteNativeType(), nullable ? "NULL" : "NOT NULL");
  }
  command += ");";
  return command;
}

// Checks just the fields it is given, by name and type: an empty row passes, and a declared column
// absent from the row is not reported.
std::optional<std::string> SqliteTable::ValidateSchema(const std::vector<SqliteField>& validateFields) const {
  for (const SqliteField& field : validateFields) {
    const SqliteField* declared = GetField(field.name);
    if (declared == nullptr) {
      return sys::Format("[SQLITE] schema validation failed in table {0}: field {1} not found", name, field.name);
    }
    if (declared->type != field.type) {
      return sys::Format("[SQLITE] type {0} for field {1} in table {2} does not match expected type {3}",
                         ToString(field.type), field.name, name, ToString(declared->type));
    }
  }
  return std::nullopt;
}

// The name is compared first, so an index wrong in both name and type is reported for its name.
std::optional<std::string> SqliteTable::ValidatePrimaryKey(const SqliteField& index) const {
  if (index.name != primaryKey.name) {
    return sys::Format("[SQLITE] schema validation failed in table {0}: index {1} does not match primary key {2}",
                       name, index.name, primaryKey.name);
  }
  if (index.type != primaryKey.type) {
    return sys::Format(
        "[SQLITE] schema validation failed in table {0}: index type {1} does not match primary key type {2}", name,
        ToString(index.type), ToString(primaryKey.type));
  }
  return std::nullopt;
}

}  // namespace TovelGames::Framework::Services::SQLite

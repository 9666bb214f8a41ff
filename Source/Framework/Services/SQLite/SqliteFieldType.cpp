/*
 * Names field types for messages; a number cast into the enumeration without a matching member
 * falls out of the switch and is printed as digits.
 */
#include "Source/Framework/Services/SQLite/SqliteFieldType.h"

#include "Base/Invariant.h"

namespace TovelGames::Framework::Services::SQLite {

std::string ToString(SqliteFieldType type) {
  switch (type) {
    case SqliteFieldType::Undefined: return "Undefined";
    case SqliteFieldType::Int: return "Int";
    case SqliteFieldType::Float: return "Float";
    case SqliteFieldType::String: return "String";
  }
  return sys::ToInvariantString(static_cast<std::int32_t>(type));
}

}  // namespace TovelGames::Framework::Services::SQLite

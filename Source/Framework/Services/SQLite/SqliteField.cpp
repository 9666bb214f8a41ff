/*
 * Converts between SQL type names and the field type enumeration, and gives typed access to a
 * field's value. The constructor taking a type name resolves it and delegates to the other one, so
 * an unknown name still produces a field, typed Undefined. The getters test for an absent value
 * before its kind, so the two failures surface as different exceptions.
 */
#include "Source/Framework/Services/SQLite/SqliteField.h"

#include <functional>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"

namespace TovelGames::Framework::Services::SQLite {

namespace {

constexpr std::string_view kUndefinedTypeLine = "[SQLITE] Tried to get undefined SQLite field type=";

template <class T>
const T& RequireValue(const SqliteValue& value) {
  // Tested first because get_if also yields null for an absent value, which would then be reported
  // as a cast error.
  if (IsNull(value)) throw sys::InvalidOperationException("Nullable object must have a value.");
  const T* held = std::get_if<T>(&value);
  // The held alternative must be exactly T, with no numeric conversion: a std::int64_t 5 fails
  // GetIntValue and a double 5.0 fails GetFloatValue.
  if (held == nullptr) throw sys::InvalidCastException("Specified cast is not valid.");
  return *held;
}

}  // namespace

SqliteField::SqliteField(std::string n, SqliteFieldType t, SqliteValue v)
    : name(std::move(n)), type(t), value(std::move(v)) {}

SqliteField::SqliteField(std::string n, std::string_view nativeType, SqliteValue v)
    : SqliteField(std::move(n), GetFieldTypeFromNativeType(nativeType), std::move(v)) {}

std::string SqliteField::GetNativeTypeFromFieldType(SqliteFieldType type) {
  switch (type) {
    case SqliteFieldType::Int: return "INTEGER";
    case SqliteFieldType::Float: return "REAL";
    case SqliteFieldType::String: return "TEXT";
    case SqliteFieldType::Undefined: break;
  }
  stavo::Console::LogError(std::string(kUndefinedTypeLine) + ToString(type));
  return "UNDEFINED";
}

SqliteFieldType SqliteField::GetFieldTypeFromNativeType(std::string_view nativeType) {
  if (nativeType == "INTEGER" || nativeType == "INT64" || nativeType == "Int64") return SqliteFieldType::Int;
  if (nativeType == "REAL") return SqliteFieldType::Float;
  if (nativeType == "TEXT" || nativeType == "STRING" || nativeType == "String") return SqliteFieldType::String;
  stavo::Console::LogError(std::string(kUndefinedTypeLine) + std::string(nativeType));
  return SqliteFieldType::Undefined;
}

std::string SqliteField::GetStringValue() const {
  if (IsNull(value)) throw sys::InvalidOperationException("Nullable object must have a value.");
  return ToText(value);
}

std::int32_t SqliteField::GetIntValue() const { return RequireValue<std::int32_t>(value); }

float SqliteField::GetFloatValue() const { return RequireValue<float>(value); }

std::int32_t SqliteField::GetHashCode() const {
  // Wrapping arithmetic on unsigned values, read back as a signed 32-bit hash.
  std::uint32_t h = name.empty() ? 0u : static_cast<std::uint32_t>(std::hash<std::string>{}(name));
  h = (h * 397u) ^ static_cast<std::uint32_t>(type);
  // The alternative's index keeps values of different kinds but equal text apart. An empty name,
  // type Int and no value give (0 * 397) ^ 1 = 1, then (1 * 397) ^ 0 = 397.
  const std::uint32_t valueHash =
      IsNull(value) ? 0u : static_cast<std::uint32_t>(std::hash<std::string>{}(ToText(value)) ^ value.index());
  h = (h * 397u) ^ valueHash;
  return static_cast<std::int32_t>(h);
}

}  // namespace TovelGames::Framework::Services::SQLite

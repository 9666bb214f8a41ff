/*
 * Maps each kind of the key-value table to its column, SQLite field type and value type name, and
 * converts a raw column value into the form that kind reads. The lookups are plain switches that
 * fall back to text. The conversion goes through two helpers, one for numbers and one for
 * booleans, and their exceptions pass on to the caller. Nothing is kept between calls.
 */
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterKinds.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Persistence::Adapters::SqlitePrefsKinds {
namespace {

using SQLite::SqliteFieldType;
using SQLite::SqliteValue;

Core::Logging::Logger& KindsLogger() {
  return Core::Logging::Logger::Factory::Create("TovelGames.Framework.Services.Persistence.Adapters.SqlitePrefsAdapter");
}

// A variant holds one alternative at a time, so at most one of these tests succeeds. A floating
// value loses its fraction when T is an integer: 2.9 becomes 2.
template <class T>
T NumberOf(const SqliteValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<T>(*i);
  if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<T>(*i);
  if (const auto* d = std::get_if<double>(&value)) return static_cast<T>(*d);
  if (const auto* f = std::get_if<float>(&value)) return static_cast<T>(*f);
  if (const auto* b = std::get_if<bool>(&value)) return static_cast<T>(*b ? 1 : 0);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // T selects the parser, and text the parser rejects ends in the throw below instead of turning
    // into 0.
    if constexpr (std::is_floating_point_v<T>) {
      if (const auto parsed = sys::ParseDouble(*text)) return static_cast<T>(*parsed);
    } else if (const auto parsed = sys::ParseInt64(*text)) {
      return static_cast<T>(*parsed);
    }
    throw sys::FormatException("Input string was not in a correct format.");
  }
  // NULL ends up here, so a missing number is an error and not 0. The float kind handles NULL
  // before it calls this.
  throw sys::InvalidCastException("Specified cast is not valid.");
}

// Boolean words are tried first because the number parser would reject them. Any other value is
// true when its integer form is not zero: the text "5" gives 1, while the double 0.5 is cut to 0
// and gives 0.
std::int32_t BoolOf(const SqliteValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (const auto boolean = sys::ParseBoolean(*text)) return *boolean ? 1 : 0;
  }
  return NumberOf<std::int64_t>(value) != 0 ? 1 : 0;
}

}  // namespace

std::string Name(SqlitePrefsDataType dataType) {
  switch (dataType) {
    case SqlitePrefsDataType::Int: return "Int";
    case SqlitePrefsDataType::Float: return "Float";
    case SqlitePrefsDataType::String: return "String";
    case SqlitePrefsDataType::Bool: return "Bool";
    case SqlitePrefsDataType::Long: return "Long";
    case SqlitePrefsDataType::Object: return "Object";
  }
  return sys::ToInvariantString(static_cast<std::int32_t>(dataType));
}

std::string GetFieldName(SqlitePrefsDataType dataType) {
  // There is no default label, so a compiler can warn when an enumerator is added without a case
  // here.
  switch (dataType) {
    case SqlitePrefsDataType::Int:
    // Int and Long share this column, so the column name alone does not tell which of the two
    // kinds a row was written as.
    case SqlitePrefsDataType::Long: return "intValue";
    case SqlitePrefsDataType::Float: return "floatValue";
    case SqlitePrefsDataType::String: return "stringValue";
    case SqlitePrefsDataType::Bool: return "boolValue";
    case SqlitePrefsDataType::Object: break;
  }
  KindsLogger().Warn("DataType is not known for field name: {0}", Name(dataType));
  return "stringValue";
}

SqliteFieldType ConvertDataTypeToSqliteFieldType(SqlitePrefsDataType dataType) {
  switch (dataType) {
    case SqlitePrefsDataType::Int:
    case SqlitePrefsDataType::Long:
    // Bool has a column of its own but is still an integer to SQLite.
    case SqlitePrefsDataType::Bool: return SqliteFieldType::Int;
    case SqlitePrefsDataType::Float: return SqliteFieldType::Float;
    case SqlitePrefsDataType::String: return SqliteFieldType::String;
    case SqlitePrefsDataType::Object: break;
  }
  KindsLogger().Debug("DataType is not known for SqlFieldType: {0}", Name(dataType));
  return SqliteFieldType::String;
}

std::string GetFieldTypeName(SqlitePrefsDataType dataType) {
  switch (dataType) {
    case SqlitePrefsDataType::Int: return sys::TypeName<std::int32_t>();
    case SqlitePrefsDataType::Float: return sys::TypeName<float>();
    case SqlitePrefsDataType::String: return sys::TypeName<std::string>();
    case SqlitePrefsDataType::Bool: return sys::TypeName<bool>();
    case SqlitePrefsDataType::Long: return sys::TypeName<std::int64_t>();
    case SqlitePrefsDataType::Object: break;
  }
  KindsLogger().Warn("DataType is not known for field type: {0}", Name(dataType));
  return sys::TypeName<std::string>();
}

// The type each branch returns decides which alternative the result holds: std::int32_t for Int
// and Bool, std::int64_t for Long, float for Float. This matters to callers that compare results,
// since variants holding different alternatives are unequal even when the numbers agree.
SqliteValue GetSqliteBoxedValue(const SqliteValue& value, SqlitePrefsDataType dataType) {
  switch (dataType) {
    case SqlitePrefsDataType::Int: return NumberOf<std::int32_t>(value);
    case SqlitePrefsDataType::Float:
      // SQLite stores NaN as NULL, which a float row holds for nothing else.
      if (SQLite::IsNull(value)) return std::numeric_limits<float>::quiet_NaN();
      return NumberOf<float>(value);
    case SqlitePrefsDataType::Bool: return BoolOf(value);
    case SqlitePrefsDataType::Long: return NumberOf<std::int64_t>(value);
    case SqlitePrefsDataType::String:
    // Both pass through unchanged, NULL included, so neither kind raises a conversion error.
    case SqlitePrefsDataType::Object: break;
  }
  return value;
}

std::optional<std::string> TypeNameOf(const SqliteValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<std::string> {
        using V = std::decay_t<decltype(v)>;
        // The lambda is instantiated for each alternative, and monostate is the one that stands
        // for NULL.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return std::nullopt;
        } else {
          return sys::TypeName<V>();
        }
      },
      value);
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters::SqlitePrefsKinds

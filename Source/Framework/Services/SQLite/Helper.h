#pragma once
// Text rules shared by the SQL text builders: literals, aliases and a leading logical operator.
// Literals quote texts safely; expressions and aliases are written verbatim and must be code-built.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Base/DateTime.h"
#include "Source/Framework/Services/SQLite/SqliteValue.h"

namespace TovelGames::Framework::Services::SQLite::Helper {

std::string ApplyAsAlias(std::string_view expression, std::string_view alias);
std::string ApplyFieldAlias(std::string_view expression, std::string_view alias);
std::string ApplyTableAlias(std::string_view expression, std::string_view alias);

// Single quotes around the text, with every single quote inside doubled.
std::string QuotedText(std::string_view text);
// 'yyyy-MM-dd HH:mm:ss' of the value's own calendar fields.
std::string DateTimeLiteral(const sys::DateTime& value);
// The shortest decimal text that reads back as the same value.
std::string FloatingLiteral(float value);
std::string FloatingLiteral(double value);
std::string FloatingLiteral(long double value);
// Decides by the kind held; none gives NULL.
std::string ValueLiteral(const SqliteValue& value);

template <class T>
std::string ApplyLiteral(const T& value) {
  if constexpr (std::is_same_v<T, SqliteValue>) {
    return ValueLiteral(value);
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return value ? QuotedText(*value) : QuotedText({});
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return QuotedText(std::string_view(value));
  } else if constexpr (std::is_same_v<T, sys::DateTime>) {
    return DateTimeLiteral(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "1" : "0";
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatingLiteral(value);
  } else {
    static_assert(std::is_integral_v<T>, "ApplyLiteral takes texts, points in time, truth values and numbers");
    return std::to_string(value);
  }
}

template <class T>
std::vector<std::string> ApplyLiteralList(const std::vector<T>& values) {
  std::vector<std::string> literals;
  literals.reserve(values.size());
  for (const T& value : values) literals.push_back(ApplyLiteral(value));
  return literals;
}

template <class T>
std::vector<SqliteValue> ToObjectArray(const std::vector<T>& values) {
  return std::vector<SqliteValue>(values.begin(), values.end());
}

// Trims the token and removes "AND" or "OR" plus following white space at the start of every line.
std::string LeftLogicalOprTrim(std::string_view token);

}  // namespace TovelGames::Framework::Services::SQLite::Helper

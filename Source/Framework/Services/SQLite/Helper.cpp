#include "Source/Framework/Services/SQLite/Helper.h"

#include <charconv>

namespace TovelGames::Framework::Services::SQLite::Helper {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Length of "AND"/"OR" plus the white space after it at `at`, or 0 when there is none.
std::size_t LogicalOperatorLength(std::string_view text, std::size_t at) {
  for (std::string_view op : {std::string_view("AND"), std::string_view("OR")}) {
    if (text.substr(at, op.size()) != op) continue;
    std::size_t end = at + op.size();
    while (end < text.size() && IsWhiteSpace(text[end])) ++end;
    if (end > at + op.size()) return end - at;
  }
  return 0;
}

}  // namespace

std::string ApplyAsAlias(std::string_view expression, std::string_view alias) {
  return alias.empty() ? std::string(expression) : std::string(expression) + " AS " + std::string(alias);
}

std::string ApplyFieldAlias(std::string_view expression, std::string_view alias) {
  return alias.empty() ? std::string(expression) : std::string(alias) + "." + std::string(expression);
}

std::string ApplyTableAlias(std::string_view expression, std::string_view alias) {
  return alias.empty() ? std::string(expression) : std::string(expression) + " " + std::string(alias);
}

std::string QuotedText(std::string_view text) {
  std::string literal = "'";
  for (char c : text) {
    if (c == '\'') literal += '\'';
    literal += c;
  }
  return literal + "'";
}

std::string DateTimeLiteral(const sys::DateTime& value) { return "'" + value.ToString("yyyy-MM-dd HH:mm:ss") + "'"; }

template <class F>
std::string ShortestText(F value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string FloatingLiteral(float value) { return ShortestText(value); }
std::string FloatingLiteral(double value) { return ShortestText(value); }
std::string FloatingLiteral(long double value) { return ShortestText(value); }

std::string ValueLiteral(const SqliteValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "NULL";
        } else if constexpr (std::is_same_v<V, SqliteBlob>) {
          static constexpr char kHex[] = "0123456789ABCDEF";
          std::string literal = "X'";
          for (std::uint8_t byte : v) {
            literal += kHex[byte >> 4];
            literal += kHex[byte & 0xF];
          }
          return literal + "'";
        } else {
          return ApplyLiteral(v);
        }
      },
      value);
}

std::string LeftLogicalOprTrim(std::string_view token) {
  const std::string_view trimmed = Trim(token);
  std::string result;
  std::size_t position = 0;
  while (position < trimmed.size()) {
    const bool lineStart = position == 0 || trimmed[position - 1] == '\n';
    const std::size_t length = lineStart ? LogicalOperatorLength(trimmed, position) : 0;
    if (length > 0) {
      position += length;
    } else {
      result += trimmed[position++];
    }
  }
  return result;
}

}  // namespace TovelGames::Framework::Services::SQLite::Helper

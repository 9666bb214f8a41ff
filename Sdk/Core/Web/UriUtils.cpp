#include "Sdk/Core/Web/UriUtils.h"

#include <algorithm>

namespace Qalvi::Core::Util::UriUtils {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSchemeCharacter(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool IsAbsolute(std::string_view uri) {
  const auto colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == uri.size() || !IsAsciiLetter(uri[0])) return false;
  for (const char c : uri.substr(0, colon)) {
    if (!IsSchemeCharacter(c)) return false;
  }
  return true;
}

// The URI cut into what comes before its query, the query with its "?" (may be empty) and the fragment
// with its "#" (may be empty).
struct UriParts {
  std::string_view head;
  std::string_view query;
  std::string_view fragment;
};

UriParts Split(std::string_view uri) {
  const auto hash = uri.find('#');
  const std::string_view beforeFragment = uri.substr(0, hash);
  const std::string_view fragment = hash == std::string_view::npos ? std::string_view() : uri.substr(hash);
  const auto question = beforeFragment.find('?');
  if (question == std::string_view::npos) return {beforeFragment, {}, fragment};
  return {beforeFragment.substr(0, question), beforeFragment.substr(question), fragment};
}

// The pieces between `separators`, empty pieces dropped.
std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

std::optional<std::vector<QueryInfo>> GetQueryInfoList(const std::optional<std::string>& uri) {
  if (!uri || !IsAbsolute(*uri)) return std::nullopt;
  std::string_view query = Split(*uri).query;
  const auto first = query.find_first_not_of('?');
  if (first == std::string_view::npos) return std::vector<QueryInfo>();
  query = query.substr(first, query.find_last_not_of('?') - first + 1);

  std::vector<QueryInfo> list;
  for (const std::string_view piece : NonEmptyPieces(query, "&;")) {
    const auto parts = NonEmptyPieces(piece, "=");
    if (parts.empty()) continue;
    list.emplace_back(std::string(parts[0]), parts.size() > 1 ? std::string(parts[1]) : std::string());
  }
  return list;
}

std::optional<std::string> AddQueryInfoList(const std::optional<std::string>& uri, std::span<const QueryInfo> list) {
  if (!uri || list.empty()) return uri;
  const UriParts parts = Split(*uri);
  std::string result(parts.head);
  result += parts.query.size() > 1 ? std::string(parts.query) + "&" : std::string("?");
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) result += '&';
    result += list[i].first + "=" + list[i].second.value_or(std::string());
  }
  result += parts.fragment;
  return result;
}

}  // namespace Qalvi::Core::Util::UriUtils

/*
 * Turns a query into a collection in one pass, cutting at separators before URL-decoding, so an
 * encoded "%26" or "%3d" stays inside its name or value.
 */
#include <optional>
#include <string>

#include "Sdk/Core/Web/HttpUtility.h"

namespace Qalvi::Core::Util::HttpUtility {

QueryStringCollection ParseQueryString(std::string_view query) {
  QueryStringCollection collection;
  // Without this return the loop would add one nameless empty value, as it does for the empty
  // piece after a trailing "&".
  if (query.empty() || query == "?") return collection;
  const std::string decoded = HtmlDecode(query);
  std::string_view rest = decoded;
  if (rest.starts_with('?')) rest.remove_prefix(1);
  while (true) {
    const auto end = rest.find('&');
    const std::string_view piece = rest.substr(0, end);
    const auto equals = piece.find('=');
    if (equals == std::string_view::npos) {
      collection.Add(std::nullopt, UrlDecode(piece));
    } else {
      collection.Add(UrlDecode(piece.substr(0, equals)), UrlDecode(piece.substr(equals + 1)));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return collection;
}

}  // namespace Qalvi::Core::Util::HttpUtility

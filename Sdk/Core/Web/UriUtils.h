#pragma once
// The query of an absolute URI as an ordered list of key-value pairs, and such a list appended to a
// URI. URIs are text; one is absolute when it starts with a scheme and ":" ("https://host/path").
// Keys and values are taken and written as they stand: nothing is escaped or unescaped.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qalvi::Core::Util {

// A query pair; a value of none is written as empty.
using QueryInfo = std::pair<std::string, std::optional<std::string>>;

namespace UriUtils {

// None for none or a relative URI; empty for an empty query. The query without its leading and
// trailing "?" is split at "&" and ";", each piece at "=", dropping empty parts: the first part is the
// key, the second the value (empty when missing). A piece of "=" alone has no key and is skipped.
std::optional<std::vector<QueryInfo>> GetQueryInfoList(const std::optional<std::string>& uri);

// The URI with the pairs appended to its query as key=value joined by "&"; unchanged for none or no
// pairs. A fragment stays at the end.
std::optional<std::string> AddQueryInfoList(const std::optional<std::string>& uri, std::span<const QueryInfo> list);

}  // namespace UriUtils

}  // namespace Qalvi::Core::Util

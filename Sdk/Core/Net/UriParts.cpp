#include "Sdk/Core/Net/UriParts.h"

#include <algorithm>

#include "Sdk/Core/Net/AbsoluteUri.h"

namespace Qalvi::Core::Net {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

std::optional<int> ParsePort(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int port = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + (c - '0');
  }
  return port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

}  // namespace

std::optional<UriParts> TryParseUri(std::string_view text) {
  if (!IsAbsoluteUri(text)) return std::nullopt;
  UriParts parts;
  const auto colon = text.find(':');
  parts.scheme = Lower(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  const bool hasAuthority = rest.starts_with("//");
  if (hasAuthority) {
    rest.remove_prefix(2);
    const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    rest.remove_prefix(authorityEnd);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const auto hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    if (hostEnd == 0) return std::nullopt;  // an IPv6 address without its closing bracket
    parts.host = Lower(authority.substr(0, hostEnd));
    if (hostEnd < authority.size()) {
      if (authority[hostEnd] != ':') return std::nullopt;
      const std::string_view digits = authority.substr(hostEnd + 1);
      if (!digits.empty()) {
        parts.port = ParsePort(digits);
        if (!parts.port) return std::nullopt;
      }
    }
    if (parts.host.empty()) return std::nullopt;
  }
  rest = rest.substr(0, rest.find('#'));
  const auto queryStart = std::min(rest.find('?'), rest.size());
  const std::string_view path = rest.substr(0, queryStart);
  parts.path = hasAuthority && path.empty() ? std::string(1, '/') : std::string(path);
  parts.query = std::string(rest.substr(queryStart));
  return parts;
}

}  // namespace Qalvi::Core::Net

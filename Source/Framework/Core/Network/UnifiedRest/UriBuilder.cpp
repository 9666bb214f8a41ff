/*
 * Splits an absolute URL into parts and joins them again. Parse takes the scheme and authority
 * from the front, then cuts the remainder from the back, fragment before query. It returns either
 * a builder or an error text instead of throwing. Percent escapes are neither decoded nor added.
 */
#include "Source/Framework/Core/Network/UnifiedRest/UriBuilder.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace TovelGames::Framework::Core::Network {
namespace {

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

bool IsForbiddenInHost(char c) {
  // The unsigned byte keeps characters above 0x7F from turning negative and counting as control
  // characters, so UTF-8 host names pass.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F || std::string_view("<>\"{}|\\^`%/?#@").find(c) != std::string_view::npos;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return lower;
}

// Gives two results: the port, and through valid whether the text was acceptable. Empty digits are
// valid and mean no port, so "host:" parses like "host".
std::optional<std::uint16_t> ParsePort(std::string_view digits, bool& valid) {
  valid = true;
  if (digits.empty()) return std::nullopt;
  std::uint32_t port = 0;
  for (const char c : digits) {
    // Testing port before the next multiplication keeps long digit runs from overflowing: the
    // largest value a step can produce is 65535 * 10 + 9 = 655359.
    if (c < '0' || c > '9' || port > 65535) {
      valid = false;
      return std::nullopt;
    }
    port = port * 10 + static_cast<std::uint32_t>(c - '0');
  }
  // The loop tests the value before it adds a digit, so a last digit that goes over the limit, as
  // in 65536, is caught here.
  if (port > 65535) {
    valid = false;
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(port);
}

}  // namespace

std::variant<UriBuilder, std::string> UriBuilder::Parse(std::string_view url) {
  if (url.empty()) return std::string("Invalid URI: The URI is empty.");
  const std::size_t colon = url.find(':');
  const bool hasScheme = colon != std::string_view::npos && colon > 0 &&
                         std::isalpha(static_cast<unsigned char>(url[0])) != 0 &&
                         std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeChar);
  // The scheme test must come first: without a colon, colon + 1 would wrap to 0. A URL such as
  // "mailto:x" fails on the missing slashes.
  if (!hasScheme || url.substr(colon + 1, 2) != "//") {
    return std::string("Invalid URI: The format of the URI could not be determined.");
  }
  UriBuilder builder;
  builder.scheme_ = AsciiLower(url.substr(0, colon));

  std::string_view rest = url.substr(colon + 3);
  // find_first_of gives npos when no path, query or fragment follows, and min turns that into the
  // whole remainder.
  const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  rest.remove_prefix(authorityEnd);

  // The last '@' divides, so "a@b@host" gives the user info "a@b" and the host "host".
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    builder.userInfo_ = std::string(authority.substr(0, at));
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  std::string_view portText;
  const std::size_t bracketEnd = authority.rfind(']');
  const std::size_t portColon = authority.rfind(':');
  // A colon separates a port only after the closing bracket: "[::1]" keeps all its colons, while
  // "[::1]:8080" gives the port text "8080".
  if (portColon != std::string_view::npos && (bracketEnd == std::string_view::npos || portColon > bracketEnd)) {
    host = authority.substr(0, portColon);
    portText = authority.substr(portColon + 1);
  }
  const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
  // A bracketed host skips the character test, so it may hold a '%' that is refused elsewhere.
  if (host.empty() || (!bracketed && std::any_of(host.begin(), host.end(), IsForbiddenInHost))) {
    return std::string("Invalid URI: The hostname could not be parsed.");
  }
  bool portValid = true;
  builder.port_ = ParsePort(portText, portValid);
  if (!portValid) return std::string("Invalid URI: Invalid port specified.");
  builder.host_ = AsciiLower(host);

  // The fragment is cut first because a '?' behind the '#' belongs to it: "/a#b?c" has the
  // fragment "b?c" and no query.
  const std::size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    builder.fragment_ = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  const std::size_t question = rest.find('?');
  if (question != std::string_view::npos) {
    builder.query_ = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }
  builder.path_ = std::string(rest);
  return builder;
}

std::string UriBuilder::ToString() const {
  std::string text = scheme_ + "://";
  if (!userInfo_.empty()) text += userInfo_ + "@";
  text += host_;
  if (port_) text += ":" + std::to_string(*port_);
  text += path_.empty() ? "/" : path_;
  if (!query_.empty()) text += "?" + query_;
  if (!fragment_.empty()) text += "#" + fragment_;
  return text;
}

}  // namespace TovelGames::Framework::Core::Network

#pragma once
// The parts of an absolute URL, parsed for the query to be extended and written back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace TovelGames::Framework::Core::Network {

class UriBuilder {
 public:
  // The URL's parts, or the reason it is not an absolute "scheme://host…" URL.
  static std::variant<UriBuilder, std::string> Parse(std::string_view url);

  const std::string& Scheme() const { return scheme_; }
  const std::string& Host() const { return host_; }
  // None when the URL names no port.
  std::optional<std::uint16_t> Port() const { return port_; }
  void SetPort(std::optional<std::uint16_t> port) { port_ = port; }
  const std::string& Path() const { return path_; }
  // Without the leading "?".
  const std::string& Query() const { return query_; }
  void SetQuery(std::string query) { query_ = std::move(query); }

  // scheme "://" [userinfo "@"] host [":" port] path ["?" query] ["#" fragment]; an empty path is "/".
  std::string ToString() const;

 private:
  UriBuilder() = default;

  std::string scheme_;
  std::string userInfo_;
  std::string host_;
  std::optional<std::uint16_t> port_;
  std::string path_;
  std::string query_;
  std::string fragment_;
};

}  // namespace TovelGames::Framework::Core::Network

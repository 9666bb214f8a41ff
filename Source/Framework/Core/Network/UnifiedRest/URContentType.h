/*
 * Names the form-encoded and JSON media types as compile-time text, without a charset parameter.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Core::Network {

struct URContentType {
  static constexpr std::string_view UrlEncoded = "application/x-www-form-urlencoded";
  static constexpr std::string_view Json = "application/json";
};

}  // namespace TovelGames::Framework::Core::Network

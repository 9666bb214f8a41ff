#pragma once
// The query text of the unified REST URLs: pairs appended with each key and value percent-encoded
// (sys::PercentEncodeQueryValue), so a value cannot add parameters or end the query.

#include <string>
#include <string_view>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Network/UnifiedRest/UriBuilder.h"

namespace TovelGames::Framework::Core::Network {

struct UriBuilderExtension {
  // sys::ArgumentNullException for "key" when the key is empty.
  static void AddQueryComponent(UriBuilder& builder, std::string_view key, std::string_view value);
  // The builder's query first, then key "=" value per entry, joined by "&"; nothing for an empty map.
  static void AddQueryComponent(UriBuilder& builder, const sys::OrderedMap<std::string, std::string>& queryDict);
  // The URL without the port when it is the scheme's default (443 for "https", 80 for "http").
  static std::string ToFixedString(const UriBuilder& builder);
};

}  // namespace TovelGames::Framework::Core::Network

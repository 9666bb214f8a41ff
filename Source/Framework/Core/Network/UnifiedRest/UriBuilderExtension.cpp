/*
 * Appends encoded pairs to a UriBuilder's query and writes its URL without a redundant port. The
 * single-pair overload refuses an empty key, then goes through the map overload, so both share one
 * way of encoding and joining.
 */
#include "Source/Framework/Core/Network/UnifiedRest/UriBuilderExtension.h"

#include "Base/Exception.h"
#include "Base/PercentEncoding.h"

namespace TovelGames::Framework::Core::Network {

void UriBuilderExtension::AddQueryComponent(UriBuilder& builder, std::string_view key, std::string_view value) {
  if (key.empty()) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'key')");
  sys::OrderedMap<std::string, std::string> pair;
  pair.Set(std::string(key), std::string(value));
  AddQueryComponent(builder, pair);
}

void UriBuilderExtension::AddQueryComponent(UriBuilder& builder,
                                            const sys::OrderedMap<std::string, std::string>& queryDict) {
  if (queryDict.Empty()) return;
  // The existing query stays as it is and only new pairs are encoded: "a=1" plus the pair b, 2
  // gives "a=1&b=2".
  std::string query = builder.Query();
  for (const auto& [key, value] : queryDict) {
    if (!query.empty()) query += '&';
    query += sys::PercentEncodeQueryValue(key) + "=" + sys::PercentEncodeQueryValue(value);
  }
  builder.SetQuery(std::move(query));
}

std::string UriBuilderExtension::ToFixedString(const UriBuilder& builder) {
  const bool defaultPort = (builder.Scheme() == "https" && builder.Port() == 443) ||
                           (builder.Scheme() == "http" && builder.Port() == 80);
  if (!defaultPort) return builder.ToString();
  // The port is dropped from a copy, so the caller's builder keeps it.
  UriBuilder withoutPort = builder;
  withoutPort.SetPort(std::nullopt);
  return withoutPort.ToString();
}

}  // namespace TovelGames::Framework::Core::Network

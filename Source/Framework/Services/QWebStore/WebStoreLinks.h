#pragma once
// The shop's links read and written: which incoming links the client takes (https only, on a configured
// host), the gateway URL a shop-open link leads to and the one direct authentication opens, and the
// form of either that may be logged (its "token" value masked). Pure functions; any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Net/UriParts.h"
#include "Sdk/Core/Web/QueryStringCollection.h"

namespace TovelGames::Framework::Services::QWebStore {

// An absolute https URL (scheme in any case) whose host, in the parser's lower case, equals one of
// `hosts` exactly. Any other scheme would send the player's token in clear or to another handler.
bool IsDeepLinkValid(std::string_view url, std::span<const std::string> hosts);

// "utm_source", "meta", then the configured names in their order (duplicates kept).
std::vector<std::string> GetWhiteListedUrlRedirectParameters(std::span<const std::string> configured);

struct GatewayValues {
  std::string Qid;
  std::string Locale;
  std::string Currency;
  std::string Country;
  std::string TrackId;
  std::string DeviceId;
  // The parent company's JWT as it authorises ("JWT." and the token).
  std::string Authorization;
};

// scheme://host/connect/gateway of the incoming link (no port, path or query of it) with the values in
// the shop's order, then each redirect name the incoming query has (an empty value included). Values
// are escaped so that they read back unchanged; names are written as they are.
std::string BuildGatewayUrl(const Qalvi::Core::Net::UriParts& incoming, const GatewayValues& values,
                            const Qalvi::Core::Util::QueryStringCollection& incomingQuery,
                            std::span<const std::string> redirectNames);

// base + "/connect/gateway?landing=" + landing + "&token=" + authorization, both values escaped.
std::string BuildDirectAuthUrl(std::string_view baseUrl, std::string_view landing, std::string_view authorization);

// The URL with the value of every "token" query parameter replaced by "***".
std::string MaskToken(std::string_view url);

}  // namespace TovelGames::Framework::Services::QWebStore

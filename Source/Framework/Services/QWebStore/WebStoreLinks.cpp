/*
 * Decides which incoming links are accepted and builds the two gateway URLs, both on the same path
 * and with escaped values. ProcessDeepLinkAsync checks a link, parses it and passes its parts to
 * the gateway builder, while direct authentication starts from a configured base instead. Both
 * URLs carry the player's token, so they go through the masking function before they are logged or
 * reported. Nothing here keeps state.
 */
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"

#include <algorithm>

#include "Engine/Core/UrlEscape.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

constexpr std::string_view kGatewayPath = "/connect/gateway";

void AppendParameter(std::string& url, char separator, std::string_view name, std::string_view value) {
  url += separator;
  url += name;
  url += '=';
  url += stavo::EscapeUrlValue(value);
}

}  // namespace

bool IsDeepLinkValid(std::string_view url, std::span<const std::string> hosts) {
  if (url.empty()) return false;
  const auto parts = Qalvi::Core::Net::TryParseUri(url);
  // The empty result is tested first, since the scheme can be read only from a parsed URL.
  if (!parts || parts->scheme != "https") return false;
  // A subdomain of a configured host does not match, nor does an entry written with capitals, as
  // the parsed host is in lower case.
  return std::find(hosts.begin(), hosts.end(), parts->host) != hosts.end();
}

std::vector<std::string> GetWhiteListedUrlRedirectParameters(std::span<const std::string> configured) {
  std::vector<std::string> names = {"utm_source", "meta"};
  names.insert(names.end(), configured.begin(), configured.end());
  return names;
}

std::string BuildGatewayUrl(const Qalvi::Core::Net::UriParts& incoming, const GatewayValues& values,
                            const Qalvi::Core::Util::QueryStringCollection& incomingQuery,
                            std::span<const std::string> redirectNames) {
  std::string url = incoming.scheme + "://" + incoming.host + std::string(kGatewayPath);
  AppendParameter(url, '?', "player_id", values.Qid);
  AppendParameter(url, '&', "locale", values.Locale);
  AppendParameter(url, '&', "currency", values.Currency);
  AppendParameter(url, '&', "country_of_purchase", values.Country);
  AppendParameter(url, '&', "zt", values.TrackId);
  AppendParameter(url, '&', "duuid", values.DeviceId);
  AppendParameter(url, '&', "token", values.Authorization);
  for (const std::string& name : redirectNames) {
    // A name the incoming link lacks is left out, while one with an empty value is written as
    // "name=".
    if (const auto value = incomingQuery.Get(name)) AppendParameter(url, '&', name, *value);
  }
  return url;
}

std::string BuildDirectAuthUrl(std::string_view baseUrl, std::string_view landing, std::string_view authorization) {
  // The base is used as it stands, so it should end without a slash and without a query.
  std::string url = std::string(baseUrl) + std::string(kGatewayPath);
  AppendParameter(url, '?', "landing", landing);
  AppendParameter(url, '&', "token", authorization);
  return url;
}

std::string MaskToken(std::string_view url) {
  std::string masked(url);
  const auto queryStart = masked.find('?');
  if (queryStart == std::string::npos) return masked;
  // Walks from separator to separator. In "?zt=1&token=abcde&x=2" the second round starts at 5,
  // finds the value at 12 to 16, and goes on from the "&" that has moved from 17 to 15.
  for (std::size_t at = queryStart; at != std::string::npos && at < masked.size();) {
    const std::size_t nameStart = at + 1;
    std::size_t end = masked.find_first_of("&#", nameStart);
    if (end == std::string::npos) end = masked.size();
    // A view into the string being changed, so it must not be read after the replace below.
    const std::string_view part = std::string_view(masked).substr(nameStart, end - nameStart);
    if (part.starts_with("token=")) {
      const std::size_t valueStart = nameStart + 6;
      masked.replace(valueStart, end - valueStart, "***");
      // The replacement may change the length, so the end is worked out again as the value's start
      // plus the three stars.
      end = valueStart + 3;
    }
    // A fragment ends the query; what follows "#" is left as it is.
    if (end >= masked.size() || masked[end] == '#') break;
    at = end;
  }
  return masked;
}

}  // namespace TovelGames::Framework::Services::QWebStore

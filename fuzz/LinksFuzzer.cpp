// Incoming links over fuzzed text, taken apart and checked as the web store takes them. A URI that
// parses has a lower-case scheme and host, a port from 0 to 65535, a path and a query in their forms;
// the deep-link check takes it on its own host exactly when it is https. The gateway link built from
// it, with the incoming query's values as the shop's values, parses again to the same scheme and host
// and gives every value back unchanged; its masked form shows "***" for the token.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Core/Net/UriParts.h"
#include "Sdk/Core/Web/HttpUtility.h"
#include "Source/Framework/Services/QWebStore/WebStoreLinks.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Qalvi::Core::Net::TryParseUri;
using Qalvi::Core::Net::UriParts;
using Qalvi::Core::Util::QueryStringCollection;
using Qalvi::Core::Util::HttpUtility::ParseQueryString;
namespace WebStore = TovelGames::Framework::Services::QWebStore;

bool HasUpperCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void CheckParts(const UriParts& parts) {
  Require(!parts.scheme.empty() && !HasUpperCase(parts.scheme) && !HasUpperCase(parts.host),
          "scheme and host are in lower case");
  Require(!parts.port || (*parts.port >= 0 && *parts.port <= 65535), "a port is from 0 to 65535");
  Require(parts.host.empty() || parts.path.starts_with('/'), "an authority's path starts with a slash");
  Require(parts.query.empty() || parts.query.starts_with('?'), "a query starts with its question mark");
  Require(parts.path.find_first_of("?#") == std::string::npos, "the path holds no query or fragment");
  Require(parts.query.find('#') == std::string::npos, "the query holds no fragment");
}

void CheckGatewayLink(const UriParts& incoming, const QueryStringCollection& query) {
  const WebStore::GatewayValues values{query.Get("player_id").value_or(""),  query.Get("locale").value_or(""),
                                       query.Get("currency").value_or(""),   query.Get("country").value_or(""),
                                       query.Get("zt").value_or(""),         query.Get("duuid").value_or(""),
                                       query.Get("token").value_or("JWT.x")};
  const std::vector<std::string> configured = {"campaign"};
  const std::vector<std::string> redirects = WebStore::GetWhiteListedUrlRedirectParameters(configured);
  const std::string url = WebStore::BuildGatewayUrl(incoming, values, query, redirects);

  const std::optional<UriParts> parts = TryParseUri(url);
  Require(parts && parts->scheme == incoming.scheme && parts->host == incoming.host,
          "a gateway link parses to the incoming scheme and host");
  const QueryStringCollection read = ParseQueryString(parts->query);
  const std::pair<const char*, const std::string*> written[] = {
      {"player_id", &values.Qid},  {"locale", &values.Locale},         {"currency", &values.Currency},
      {"zt", &values.TrackId},     {"duuid", &values.DeviceId},        {"country_of_purchase", &values.Country},
      {"token", &values.Authorization}};
  for (const auto& [name, value] : written) {
    Require(read.GetValues(name) == std::vector<std::string>{*value}, "a gateway value reads back unchanged");
  }
  for (const std::string& name : redirects) {
    const std::optional<std::string> value = query.Get(name);
    Require(!value || read.GetValues(name) == std::vector<std::string>{*value},
            "a redirect value reads back unchanged");
  }

  const std::optional<UriParts> masked = TryParseUri(WebStore::MaskToken(url));
  Require(masked && ParseQueryString(masked->query).Get("token") == "***", "the masked link hides the token");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const QueryStringCollection wholeText = ParseQueryString(text);
  (void)wholeText.ToString();
  (void)WebStore::MaskToken(text);

  const std::optional<UriParts> parts = TryParseUri(text);
  // The configured hosts are never empty: a URI without an authority is checked against another host.
  const std::vector<std::string> hosts = {parts && !parts->host.empty() ? parts->host : std::string("shop.example")};
  const bool valid = WebStore::IsDeepLinkValid(text, hosts);
  if (!parts) {
    Require(!valid, "a text that is no URI is no deep link");
    return 0;
  }
  CheckParts(*parts);
  Require(valid == (parts->scheme == "https" && !parts->host.empty()), "a deep link is an https URI on its host");
  if (parts->host.empty()) return 0;
  CheckGatewayLink(*parts, ParseQueryString(parts->query));
  return 0;
}

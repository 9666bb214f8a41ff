/*
 * Appends a query to a URL, taking the pairs in the map's iteration order.
 */
#include "Source/Framework/Core/Network/SignedRest/NetExtensions.h"

#include "Base/PercentEncoding.h"

namespace TovelGames::Framework::Core::Network {

std::string NetExtensions::AppendQueryParams(std::string_view url,
                                             const sys::OrderedMap<std::string, std::string>& parameters) {
  std::string result(url);
  if (parameters.Empty()) return result;
  result += '?';
  for (const auto& [key, value] : parameters) {
    // Each pair closes with its own "&": a=1 and b=2 give "?a=1&b=2&", and the loop below drops
    // the last one.
    result += sys::PercentEncodeQueryValue(key) + "=" + sys::PercentEncodeQueryValue(value) + "&";
  }
  while (!result.empty() && result.back() == '&') result.pop_back();
  return result;
}

}  // namespace TovelGames::Framework::Core::Network

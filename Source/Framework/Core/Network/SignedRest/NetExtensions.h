#pragma once

#include <string>
#include <string_view>

#include "Base/OrderedMap.h"

namespace TovelGames::Framework::Core::Network {

struct NetExtensions {
  // url "?" key "=" value "&" …, trailing "&"s removed; nothing added for an empty map. Keys and values
  // are percent-encoded (sys::PercentEncodeQueryValue), and a "?" is added even when the URL already
  // has a query.
  static std::string AppendQueryParams(std::string_view url,
                                       const sys::OrderedMap<std::string, std::string>& parameters);
};

}  // namespace TovelGames::Framework::Core::Network

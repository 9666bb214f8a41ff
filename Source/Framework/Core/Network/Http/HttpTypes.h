#pragma once
// The value types every HTTP adapter and its callers exchange.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Network/WebRequestHandlers.h"

namespace TovelGames::Framework::Core::Network {

using HttpBytes = std::vector<std::uint8_t>;
// Applied and reported in insertion order; the engine's own header map, so answers pass through.
using HttpHeaders = stavo::WebHeaders;

enum class HttpMethod : std::int32_t { GET, POST, PUT };

}  // namespace TovelGames::Framework::Core::Network

/*
 * Lists the HTTP methods of unified REST requests with fixed numeric values.
 */
#pragma once

#include <cstdint>

namespace TovelGames::Framework::Core::Network {

enum class URRequestType : std::int32_t { Get = 0, Post = 1, Put = 2 };

}  // namespace TovelGames::Framework::Core::Network

#pragma once
// The error kind of every transport answer; the REST layers reuse it for their own refusals.

#include <cstdint>

namespace TovelGames::Framework::Core::Network {

enum class HttpError : std::int32_t {
  None = 0,
  Unknown = 1,
  Client = 2,
  Timeout = 3,
  Network = 4,
  InvalidRequest = 5,
  InvalidStatusCode = 6,
  InvalidResponse = 7,
  Sunset = 8,
};

}  // namespace TovelGames::Framework::Core::Network

#pragma once
// Per-request cache and header options of the unified REST pipeline.

#include <cstdint>

#include "Base/Flags.h"

namespace TovelGames::Framework::Core::Network {

enum class URRequestOptionsFlags : std::uint32_t {
  None = 0,
  // Answer from and store into the in-memory cache.
  CacheInMemory = 1,
  // Ask the transport for the response headers.
  IncludeHeadersInResponse = 2,
  // With CacheInMemory: also store completed answers whose status was refused.
  ForcedCache = 1024,
  Default = 0,
};

SYS_FLAGS(URRequestOptionsFlags)

}  // namespace TovelGames::Framework::Core::Network

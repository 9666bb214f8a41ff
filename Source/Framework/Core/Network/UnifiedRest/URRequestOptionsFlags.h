#pragma once
// Per-request cache and header options of the unified REST pipeline.

#include <cstdint>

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

constexpr URRequestOptionsFlags operator|(URRequestOptionsFlags left, URRequestOptionsFlags right) {
  return static_cast<URRequestOptionsFlags>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

constexpr bool HasFlag(URRequestOptionsFlags options, URRequestOptionsFlags flag) {
  return (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

}  // namespace TovelGames::Framework::Core::Network

#pragma once

#include <cstdint>

namespace TovelGames::Framework::Core::Caching {

// Flags; they combine.
enum class CacheOptions : std::uint32_t {
  Default = 0,
  // Writes go through a temporary file, so a file holds its old or its new content.
  AtomicSave = 1,
  // The collector never deletes the file.
  Permanent = 2,
};

constexpr CacheOptions operator|(CacheOptions a, CacheOptions b) {
  return static_cast<CacheOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool HasFlag(CacheOptions options, CacheOptions flag) {
  return (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

}  // namespace TovelGames::Framework::Core::Caching

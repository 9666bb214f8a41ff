#pragma once

#include <cstdint>
#include <string_view>

namespace TovelGames::Framework::Core::Caching {

struct CacheConsts {
  static constexpr std::string_view PersistentPathFolderName = "TCache";
  static constexpr std::string_view FileNamePrefix = "_tcache_";
  static constexpr std::string_view PermanentCacheSuffix = "_prmnt";
  // Runs of any other characters become one "_" in file names.
  static constexpr std::string_view FileNameNotAllowedCharsPattern = "[^a-zA-Z0-9._\\-]+";
  static constexpr std::uint32_t DefaultTTLInSeconds = 259200;  // three days
};

}  // namespace TovelGames::Framework::Core::Caching

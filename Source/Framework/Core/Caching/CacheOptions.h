#pragma once

#include <cstdint>

#include "Base/Flags.h"

namespace TovelGames::Framework::Core::Caching {

// Flags; they combine.
enum class CacheOptions : std::uint32_t {
  Default = 0,
  // Writes go through a temporary file, so a file holds its old or its new content.
  AtomicSave = 1,
  // The collector never deletes the file.
  Permanent = 2,
};

SYS_FLAGS(CacheOptions)

}  // namespace TovelGames::Framework::Core::Caching

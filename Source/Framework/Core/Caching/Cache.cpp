/*
 * Holds the single CacheState, created on the first call to State.
 */
#include "Source/Framework/Core/Caching/Cache.h"

namespace TovelGames::Framework::Core::Caching {

CacheState& Cache::State() {
  static CacheState state;
  return state;
}

}  // namespace TovelGames::Framework::Core::Caching

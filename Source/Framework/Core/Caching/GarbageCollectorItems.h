#pragma once
// The collector's candidates, produced one at a time. Nothing happens until the first Next: then the
// run is refused (once a run completed in this process, unless forced) or the cache files are listed
// and the time is taken. Permanent files are passed over. The end of the list marks the run complete.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Source/Framework/Core/Caching/CacheGarbageCollectorItem.h"

namespace TovelGames::Framework::Core::Caching {

class CacheState;

class GarbageCollectorItems {
 public:
  GarbageCollectorItems(CacheState& cache, bool force, std::uint32_t ttl) : cache_(&cache), force_(force), ttl_(ttl) {}

  std::optional<CacheGarbageCollectorItem> Next();

 private:
  enum class Phase { NotStarted, Running, Ended };

  void Start();

  CacheState* cache_;
  bool force_;
  std::uint32_t ttl_;
  Phase phase_ = Phase::NotStarted;
  sys::DateTime utcNow_;
  std::vector<std::string> files_;
  std::size_t next_ = 0;
};

}  // namespace TovelGames::Framework::Core::Caching

#pragma once
// The copy of the last successful assignments kept in persistence for starts that cannot reach the
// experiment service: the JSON of one ULMAssignments under "data_assignments_cache".

#include <memory>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignments.h"

namespace TovelGames::Framework::Services::Persistence {
class IPersistencyService;
}

namespace TovelGames::Framework::Services::Compliance {

class ULMAssignmentsCache {
 public:
  // `logger` is the prefetch's and outlives the cache.
  ULMAssignmentsCache(std::shared_ptr<Persistence::IPersistencyService> persistency, const Core::Logging::Logger& logger);

  // None for no cache, an empty one, or one that does not read back (logged as an error).
  std::shared_ptr<ULMAssignments> Get() const;
  // Stores the JSON of `assignments` (no value for none) and persists at once; an object that cannot
  // be written is logged and leaves the cache as it was.
  void Set(const std::shared_ptr<ULMAssignments>& assignments);

 private:
  std::shared_ptr<Persistence::IPersistencyService> persistency_;
  const Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::Compliance

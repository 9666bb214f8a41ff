#pragma once
// The compliance experiment assignments fetched early at start-up, as the compliance service reads
// them. Main thread.

#include <functional>
#include <memory>
#include <string_view>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMAssignment;
class ULMAssignments;
class ULMInfraConfig;

class IULMPrefetchService : public virtual Core::IService {
 public:
  // Raised whenever a new current result is set, success or not.
  virtual sys::Event<>& OnFetched() = 0;
  virtual bool DidQueriedOnce() const = 0;
  virtual bool InProgress() const = 0;
  // None while there is no valid infrastructure configuration.
  virtual std::shared_ptr<ULMInfraConfig> InfraConfig() const = 0;
  // None before the first answer, or when neither the service nor the cache gave one.
  virtual std::shared_ptr<ULMAssignments> Assignments() const = 0;
  virtual bool PrefetchEnabled() const = 0;
  virtual void Fetch() = 0;
  // Runs onComplete now and answers true when a result is at hand and no fetch runs (and the cache is
  // not to be ignored); else runs it at the next OnFetched and answers InProgress.
  virtual bool WhenFetched(std::function<void()> onComplete, bool ignoreCache) = 0;
  // The named configuration's assignment when the result and that entry are successful.
  virtual bool IsAssignmentValid(const std::shared_ptr<ULMAssignments>& assignmentsResult, std::string_view configName,
                                 std::shared_ptr<ULMAssignment>& result) const = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance

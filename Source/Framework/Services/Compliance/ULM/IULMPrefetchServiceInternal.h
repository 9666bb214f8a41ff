#pragma once
// The prefetch behind its service: the members the service forwards, and the set-up the service does
// for it. Not a service itself, so it repeats the members rather than inheriting the service interface.

#include <functional>
#include <memory>
#include <string_view>

#include "Base/Event.h"

namespace TovelGames::Framework::Core {
class Context;
}
namespace TovelGames::Framework::Services::Persistence {
class IPersistencyService;
}
namespace TovelGames::Framework::Services::QdkImpl {
class IQdkService;
}

namespace TovelGames::Framework::Services::Compliance {

class ULMAssignment;
class ULMAssignments;
class ULMInfraConfig;

class IULMPrefetchServiceInternal {
 public:
  virtual ~IULMPrefetchServiceInternal() = default;

  virtual sys::Event<>& OnFetched() = 0;
  virtual bool DidQueriedOnce() const = 0;
  virtual bool InProgress() const = 0;
  virtual std::shared_ptr<ULMInfraConfig> InfraConfig() const = 0;
  virtual std::shared_ptr<ULMAssignments> Assignments() const = 0;
  virtual bool PrefetchEnabled() const = 0;
  // Validates, reads the settings and, when prefetching is on, starts the first fetch.
  virtual void Initialize() = 0;
  // TVException 60400004 for a missing service, 60400005 ("Context") without settings.
  virtual void Validate() = 0;
  virtual void InitializeContext() = 0;
  virtual void SetQdkService(std::shared_ptr<QdkImpl::IQdkService> qdkService) = 0;
  virtual void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService) = 0;
  // Not owned; the process-wide store lives as long as the process.
  virtual void SetContext(const Core::Context* context) = 0;
  virtual void Fetch() = 0;
  virtual bool WhenFetched(std::function<void()> onComplete, bool ignoreCache) = 0;
  virtual bool IsAssignmentValid(const std::shared_ptr<ULMAssignments>& assignmentsResult, std::string_view configName,
                                 std::shared_ptr<ULMAssignment>& result) const = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance

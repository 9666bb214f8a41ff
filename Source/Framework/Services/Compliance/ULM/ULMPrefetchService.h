#pragma once
// The tier-1 service that asks for the compliance experiment assignments as early as the app starts,
// so that the compliance service finds them at hand in tier 3. Main thread only.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchService.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchServiceInternal.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMPrefetchService final : public Core::AbstractService, public IULMPrefetchService {
 public:
  ULMPrefetchService();

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&qdkService_, &persistencyService_}; }
  // Hands the internal object the process-wide settings and the two services.
  void Awake() override;
  // Starts the first fetch unless the settings switch prefetching off; TVException 60400004 or 60400005
  // when a service or the settings are missing.
  void Start() override;

  sys::Event<>& OnFetched() override { return internal_->OnFetched(); }
  bool DidQueriedOnce() const override { return internal_->DidQueriedOnce(); }
  bool InProgress() const override { return internal_->InProgress(); }
  std::shared_ptr<ULMInfraConfig> InfraConfig() const override { return internal_->InfraConfig(); }
  std::shared_ptr<ULMAssignments> Assignments() const override { return internal_->Assignments(); }
  bool PrefetchEnabled() const override { return internal_->PrefetchEnabled(); }
  void Fetch() override { internal_->Fetch(); }
  bool WhenFetched(std::function<void()> onComplete, bool ignoreCache) override {
    return internal_->WhenFetched(std::move(onComplete), ignoreCache);
  }
  bool IsAssignmentValid(const std::shared_ptr<ULMAssignments>& assignmentsResult, std::string_view configName,
                         std::shared_ptr<ULMAssignment>& result) const override {
    return internal_->IsAssignmentValid(assignmentsResult, configName, result);
  }

 private:
  Core::ServiceDependency<QdkImpl::IQdkService> qdkService_;
  Core::ServiceDependency<Persistence::IPersistencyService> persistencyService_;
  std::shared_ptr<IULMPrefetchServiceInternal> internal_;
};

}  // namespace TovelGames::Framework::Services::Compliance

#pragma once
// The prefetch of the compliance experiment assignments: logs the parent company's SDK in when needed,
// asks for the three compliance configurations (and any extra names the settings give), keeps the
// answer as the current result and, when the infrastructure configuration allows it, a copy in
// persistence for offline starts. Every fetch ends by making a result current (possibly none) and
// raising OnFetched. Main thread only; made with std::make_shared, answers that come after it is gone
// are dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Services/Ulm/ULMEnums.h"
#include "Sdk/Services/Ulm/ULMResults.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Platform/StavoPlatformBroadcaster.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchServiceInternal.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMAssignmentsCache;

class ULMPrefetchServiceInternal final : public IULMPrefetchServiceInternal,
                                         public std::enable_shared_from_this<ULMPrefetchServiceInternal> {
 public:
  ULMPrefetchServiceInternal();
  ~ULMPrefetchServiceInternal() override;
  ULMPrefetchServiceInternal(const ULMPrefetchServiceInternal&) = delete;
  ULMPrefetchServiceInternal& operator=(const ULMPrefetchServiceInternal&) = delete;

  sys::Event<>& OnFetched() override { return onFetched_; }
  bool DidQueriedOnce() const override { return didQueriedOnce_; }
  bool InProgress() const override { return inProgress_; }
  std::shared_ptr<ULMInfraConfig> InfraConfig() const override { return infraConfig_; }
  std::shared_ptr<ULMAssignments> Assignments() const override { return assignmentsResult_; }
  bool PrefetchEnabled() const override { return prefetch_; }
  void Initialize() override;
  void Validate() override;
  void InitializeContext() override;
  void SetQdkService(std::shared_ptr<QdkImpl::IQdkService> qdkService) override;
  void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService) override;
  void SetContext(const Core::Context* context) override { context_ = context; }
  // Only one fetch at a time: a call while one runs is logged and ignored.
  void Fetch() override;
  bool WhenFetched(std::function<void()> onComplete, bool ignoreCache) override;
  bool IsAssignmentValid(const std::shared_ptr<ULMAssignments>& assignmentsResult, std::string_view configName,
                         std::shared_ptr<ULMAssignment>& result) const override;

  // The infrastructure, user-acquisition and CCPA configurations, then each extra name not in the list
  // yet.
  std::vector<std::string> GetConfigNames() const;

 private:
  bool IsInternetReachable();
  void ContinueFetch(bool isLoggedIn);
  void RequestAssignments();
  void HandleAssignments(const sys::Task<Qalvi::Qdk::Services::ULM::AssignmentsResult>& task, bool completed);
  void FallbackToCache();
  void SetCurrentAssignmentsResult(std::shared_ptr<ULMAssignments> result);
  std::shared_ptr<ULMInfraConfig> GetInfraConfigFromAssignment(const std::shared_ptr<ULMAssignments>& result) const;

  sys::Event<> onFetched_;
  bool didQueriedOnce_ = false;
  bool inProgress_ = false;
  std::shared_ptr<ULMAssignments> assignmentsResult_;
  std::shared_ptr<ULMInfraConfig> infraConfig_;
  bool prefetch_ = true;
  Qalvi::Qdk::Services::ULM::ULMEnvironment ulmEnvironment_ = Qalvi::Qdk::Services::ULM::ULMEnvironment::Production;
  std::optional<std::vector<std::string>> additionalPrefetchConfig_;
  std::shared_ptr<QdkImpl::IQdkService> qdkService_;
  std::shared_ptr<Persistence::IPersistencyService> persistencyService_;
  std::unique_ptr<ULMAssignmentsCache> cache_;
  const Core::Context* context_ = nullptr;
  stavo::Ref<Core::StavoPlatformBroadcaster> platformBroadcaster_;
  Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::Compliance

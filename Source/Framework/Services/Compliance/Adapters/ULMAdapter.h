#pragma once
// The first adapter of the compliance service: turns the experiment assignments the prefetch holds into
// the user-acquisition and CCPA configurations and tells the other adapters when they are at hand. It
// shows nothing and never resolves; it is initialised once the first prefetch result is taken over, or
// once the prefetch is found to have failed. Main thread only; made with std::make_shared.

#include <functional>
#include <memory>

#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"

namespace TovelGames::Framework::Services::Compliance {
class IULMPrefetchService;
class ULMAssignments;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ULMAdapter final : public ComplianceAdapterAbstract,
                         public IULMAdapter,
                         public std::enable_shared_from_this<ULMAdapter> {
 public:
  ULMAdapter() = default;

  // Takes over the prefetch's result, waits for the running fetch, or starts the first one; a prefetch
  // that already failed completes the initialisation without configurations.
  void Initialize(Completion onComplete) override;

  sys::Event<>& OnConfigsFetched() override { return onConfigsFetched_; }
  std::shared_ptr<ULMUAConfig> UAConfig() const override { return uaConfig_; }
  std::shared_ptr<ULMCCPAConfig> CCPAConfig() const override { return ccpaConfig_; }
  bool DidQueriedOnce() const override;
  bool WhenConfigsFetched(std::function<void()> onFetched, bool ignoreCache) override;
  void SetForceInvokeWhenCallsAfterQueryMade(bool value) override { forceInvokeWhenCallsAfterQueryMade_ = value; }
  // A fresh fetch whose result replaces the configurations and raises OnConfigsFetched.
  void ForceFetchConfigs() override;

 private:
  // The prefetch service of the service bag; sys::InvalidOperationException before the bag is set.
  IULMPrefetchService& Prefetch() const;
  void HandleFetched(const Completion& onComplete);
  void HandlePrefetchServiceAssignment();
  void SetCurrentAssignmentsResult(std::shared_ptr<ULMAssignments> result);

  sys::Event<> onConfigsFetched_;
  std::shared_ptr<ULMAssignments> assignmentsResult_;
  std::shared_ptr<ULMUAConfig> uaConfig_;
  std::shared_ptr<ULMCCPAConfig> ccpaConfig_;
  bool forceInvokeWhenCallsAfterQueryMade_ = false;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

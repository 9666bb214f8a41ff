/*
 * Takes the assignments held by the prefetch service, builds the two configurations from them and
 * wakes whoever waits for them. Initialize and ForceFetchConfigs both register a handler with the
 * prefetch before they start a fetch, and both handlers lead through
 * HandlePrefetchServiceAssignment to SetCurrentAssignmentsResult, which replaces the shared state
 * and raises the event. WhenConfigsFetched is the waiting side: it answers from that state or
 * subscribes to the event.
 */
#include "Source/Framework/Services/Compliance/Adapters/ULMAdapter.h"

#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchService.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignments.h"
#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

// The configuration over the named assignment when the prefetch accepts it (it logs why not).
template <class TConfig>
std::shared_ptr<TConfig> ConfigOf(const IULMPrefetchService& prefetch, const std::shared_ptr<ULMAssignments>& result,
                                  std::string_view configName) {
  std::shared_ptr<ULMAssignment> assignment;
  // The validity check fills in the assignment, so it has to run before the configuration is
  // built. A null result tells readers that this configuration is unavailable.
  return prefetch.IsAssignmentValid(result, configName, assignment) ? std::make_shared<TConfig>(assignment) : nullptr;
}

}  // namespace

IULMPrefetchService& ULMAdapter::Prefetch() const {
  if (!serviceProvider_ || !serviceProvider_->ULMPrefetchService()) {
    throw sys::InvalidOperationException("'" + ClassName() + "' has no ULM prefetch service.");
  }
  return *serviceProvider_->ULMPrefetchService();
}

// The provider is tested first because Prefetch would throw; before it is set the answer is simply
// false.
bool ULMAdapter::DidQueriedOnce() const {
  return serviceProvider_ && serviceProvider_->ULMPrefetchService() && Prefetch().DidQueriedOnce();
}

void ULMAdapter::Initialize(Completion onComplete) {
  IULMPrefetchService& prefetch = Prefetch();
  const bool answered = prefetch.WhenFetched(
      [weak = weak_from_this(), onComplete] {
        if (const auto self = weak.lock()) self->HandleFetched(onComplete);
      },
      false);
  if (answered) return;
  // No answer is coming although a query was made, so the start goes on without configurations
  // instead of waiting.
  if (prefetch.DidQueriedOnce()) {
    logger().Warn("ULM prefetch failed. Completing the initialization...");
    DoCompleteInitialization(true, onComplete);
    return;
  }
  logger().Debug("Prefetch status={0}, Prefetch did not happened. We need to try now...", prefetch.PrefetchEnabled());
  prefetch.Fetch();
}

void ULMAdapter::HandleFetched(const Completion& onComplete) {
  // Keeps a late prefetch answer from completing the initialization a second time.
  if (IsInitialized()) return;
  HandlePrefetchServiceAssignment();
  DoCompleteInitialization(true, onComplete);
}

void ULMAdapter::HandlePrefetchServiceAssignment() {
  auto result = Prefetch().Assignments();
  if (result && result->IsSuccessful) {
    logger().Debug("Assignments has successfully fetched.");
    SetCurrentAssignmentsResult(std::move(result));
    return;
  }
  logger().Error("ULM Assignments fetch has failed or is not successful: " +
                 (result ? sys::ToInvariantString(result->IsSuccessful) : std::string()));
  // A failed fetch also clears configurations taken over earlier.
  SetCurrentAssignmentsResult(nullptr);
}

void ULMAdapter::SetCurrentAssignmentsResult(std::shared_ptr<ULMAssignments> result) {
  assignmentsResult_ = std::move(result);
  if (assignmentsResult_) {
    const IULMPrefetchService& prefetch = Prefetch();
    uaConfig_ = ConfigOf<ULMUAConfig>(prefetch, assignmentsResult_, ComplianceServiceConsts::DefaultULMUAConfigName);
    ccpaConfig_ =
        ConfigOf<ULMCCPAConfig>(prefetch, assignmentsResult_, ComplianceServiceConsts::DefaultULMCCPAConfigName);
  } else {
    uaConfig_ = nullptr;
    ccpaConfig_ = nullptr;
  }
  // Raised last, so listeners see both configurations from the same result. It is raised for a
  // failed result too; waiting callers then wake and find null configurations.
  onConfigsFetched_.Raise();
}

bool ULMAdapter::WhenConfigsFetched(std::function<void()> onFetched, bool ignoreCache) {
  const bool didQueryOnce = DidQueriedOnce();
  const bool inProgress = Prefetch().InProgress();
  logger().Debug(
      "WhenConfigsFetched: IgnoreCache={0}, ForceInvokeWhenCallsAfterQueryMade={1}, DidQueryOnce={2}, ULM InProgress={3}",
      ignoreCache, forceInvokeWhenCallsAfterQueryMade_, didQueryOnce, inProgress);
  // With the force flag set, a query that has ended without a result counts as an answer, so the
  // callback runs at once rather than waiting for another fetch.
  const bool settled = forceInvokeWhenCallsAfterQueryMade_ && didQueryOnce && !inProgress;
  if (!ignoreCache && (assignmentsResult_ || settled)) {
    if (onFetched) onFetched();
    return true;
  }
  onConfigsFetched_.SubscribeOnce([onFetched = std::move(onFetched)] {
    if (onFetched) onFetched();
  });
  // False means that no fetch is running: the callback stays subscribed until a later result
  // raises the event.
  return inProgress;
}

void ULMAdapter::ForceFetchConfigs() {
  logger().Debug("Forcing to fetch ULM configs...");
  IULMPrefetchService& prefetch = Prefetch();
  // Registered before Fetch so that its result cannot be missed. This handler only replaces the
  // configurations and leaves the initialization state alone.
  prefetch.WhenFetched(
      [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->HandlePrefetchServiceAssignment();
      },
      true);
  if (prefetch.InProgress()) {
    logger().Debug("ULM fetching is in progress. Waiting for the event...");
    return;
  }
  logger().Debug("ULM fetching is not in progress. Trying to fetch it now...");
  prefetch.Fetch();
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter

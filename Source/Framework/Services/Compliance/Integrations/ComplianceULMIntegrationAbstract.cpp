/*
 * Waits for the ULM adapter by way of one flag, ULMResolved. It is raised when the adapter is
 * disabled, when there is none, or when its configurations have been fetched.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceULMIntegrationAbstract.h"

#include "Source/Framework/Services/Compliance/IComplianceService.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

void ComplianceULMIntegrationAbstract::Initialize() {
  if (!ShouldInitialize()) return;
  // The bag has to exist before InitializeWith, which takes its raw pointer and a callback whose
  // paths add flags to it.
  state_ = std::make_unique<Core::StateBag<ULMIntegrationFlags>>(
      DependsOnThirdPartyInitialization() ? ULMIntegrationFlags::None : ULMIntegrationFlags::ThirdPartyHasInitialized);
  InitializeWith(state_.get(), [this] { InitializeComplianceService(); });
}

void ComplianceULMIntegrationAbstract::InitializeComplianceService() {
  WhenServiceReady<IComplianceService>([this](const std::shared_ptr<IComplianceService>& complianceService) {
    if (complianceService->IsAdapterDisabled<Adapter::IULMAdapter>()) {
      logger().Warn("ULMAdapter has disabled.");
      // ULMAdapter stays null on this path, yet the flag must be raised or the wait would not end.
      state_->AddFlag(ULMIntegrationFlags::ULMResolved);
      return;
    }
    ULMAdapter = complianceService->GetAdapter<Adapter::IULMAdapter>();
    if (!ULMAdapter) {
      // Nothing will fetch configurations for it: resolve and let Apply take its no-adapter path.
      state_->AddFlag(ULMIntegrationFlags::ULMResolved);
      return;
    }
    // The integration must be owned by a shared_ptr: the callback touches state_ only if the weak
    // pointer still locks, so a late call after destruction does nothing.
    ULMAdapter->WhenConfigsFetched(
        [this, weak = weak_from_this()] {
          if (weak.lock()) state_->AddFlag(ULMIntegrationFlags::ULMResolved);
        },
        false);
  });
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration

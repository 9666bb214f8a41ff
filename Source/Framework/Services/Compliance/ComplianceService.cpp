/*
 * Builds the facade around an orchestrator and starts it by collecting the loaded services into
 * one bag. Both constructors end in the same null check.
 */
#include "Source/Framework/Services/Compliance/ComplianceService.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/ConsentManagement/CMPService.h"

namespace TovelGames::Framework::Services::Compliance {

ComplianceService::ComplianceService(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback)
    : ComplianceService(std::make_shared<ComplianceServiceInternal>(std::move(deleteDataCallback))) {}

ComplianceService::ComplianceService(std::shared_ptr<IComplianceServiceInternal> internal)
    : internal_(std::move(internal)) {
  // Tests the member, because the parameter is empty after the move.
  if (!internal_) throw sys::ArgumentNullException("internal");
}

void ComplianceService::Start() {
  // Loaded here because consent management isn't among the declared dependency slots.
  const auto cmpService =
      Core::ServiceUtils::LoadDependency<ConsentManagement::ICMPService, ConsentManagement::CMPService>();
  // The bag must be set before Initialize, which runs the orchestrator. It holds a plain `this`,
  // so it must not be used after this service is destroyed.
  internal_->SetServiceProvider(std::make_shared<const ComplianceServiceInternalProvider>(
      this, &Core::Context::GetInstance(), persistenceService_.Get(), userService_.Get(), analyticsService_.Get(),
      coreComplianceService_.Get(), cmpService, qidService_.Get(), qApiService_.Get(), qdkService_.Get(),
      ulmPrefetchService_.Get()));
  internal_->Initialize();
}

}  // namespace TovelGames::Framework::Services::Compliance

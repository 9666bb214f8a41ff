/*
 * Wraps each life-cycle call of a service between two status changes on its AbstractService base.
 * Both members point at the same object: one owns it and receives the calls, the other reaches the
 * status methods.
 */
#include "Source/Framework/Core/Services/ServiceDecorator.h"

#include "Base/TypeName.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"

namespace TovelGames::Framework::Core {

ServiceDecorator::ServiceDecorator(std::shared_ptr<IService> service)
    : serviceToDecorate_(std::move(service)),
      serviceAsAbstractService_(dynamic_cast<AbstractService*>(serviceToDecorate_.get())) {
  // The cast of a null pointer is null as well, so a missing service and one of the wrong base
  // both end here.
  if (!serviceAsAbstractService_) {
    const std::string serviceText = serviceToDecorate_ ? sys::DynamicTypeName(*serviceToDecorate_) : std::string();
    throw TVExceptionHelper::CreateException(TVCoreErrors::ServiceDeclarationError,
                                             "Invalid service passed to ServiceDecorator: {0} ", {serviceText});
  }
}

void ServiceDecorator::Awake() {
  // This also validates the settings definition, so a bad one throws before the service's own
  // Awake runs.
  serviceAsAbstractService_->PreAwake();
  serviceToDecorate_->Awake();
  serviceAsAbstractService_->PostAwake();
}

void ServiceDecorator::Start() {
  serviceAsAbstractService_->PreStart();
  serviceToDecorate_->Start();
  serviceAsAbstractService_->PostStart();
}

void ServiceDecorator::Destroy() {
  serviceAsAbstractService_->PreDestroy();
  serviceToDecorate_->Destroy();
  serviceAsAbstractService_->PostDestroy();
}

}  // namespace TovelGames::Framework::Core

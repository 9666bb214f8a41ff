/*
 * Holds the services the compliance code depends on and checks that they are present before the
 * start. The constructor accepts whatever it is given, nulls included; Validate then throws at the
 * first dependency that is missing, naming its type. The orchestrator calls Validate at the
 * beginning of Initialize, ahead of its first use of the bag.
 */
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"

#include <string>
#include <utility>

#include "Base/TypeName.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVErrorRepository.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchService.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// The source the bag's missing-service errors name.
constexpr std::string_view ValidationSource = "ComplianceServiceProvider";

// Requires both a non-null pointer and a registration in the service locator, so a service that
// was passed in but is not registered under the same type T also fails.
template <class T>
void CheckPreloadedDependency(const std::shared_ptr<T>& service) {
  if (service && Core::ServiceLocator::Instance().HasService<T>()) return;
  const std::int32_t code = Core::TVCoreErrors::ServiceDependencyNotInitializedOrNotFound;
  // A code without a registered message falls back to empty text, so the error still carries its
  // source: " [source:ComplianceServiceProvider]".
  const std::string text = Core::TVErrorRepository::Instance().GetErrorMessage(code).value_or("");
  throw Core::TVExceptionHelper::CreateException(code, text + " [source:" + std::string(ValidationSource) + "]",
                                                 {sys::Object(sys::TypeName<T>())});
}

}  // namespace

// The parent and the context are kept as plain pointers and must outlive this bag; the services
// are shared, so the bag keeps them alive.
ComplianceServiceInternalProvider::ComplianceServiceInternalProvider(
    IComplianceService* parent, Core::Context* context, std::shared_ptr<Persistence::IPersistencyService> persistency,
    std::shared_ptr<User::IUserService> user, std::shared_ptr<Analytics::IAnalyticsService> analytics,
    std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> coreCompliance,
    std::shared_ptr<ConsentManagement::ICMPService> cmpService, std::shared_ptr<QId::IQidService> qidService,
    std::shared_ptr<QApi::IQApiService> qApiService, std::shared_ptr<QdkImpl::IQdkService> qdkService,
    std::shared_ptr<IULMPrefetchService> ulmPrefetchService)
    : parent_(parent),
      context_(context),
      persistency_(std::move(persistency)),
      user_(std::move(user)),
      analytics_(std::move(analytics)),
      coreCompliance_(std::move(coreCompliance)),
      cmpService_(std::move(cmpService)),
      qidService_(std::move(qidService)),
      qApiService_(std::move(qApiService)),
      qdkService_(std::move(qdkService)),
      ulmPrefetchService_(std::move(ulmPrefetchService)) {}

// Stops at the first failure, so one exception reports one missing dependency even when several
// are absent. The context is a plain pointer and not a located service, hence its own null check
// and error code.
void ComplianceServiceInternalProvider::Validate() const {
  if (context_ == nullptr) {
    throw Core::TVExceptionHelper::CreateException(Core::TVCoreErrors::ParametersNullOrCannotBeValidated,
                                                   &typeid(ComplianceServiceInternalProvider),
                                                   {sys::Object(std::string("Context"))});
  }
  // T is deduced from each member's declared type, so the locator is asked for the interface, such
  // as IPersistencyService, and not for the concrete class behind it. A new service member needs
  // its own line here to be checked.
  CheckPreloadedDependency(persistency_);
  CheckPreloadedDependency(user_);
  CheckPreloadedDependency(analytics_);
  CheckPreloadedDependency(coreCompliance_);
  CheckPreloadedDependency(cmpService_);
  CheckPreloadedDependency(qidService_);
  CheckPreloadedDependency(qApiService_);
  CheckPreloadedDependency(qdkService_);
  CheckPreloadedDependency(ulmPrefetchService_);
}

}  // namespace TovelGames::Framework::Services::Compliance

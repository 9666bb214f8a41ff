#pragma once
// The services every compliance adapter works with, handed over as one bag. Validate runs before
// anything uses them.

#include <memory>

namespace TovelGames::Framework::Core {
class Context;
}
namespace TovelGames::Framework::Services::Persistence {
class IPersistencyService;
}
namespace TovelGames::Framework::Services::User {
class IUserService;
}
namespace TovelGames::Framework::Services::Analytics {
class IAnalyticsService;
}
namespace TovelGames::Framework::Services::CoreCompliance {
class ITRVNCoreComplianceService;
}
namespace TovelGames::Framework::Services::ConsentManagement {
class ICMPService;
}
namespace TovelGames::Framework::Services::QId {
class IQidService;
}
namespace TovelGames::Framework::Services::QApi {
class IQApiService;
}
namespace TovelGames::Framework::Services::QdkImpl {
class IQdkService;
}

namespace TovelGames::Framework::Services::Compliance {

class IComplianceService;
class IULMPrefetchService;

class ComplianceServiceInternalProvider {
 public:
  // parent is the compliance facade, which owns the orchestrator that holds this bag; context is the
  // process-wide settings store. Neither is owned.
  ComplianceServiceInternalProvider(
      IComplianceService* parent, Core::Context* context, std::shared_ptr<Persistence::IPersistencyService> persistency,
      std::shared_ptr<User::IUserService> user, std::shared_ptr<Analytics::IAnalyticsService> analytics,
      std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> coreCompliance,
      std::shared_ptr<ConsentManagement::ICMPService> cmpService, std::shared_ptr<QId::IQidService> qidService,
      std::shared_ptr<QApi::IQApiService> qApiService, std::shared_ptr<QdkImpl::IQdkService> qdkService,
      std::shared_ptr<IULMPrefetchService> ulmPrefetchService);

  IComplianceService* Parent() const { return parent_; }
  Core::Context* Context() const { return context_; }
  const std::shared_ptr<Persistence::IPersistencyService>& Persistency() const { return persistency_; }
  const std::shared_ptr<User::IUserService>& User() const { return user_; }
  const std::shared_ptr<Analytics::IAnalyticsService>& Analytics() const { return analytics_; }
  const std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService>& CoreCompliance() const { return coreCompliance_; }
  const std::shared_ptr<ConsentManagement::ICMPService>& CMPService() const { return cmpService_; }
  const std::shared_ptr<QId::IQidService>& QidService() const { return qidService_; }
  const std::shared_ptr<QApi::IQApiService>& QApiService() const { return qApiService_; }
  const std::shared_ptr<QdkImpl::IQdkService>& QdkService() const { return qdkService_; }
  const std::shared_ptr<IULMPrefetchService>& ULMPrefetchService() const { return ulmPrefetchService_; }

  // TVException 60400007 ("Context") without a context; 60400004 naming the first service, in
  // constructor order, that is none or not registered in the service container.
  void Validate() const;

 private:
  IComplianceService* parent_;
  Core::Context* context_;
  std::shared_ptr<Persistence::IPersistencyService> persistency_;
  std::shared_ptr<User::IUserService> user_;
  std::shared_ptr<Analytics::IAnalyticsService> analytics_;
  std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> coreCompliance_;
  std::shared_ptr<ConsentManagement::ICMPService> cmpService_;
  std::shared_ptr<QId::IQidService> qidService_;
  std::shared_ptr<QApi::IQApiService> qApiService_;
  std::shared_ptr<QdkImpl::IQdkService> qdkService_;
  std::shared_ptr<IULMPrefetchService> ulmPrefetchService_;
};

}  // namespace TovelGames::Framework::Services::Compliance

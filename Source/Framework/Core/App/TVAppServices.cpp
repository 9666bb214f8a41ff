/*
 * Fills a TVAppServices with makers for the concrete services, which makes this the place where
 * the start-up is tied to its implementations. No service is constructed here: a maker builds its
 * service when TVAppStartup calls it, at that service's tier. The lambdas capture nothing, so the
 * struct can be copied or moved freely, and single makers can be replaced before it is handed
 * over.
 */
#include "Source/Framework/Core/App/TVAppServices.h"

#include <vector>

#include "Source/Framework/Core/Scheduling/TaskSchedulerService.h"
#include "Source/Framework/Services/ABTest/ABTestService.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionService.h"
#include "Source/Framework/Services/Analytics/Service/AnalyticsService.h"
#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchService.h"
#include "Source/Framework/Services/CoreCompliance/Listener/EngineAnalyticsSwitches.h"
#include "Source/Framework/Services/CoreCompliance/TRVNCoreComplianceService.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterService.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/QidService.h"
#include "Source/Framework/Services/QdkImpl/QdkService.h"
#include "Source/Framework/Services/User/UserService.h"

namespace TovelGames::Framework::Core::App {

namespace Svc = ::TovelGames::Framework::Services;

// Sets every maker the struct declares, so a start-up that uses the result as it is leaves no
// service out. A caller may overwrite a field with its own maker, or assign nullptr to an optional
// one to drop that service.
TVAppServices TVAppServices::Default() {
  TVAppServices services;
  // The service takes a list of adapters, here with one entry. Service and adapter are both new on
  // each call.
  services.persistency = [] {
    return std::make_shared<Svc::Persistence::PersistencyService>(
        std::vector<std::shared_ptr<Svc::Persistence::IDataStoreAdapter>>{
            std::make_shared<Svc::Persistence::Adapters::ValstashAdapter>(false)});
  };
  services.user = [] { return std::make_shared<Svc::User::UserService>(); };
  services.coreCompliance = [] { return std::make_shared<Svc::CoreCompliance::TRVNCoreComplianceService>(); };
  services.qApi = [] { return std::make_shared<Svc::QApi::QApiService>(); };
  services.qid = [] { return std::make_shared<Svc::QId::QidService>(); };
  services.pavixProxy = [] { return std::make_shared<Svc::PavixProxy::PavixProxyService>(); };
  services.qdk = [] { return std::make_shared<Svc::QdkImpl::QdkService>(); };
  services.ulmPrefetch = [] { return std::make_shared<Svc::Compliance::ULMPrefetchService>(); };
  services.analytics = [] { return std::make_shared<Svc::Analytics::AnalyticsService>(); };
  // Each call also makes a new switches object and passes it to the listener as a shared pointer.
  services.complianceListener = [] {
    return std::make_shared<Services::Compliance::StavoComplianceListenerService>(
        std::make_shared<Services::Compliance::EngineAnalyticsSwitches>());
  };
  services.attribution = [] { return std::make_shared<Svc::Analytics::Attribution::TRVNAttributionService>(); };
  // The one maker with an argument: the handler belongs to the config, which Default does not
  // have, so it is passed in when tier 3 loads.
  services.compliance = [](const Svc::Compliance::ComplianceServiceConsts::DeleteDataFromDevice& onDelete) {
    return std::make_shared<Svc::Compliance::ComplianceService>(onDelete);
  };
  services.taskScheduler = [] { return std::make_shared<TaskSchedulerService>(); };
  services.crashReporter = [] { return std::make_shared<Svc::CrashReporter::CrashReporterService>(); };
  services.abTest = [] { return std::make_shared<Svc::ABTest::ABTestService>(); };
  return services;
}

}  // namespace TovelGames::Framework::Core::App

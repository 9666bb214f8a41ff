/*
 * Separates what the start-up loads from how it is built, with one factory function per service.
 * TVAppStartup takes the set by value and calls the makers as it reaches each tier, so the
 * constructor of a later service does not run before the earlier tiers have loaded.
 */
#pragma once
// How the start-up makes the services of its four tiers. Default() makes the framework's own; tests
// put doubles in. An empty maker leaves its service out of its batch.

#include <functional>
#include <memory>

#include "Source/Framework/Core/Scheduling/ITaskSchedulerService.h"
#include "Source/Framework/Services/ABTest/IABTestService.h"
#include "Source/Framework/Services/Analytics/Attribution/ITRVNAttributionService.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchService.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/Listener/StavoComplianceListenerService.h"
#include "Source/Framework/Services/CrashReporter/ICrashReporterService.h"
#include "Source/Framework/Services/PavixProxy/IPavixProxyService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Core::App {

// The fields are grouped by tier, but their order here does not set the order in a batch; that
// follows from the Add calls in TVAppStartup. Two makers may not be empty, coreCompliance and
// compliance: the constructor of TVAppStartup throws without them.
struct TVAppServices {
  // The shared pointer lets the start-up keep a service for later calls and still hand the same
  // object to the container.
  template <class T>
  using Maker = std::function<std::shared_ptr<T>()>;
  using ComplianceMaker = std::function<std::shared_ptr<Framework::Services::Compliance::IComplianceService>(
      const Framework::Services::Compliance::ComplianceServiceConsts::DeleteDataFromDevice& onDeleteDataFromDevice)>;

  // Tier 1.
  Maker<Framework::Services::Persistence::IPersistencyService> persistency;
  Maker<Framework::Services::User::IUserService> user;
  // Called ahead of the other tier 1 makers, because its events must be subscribed to before the
  // batch loads.
  Maker<Framework::Services::CoreCompliance::ITRVNCoreComplianceService> coreCompliance;
  Maker<Framework::Services::QApi::IQApiService> qApi;
  Maker<Framework::Services::QId::IQidService> qid;
  Maker<Framework::Services::PavixProxy::IPavixProxyService> pavixProxy;
  Maker<Framework::Services::QdkImpl::IQdkService> qdk;
  Maker<Framework::Services::Compliance::IULMPrefetchService> ulmPrefetch;
  // Tier 2.
  Maker<Framework::Services::Analytics::IAnalyticsService> analytics;
  Maker<Services::Compliance::StavoComplianceListenerService> complianceListener;
  // Tier 3, and the crash reporter once the age gate is verified.
  Maker<Framework::Services::Analytics::Attribution::ITRVNAttributionService> attribution;
  // Receives the config's handler when tier 3 loads, even if that handler is empty.
  ComplianceMaker compliance;
  Maker<ITaskSchedulerService> taskScheduler;
  // Called from the age gate callback and not as part of a batch, so it has no fixed place in the
  // tier order.
  Maker<Framework::Services::CrashReporter::ICrashReporterService> crashReporter;
  // Tier 4.
  Maker<Framework::Services::ABTest::IABTestService> abTest;

  static TVAppServices Default();
};

}  // namespace TovelGames::Framework::Core::App

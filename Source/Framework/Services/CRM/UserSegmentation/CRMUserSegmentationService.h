#pragma once
// The user-segmentation service as the container holds it. Its adapter is built at wake-up on the CRM
// back end's deployment settings in "ctx/crmservice". Each successful fetch replaces the cache and
// reports a non-empty answer to analytics as a "segment" event. An answer in flight holds the service
// only weakly: one that arrives after the service is gone runs the caller's callbacks and nothing else.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/ICRMUserSegmentationServiceApiAdapter.h"
#include "Source/Framework/Services/CRM/UserSegmentation/ICRMUserSegmentationService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation {

class CRMUserSegmentationService final : public Core::AbstractService,
                                         public ICRMUserSegmentationService,
                                         public std::enable_shared_from_this<CRMUserSegmentationService> {
 public:
  CRMUserSegmentationService();

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_userService, &_analyticsService}; }

  void Awake() override;

  void FetchUserSegments(Callback successCallback, Callback errorCallback) override;
  std::vector<std::string> GetUserSegments() override;

 private:
  void Accept(const std::optional<std::vector<std::string>>& segments);

  std::optional<std::vector<std::string>> _localUserSegmentsCache;
  std::unique_ptr<Adapters::ICRMUserSegmentationServiceApiAdapter> _adapter;
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
};

}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation

#pragma once

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/QId/QidServiceInternal.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::QId {

class QidService final : public Core::AbstractService, public IQidService {
 public:
  QidService();

  // Takes the gateway (loading a QApiService when none is registered); TVException 60400004 when the
  // registered gateway is not a QApiService.
  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_userService, &_persistencyService};
  }

  void Get(SuccessCallback successCallback, ErrorCallback errorCallback) override;
  sys::Task<std::optional<std::string>> GetAsync() override;

 private:
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<QidServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::QId

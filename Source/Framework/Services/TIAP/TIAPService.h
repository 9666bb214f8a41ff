/*
 * Puts the screening service into the container: it offers the dependency slots and passes the
 * calls on to a shared internal object that does the work.
 */
#pragma once

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/TIAP/ITIAPService.h"
#include "Source/Framework/Services/TIAP/TIAPServiceInternal.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::TIAP {

class TIAPService final : public Core::AbstractService, public ITIAPService {
 public:
  TIAPService();

  // Loads the Qid, proxy and gateway services when none are registered and validates the links.
  void Start() override;
  // The pointers lead to members, so they are valid only while this service lives.
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_analyticsService, &_userService, &_persistencyService};
  }

  void Screen(OnComplete onComplete, OnFail onFail) override;
  sys::Task<std::optional<ScreenData>> ScreenAsync() override;
  void FlushPersistentData() override;

 private:
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  // Shared, because a pending screening's callbacks hold their own reference to it and may finish
  // after this object is gone.
  std::shared_ptr<TIAPServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::TIAP

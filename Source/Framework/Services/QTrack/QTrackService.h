#pragma once
// The event tracker as a framework service. No start-up tier registers it: a client that needs it
// loads it on demand.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QTrack/IQTrackService.h"
#include "Source/Framework/Services/QTrack/QTrackServiceInternal.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::QTrack {

class QTrackService final : public Core::AbstractService, public IQTrackService {
 public:
  QTrackService();

  void TrackEvent(std::shared_ptr<QEvent> qEvent, Callback onSuccess, Callback onFail) override;
  sys::Task<bool> TrackEventAsync(std::shared_ptr<QEvent> qEvent) override;
  void TrackEvents(QEventList qEventList, Callback onSuccess, Callback onFail) override;
  sys::Task<bool> TrackEventsAsync(QEventList qEventList) override;
  void TrackLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate, Callback onSuccess,
                                Callback onFail) override;
  sys::Task<bool> TrackLogEncryptAssociateAsync(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate) override;

  // Takes the Qid service, the token proxy and the gateway (loading each when none is registered) and
  // validates the links: TVException 60400004 or 60400005.
  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_analyticsService, &_userService, &_persistencyService};
  }

 private:
  Core::ServiceDependency<Analytics::IAnalyticsService> _analyticsService;
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<QTrackServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::QTrack

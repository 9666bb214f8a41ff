#pragma once
// Gathers app id, Qid and the parent company's JWT, then sends the tracking calls through the gateway.
// Calls in flight keep the internal alive.

#include <memory>

#include "Source/Framework/Services/Common/Service/Internal/QApiServiceInternalAbstract.h"
#include "Source/Framework/Services/QTrack/IQTrackService.h"

namespace TovelGames::Framework::Services::QTrack {

class QTrackServiceInternal final : public Common::Service::QApiServiceInternalAbstract,
                                    public std::enable_shared_from_this<QTrackServiceInternal> {
 public:
  using Callback = IQTrackService::Callback;

  void TrackEvent(std::shared_ptr<QEvent> qEvent, Callback onSuccess, Callback onFail);
  sys::Task<bool> TrackEventAsync(std::shared_ptr<QEvent> qEvent);
  // Validates the links first (TVException to the caller).
  void TrackEvents(IQTrackService::QEventList qEventList, Callback onSuccess, Callback onFail);
  sys::Task<bool> TrackEventsAsync(IQTrackService::QEventList qEventList);
  // Validates the links first, like TrackEvents.
  void TrackLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate, Callback onSuccess,
                                Callback onFail);
  sys::Task<bool> TrackLogEncryptAssociateAsync(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate);

 private:
  void SendEvents(const IQTrackService::QEventList& qEventList, const Common::Service::RequirementsData& requirements,
                  Callback onSuccess, Callback onFail);
  void SendLogEncryptAssociate(QLogEncryptAssociate& qLogEncryptAssociate,
                               const Common::Service::RequirementsData& requirements, Callback onSuccess,
                               Callback onFail);
};

}  // namespace TovelGames::Framework::Services::QTrack

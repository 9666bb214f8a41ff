/*
 * Hands tracking calls on to one shared internal object, which gathers the requirements and talks
 * to the gateway. The methods only move their arguments through, so answers and exceptions come
 * from the internal unchanged. Start has to run first: until then the callback forms throw and the
 * task forms fault.
 */
#include "Source/Framework/Services/QTrack/QTrackService.h"

#include <utility>

namespace TovelGames::Framework::Services::QTrack {

// Shared ownership is required, because the internal calls shared_from_this to stay alive until a
// pending call has answered.
QTrackService::QTrackService() : _internal(std::make_shared<QTrackServiceInternal>()) {}

void QTrackService::Start() {
  // Linked before Initialize runs, so that the analytics service is already in place then.
  _internal->LinkPlayerServices(_analyticsService.Get());
  _internal->Initialize();
}

void QTrackService::TrackEvent(std::shared_ptr<QEvent> qEvent, Callback onSuccess, Callback onFail) {
  _internal->TrackEvent(std::move(qEvent), std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QTrackService::TrackEventAsync(std::shared_ptr<QEvent> qEvent) {
  return _internal->TrackEventAsync(std::move(qEvent));
}

void QTrackService::TrackEvents(QEventList qEventList, Callback onSuccess, Callback onFail) {
  _internal->TrackEvents(std::move(qEventList), std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QTrackService::TrackEventsAsync(QEventList qEventList) {
  return _internal->TrackEventsAsync(std::move(qEventList));
}

void QTrackService::TrackLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate,
                                             Callback onSuccess, Callback onFail) {
  _internal->TrackLogEncryptAssociate(std::move(qLogEncryptAssociate), std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QTrackService::TrackLogEncryptAssociateAsync(
    std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate) {
  return _internal->TrackLogEncryptAssociateAsync(std::move(qLogEncryptAssociate));
}

}  // namespace TovelGames::Framework::Services::QTrack

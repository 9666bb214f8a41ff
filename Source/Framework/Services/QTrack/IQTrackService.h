#pragma once
// Sends the player's events and personal-data associations to the parent company's tracking back end.

#include <functional>
#include <memory>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/QTrack/Associations/QLogEncryptAssociate.h"
#include "Source/Framework/Services/QTrack/Events/QEvent.h"

namespace TovelGames::Framework::Services::QTrack {

class IQTrackService : public virtual Core::IService {
 public:
  // Either may be absent.
  using Callback = std::function<void()>;
  using QEventList = std::vector<std::shared_ptr<QEvent>>;

  // The task forms answer true where the callback form calls onSuccess, false where it calls onFail,
  // and fault when setting the call up throws. Nothing is queued or retried.
  virtual void TrackEvent(std::shared_ptr<QEvent> qEvent, Callback onSuccess, Callback onFail) = 0;
  virtual sys::Task<bool> TrackEventAsync(std::shared_ptr<QEvent> qEvent) = 0;
  // One request, one batch, the records numbered from 1 and stamped with one time.
  virtual void TrackEvents(QEventList qEventList, Callback onSuccess, Callback onFail) = 0;
  virtual sys::Task<bool> TrackEventsAsync(QEventList qEventList) = 0;
  virtual void TrackLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate,
                                        Callback onSuccess, Callback onFail) = 0;
  virtual sys::Task<bool> TrackLogEncryptAssociateAsync(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate) = 0;
};

}  // namespace TovelGames::Framework::Services::QTrack

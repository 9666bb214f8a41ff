#pragma once
// An event tracker that records what it is given and answers at once, inside the call, with the outcome
// scripted for that kind of call: success unless a test says otherwise. Nothing is sent anywhere.

#include <memory>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/QTrack/IQTrackService.h"

namespace TovelGames::Framework::Services::QTrack::Testing {

class ScriptedQTrackService : public Core::AbstractService, public IQTrackService {
 public:
  bool eventsSucceed = true;
  bool associationsSucceed = true;

  // Every event of every call, in call order.
  std::vector<std::shared_ptr<QEvent>> events;
  std::vector<std::shared_ptr<QLogEncryptAssociate>> associations;

  void TrackEvent(std::shared_ptr<QEvent> qEvent, Callback onSuccess, Callback onFail) override {
    TrackEvents({std::move(qEvent)}, std::move(onSuccess), std::move(onFail));
  }
  sys::Task<bool> TrackEventAsync(std::shared_ptr<QEvent> qEvent) override {
    return TrackEventsAsync({std::move(qEvent)});
  }
  void TrackEvents(QEventList qEventList, Callback onSuccess, Callback onFail) override {
    events.insert(events.end(), qEventList.begin(), qEventList.end());
    Answer(eventsSucceed, onSuccess, onFail);
  }
  sys::Task<bool> TrackEventsAsync(QEventList qEventList) override {
    TrackEvents(std::move(qEventList), nullptr, nullptr);
    return sys::Task<>::FromResult(eventsSucceed);
  }
  void TrackLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate, Callback onSuccess,
                                Callback onFail) override {
    associations.push_back(std::move(qLogEncryptAssociate));
    Answer(associationsSucceed, onSuccess, onFail);
  }
  sys::Task<bool> TrackLogEncryptAssociateAsync(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate) override {
    TrackLogEncryptAssociate(std::move(qLogEncryptAssociate), nullptr, nullptr);
    return sys::Task<>::FromResult(associationsSucceed);
  }

 private:
  static void Answer(bool success, const Callback& onSuccess, const Callback& onFail) {
    const Callback& callback = success ? onSuccess : onFail;
    if (callback) callback();
  }
};

}  // namespace TovelGames::Framework::Services::QTrack::Testing

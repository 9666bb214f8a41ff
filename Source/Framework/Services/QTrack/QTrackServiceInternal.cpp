/*
 * Turns events and personal-data associations into gateway requests. A call first validates the
 * links, then preloads the requirements, and in that callback builds the body and posts it with
 * the JWT. The outcome reaches the caller through onSuccess or onFail, and the task forms wrap
 * these two callbacks in AsBoolTask. The object has to be owned by a shared_ptr, as the callbacks
 * it passes on hold one to it.
 */
#include "Source/Framework/Services/QTrack/QTrackServiceInternal.h"

#include <string>
#include <utility>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Common/Pavix/PavixSettings.h"
#include "Source/Framework/Services/Common/Pavix/QCodes.h"

namespace TovelGames::Framework::Services::QTrack {

using Common::Service::RequirementsData;
using Common::Service::RequirementsOptions;
using Core::Network::URApiError;

namespace {

// Callers may leave either callback out, and calling an empty std::function would throw
// std::bad_function_call.
void Call(const IQTrackService::Callback& callback) {
  if (callback) callback();
}

// Runs the callback form at once, before returning, and ties its two callbacks to one task:
// success ends it with true, failure with false. The lambdas hold their own copies of the source,
// since they may run long after this frame is gone. An exception thrown while the call is set up,
// such as the one for a missing link, becomes a faulted task instead of reaching the caller.
template <class Form>
sys::Task<bool> AsBoolTask(Form&& form) {
  sys::TaskCompletionSource<bool> source;
  try {
    form([source]() mutable { source.TrySetResult(true); }, [source]() mutable { source.TrySetResult(false); });
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
  return source.GetTask();
}

}  // namespace

void QTrackServiceInternal::TrackEvent(std::shared_ptr<QEvent> qEvent, Callback onSuccess, Callback onFail) {
  // A single event is a batch of one, so its record gets index 1.
  TrackEvents({std::move(qEvent)}, std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QTrackServiceInternal::TrackEventAsync(std::shared_ptr<QEvent> qEvent) {
  return TrackEventsAsync({std::move(qEvent)});
}

void QTrackServiceInternal::TrackEvents(IQTrackService::QEventList qEventList, Callback onSuccess, Callback onFail) {
  // Throws straight to the caller before the callbacks are moved away, so neither of them runs for
  // a missing link.
  Validate();
  PreloadRequirements(
      [self = shared_from_this(), events = std::move(qEventList), onSuccess = std::move(onSuccess),
       onFail = std::move(onFail)](RequirementsData& requirements) {
        // The check is given onFail so that it can report a missing requirement itself. On false
        // this callback just stops, as a second report would answer the caller twice.
        if (!self->PreRequirementsCheck(requirements, onFail)) return;
        self->SendEvents(events, requirements, onSuccess, onFail);
      },
      RequirementsOptions::Default);
}

sys::Task<bool> QTrackServiceInternal::TrackEventsAsync(IQTrackService::QEventList qEventList) {
  // Capturing by reference holds only because AsBoolTask invokes the form before it returns; the
  // list is moved on inside that call.
  return AsBoolTask([&](Callback onSuccess, Callback onFail) {
    TrackEvents(std::move(qEventList), std::move(onSuccess), std::move(onFail));
  });
}

void QTrackServiceInternal::SendEvents(const IQTrackService::QEventList& qEventList,
                                       const RequirementsData& requirements, Callback onSuccess, Callback onFail) {
  // Read once, outside the loop, so that the records of a batch share one timestamp and one
  // locale. Two events give indexes 1 and 2 with the same time.
  const std::int64_t now = Core::Time::DateTimeUtils::GetCurrentEpochSeconds();
  const std::string locale = Core::Infra::ApplicationInfo::CurrentLocale();
  QApi::QLogEventBatchRecords records;
  records.reserve(qEventList.size());
  for (std::size_t i = 0; i < qEventList.size(); ++i) {
    // The app id is read afresh for every record, as the settings may change between them.
    records.push_back(qEventList[i]->BuildBatch(Common::TPavixParamManager::GetQAppId(*_context, _adsFetcher.get()),
                                                locale, now, static_cast<std::int32_t>(i + 1)));
  }
  auto body = std::make_shared<QApi::QLogEventsRequestData>(std::move(records), requirements.Qid,
                                                            std::to_string(Common::QClientId::Value()));
  _qApiService->PostTrackEvents(
      std::move(body), requirements.QJwtToken,
      [self = shared_from_this(), onSuccess](const std::shared_ptr<QApi::QPostTrackEventsResponse>& response) {
        self->logger().Debug("QEvent tracking success: {0}", response->Batches);
        Call(onSuccess);
      },
      [self = shared_from_this(), onFail](const URApiError& error) {
        self->logger().Error("An error occurred during tracking a QEvent: " + error.ErrorMessage);
        Call(onFail);
      });
}

void QTrackServiceInternal::TrackLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate,
                                                     Callback onSuccess, Callback onFail) {
  // Checked here too: without its links the call would have nothing to gather with.
  Validate();
  PreloadRequirements(
      [self = shared_from_this(), association = std::move(qLogEncryptAssociate), onSuccess = std::move(onSuccess),
       onFail = std::move(onFail)](RequirementsData& requirements) {
        if (!self->PreRequirementsCheck(requirements, onFail)) return;
        self->SendLogEncryptAssociate(*association, requirements, onSuccess, onFail);
      },
      RequirementsOptions::Default);
}

sys::Task<bool> QTrackServiceInternal::TrackLogEncryptAssociateAsync(
    std::shared_ptr<QLogEncryptAssociate> qLogEncryptAssociate) {
  return AsBoolTask([&](Callback onSuccess, Callback onFail) {
    TrackLogEncryptAssociate(std::move(qLogEncryptAssociate), std::move(onSuccess), std::move(onFail));
  });
}

void QTrackServiceInternal::SendLogEncryptAssociate(QLogEncryptAssociate& qLogEncryptAssociate,
                                                    const RequirementsData& requirements, Callback onSuccess,
                                                    Callback onFail) {
  // The body is built once the requirements are in, so it carries the time of sending, not that of
  // the caller's call.
  auto body = qLogEncryptAssociate.CreateRequest(std::to_string(Common::QClientId::Value()),
                                                 Core::Time::DateTimeUtils::GetCurrentEpochSeconds());
  _qApiService->PostLogEncryptAssociate(
      std::move(body), requirements.QJwtToken,
      [self = shared_from_this(), onSuccess,
       onFail](const std::shared_ptr<QApi::QPostTrackLogEncryptAssociateResponse>& response) {
        const std::string success = response->Success ? "True" : "False";
        // An answer that arrives can still be a refusal: a 200 with the body "false" lands here
        // with Success false and ends in onFail, just as a failed request does below.
        if (response->Success) {
          self->logger().Debug("QLogEncryptAssociate request success. Success={0}", success);
          Call(onSuccess);
        } else {
          self->logger().Error("QLogEncryptAssociate request result in failure from QApi. Success={0}", success);
          Call(onFail);
        }
      },
      [self = shared_from_this(), onFail](const URApiError& error) {
        self->logger().Error("An error occurred during requesting a QLogEncryptAssociate: " + error.ErrorMessage);
        Call(onFail);
      });
}

}  // namespace TovelGames::Framework::Services::QTrack

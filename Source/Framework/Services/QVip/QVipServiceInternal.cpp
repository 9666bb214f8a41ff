/*
 * Runs a profile submission as a chain of up to three steps: the demographic event, then the phone
 * association, then the e-mail registration. Each step starts from the success callback of the one
 * before, so a reported failure ends the chain, is logged and is passed to the caller's failure
 * callback. Consent and opt-outs are single messaging requests. The task forms wrap the callback
 * forms, and the callback forms check the links before anything else.
 */
#include "Source/Framework/Services/QVip/QVipServiceInternal.h"

#include <exception>
#include <utility>

#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/QTrack/Associations/QLogEncryptAssociatePhoneNumber.h"
#include "Source/Framework/Services/QTrack/Events/QEventDemographicPlayer.h"

namespace TovelGames::Framework::Services::QVip {

namespace {

constexpr const char* kTrackingFailed = "Tracking QEvent has failed. Details has been logged.";

void Call(const IQVipService::Callback& callback) {
  if (callback) callback();
}

bool HasServiceText(const std::optional<std::string>& value) { return value && !value->empty(); }

// The task of a callback form: true on its success, false on its failure, set once; faulted when
// starting the call throws.
sys::Task<bool> AsBoolTask(const std::function<void(IQVipService::Callback, IQVipService::Callback)>& form) {
  // Both callbacks capture copies of the source, which share the state behind the task returned
  // below.
  sys::TaskCompletionSource<bool> source;
  try {
    form([source]() mutable { source.TrySetResult(true); }, [source]() mutable { source.TrySetResult(false); });
  } catch (...) {
    // A throw from the call becomes the task's fault: before Start(), SendDataAsync returns a
    // faulted task instead of throwing the TVException.
    source.TrySetException(std::current_exception());
  }
  return source.GetTask();
}

}  // namespace

void QVipServiceInternal::Validate() const { Core::ServiceUtils::CheckPreloadedDependency(_analyticsService); }

// Checks both links even for calls that use one: GetConsent needs messaging alone, yet is refused
// without the tracker.
void QVipServiceInternal::RequireLinks() const {
  Core::ServiceUtils::CheckPreloadedDependency(_qTrackService);
  Core::ServiceUtils::CheckPreloadedDependency(_qMessagingService);
}

void QVipServiceInternal::SendData(const QVipProfile& profile, Callback onSuccess, Callback onFail) {
  RequireLinks();
  // Building validates the event: a refused field reaches the caller before anything is sent.
  auto event = QTrack::QEventDemographicPlayer::Builder()
                   .SetName(profile.FirstName, profile.LastName)
                   .SetEmail(profile.Email)
                   .SetCountry(profile.Country)
                   .SetState(profile.State)
                   .SetIsInternal(true)
                   .SetSurfaceName(profile.SurfaceName)
                   .Build();
  // The callbacks may run after the caller's profile is gone, so the success path holds a copy,
  // and self keeps this object alive until then.
  _qTrackService->TrackEvent(
      std::move(event),
      [self = shared_from_this(), profile, onSuccess, onFail] {
        self->AssociatePhoneNumber(profile, onSuccess, onFail);
      },
      [self = shared_from_this(), onFail] {
        self->_logger.Error(kTrackingFailed);
        Call(onFail);
      });
}

void QVipServiceInternal::AssociatePhoneNumber(const QVipProfile& profile, Callback onSuccess, Callback onFail) {
  // Missing and empty text both count as no number; "" skips the association and goes straight to
  // the e-mail step.
  if (!HasServiceText(profile.PhoneNumber)) {
    RegisterEmail(profile, std::move(onSuccess), std::move(onFail));
    return;
  }
  _qTrackService->TrackLogEncryptAssociate(
      std::make_shared<QTrack::QLogEncryptAssociatePhoneNumber>(
          profile.PhoneNumber, QVipAvailabilityExtensions::ToStringValue(profile.Availability)),
      [self = shared_from_this(), profile, onSuccess, onFail] { self->RegisterEmail(profile, onSuccess, onFail); },
      [self = shared_from_this(), onFail] {
        self->_logger.Error(kTrackingFailed);
        Call(onFail);
      });
}

void QVipServiceInternal::RegisterEmail(const QVipProfile& profile, Callback onSuccess, Callback onFail) {
  // The chain ends in success here without a messaging request, as with the e-mail "" and the
  // phone number "+49301".
  if (!HasServiceText(profile.Email)) {
    Call(onSuccess);
    return;
  }
  _qMessagingService->SendEmail(*profile.Email, std::move(onSuccess), [self = shared_from_this(), onFail] {
    self->_logger.Error("Messaging Save Email has failed. Details has been logged.");
    Call(onFail);
  });
}

sys::Task<bool> QVipServiceInternal::SendDataAsync(const QVipProfile& profile) {
  // Capturing by reference works only because AsBoolTask calls the lambda before it returns;
  // SendData copies the profile for the later steps.
  return AsBoolTask([&](Callback onSuccess, Callback onFail) { SendData(profile, onSuccess, onFail); });
}

void QVipServiceInternal::GetConsent(const std::string& email, IQVipService::ConsentCallback onSuccess,
                                     Callback onFail) {
  RequireLinks();
  _qMessagingService->GetConsentV2(email, std::move(onSuccess), std::move(onFail));
}

sys::Task<std::optional<QVipServiceInternal::ConsentData>> QVipServiceInternal::GetConsentAsync(
    const std::string& email) {
  sys::TaskCompletionSource<std::optional<ConsentData>> source;
  try {
    // A reported failure completes the task with nullopt; only a throw while starting the call
    // faults it.
    GetConsent(
        email, [source](const std::optional<ConsentData>& data) mutable { source.TrySetResult(data); },
        [source]() mutable { source.TrySetResult(std::nullopt); });
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
  return source.GetTask();
}

void QVipServiceInternal::SendOptOuts(bool optOut, Callback onSuccess, Callback onFail) {
  RequireLinks();
  // Messaging passes an argument to its success callback; the wrapper drops it and allows
  // onSuccess to be empty.
  _qMessagingService->SendOptOuts(
      optOut, [onSuccess = std::move(onSuccess)](const auto&) { Call(onSuccess); }, std::move(onFail));
}

sys::Task<bool> QVipServiceInternal::SendOptOutsAsync(bool optOut) {
  return AsBoolTask([&](Callback onSuccess, Callback onFail) { SendOptOuts(optOut, onSuccess, onFail); });
}

}  // namespace TovelGames::Framework::Services::QVip

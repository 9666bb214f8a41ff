/*
 * Puts the framework's service lifecycle in front of a shared internal object that does the work.
 * Starting it resolves the tracker and messaging links, hands them over with the analytics service
 * and then has the internal object check itself; the calls after that are plain forwards. Before
 * that, the callback forms throw and the task forms return a faulted task.
 */
#include "Source/Framework/Services/QVip/QVipService.h"

#include <utility>

#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/QMessaging/QMessagingService.h"
#include "Source/Framework/Services/QTrack/QTrackService.h"

namespace TovelGames::Framework::Services::QVip {

// The internal object must be owned by a shared_ptr, because its callbacks use shared_from_this()
// to stay alive.
QVipService::QVipService() : _internal(std::make_shared<QVipServiceInternal>()) {}

void QVipService::Start() {
  _qTrackService = Core::ServiceUtils::LoadDependency<QTrack::IQTrackService, QTrack::QTrackService>();
  _qMessagingService =
      Core::ServiceUtils::LoadDependency<QMessaging::IQMessagingService, QMessaging::QMessagingService>();
  // The links go in before Initialize(), which throws when the analytics link is empty.
  _internal->SetAnalyticsService(_analyticsService.Get());
  _internal->SetQTrackService(_qTrackService);
  _internal->SetQMessagingService(_qMessagingService);
  _internal->Initialize();
}

void QVipService::SendData(const QVipProfile& profile, Callback onSuccess, Callback onFail) {
  _internal->SendData(profile, std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QVipService::SendDataAsync(const QVipProfile& profile) { return _internal->SendDataAsync(profile); }

void QVipService::GetConsent(const std::string& email, ConsentCallback onSuccess, Callback onFail) {
  _internal->GetConsent(email, std::move(onSuccess), std::move(onFail));
}

sys::Task<std::optional<QVipService::ConsentData>> QVipService::GetConsentAsync(const std::string& email) {
  return _internal->GetConsentAsync(email);
}

void QVipService::SendOptOuts(bool optOut, Callback onSuccess, Callback onFail) {
  _internal->SendOptOuts(optOut, std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QVipService::SendOptOutsAsync(bool optOut) { return _internal->SendOptOutsAsync(optOut); }

}  // namespace TovelGames::Framework::Services::QVip

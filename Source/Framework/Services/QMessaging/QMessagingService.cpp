/*
 * Forwards each messaging call to a shared internal object, which does the checking, sending and
 * reporting. Start must run first: it links the internal to the player services, and until then a
 * callback form throws to its caller while an async form returns a faulted task. Callbacks and
 * locales are taken by value and moved on, so an empty callback stays empty and is skipped by the
 * internal.
 */
#include "Source/Framework/Services/QMessaging/QMessagingService.h"

#include <utility>

namespace TovelGames::Framework::Services::QMessaging {

// Held by shared_ptr because the internal calls shared_from_this for each send, which throws
// std::bad_weak_ptr on an object no shared_ptr owns.
QMessagingService::QMessagingService() : _internal(std::make_shared<QMessagingServiceInternal>()) {}

void QMessagingService::Start() {
  // Linking comes before Initialize, since a call on a service without the analytics link fails
  // with 60400004.
  _internal->LinkPlayerServices(_analyticsService.Get());
  _internal->Initialize();
}

void QMessagingService::SendEmail(const Objects::QMessagingChannelEmail& data, Callback onSuccess, Callback onFail) {
  _internal->SendEmail(data, std::move(onSuccess), std::move(onFail));
}

void QMessagingService::SendEmail(const std::string& email, Callback onSuccess, Callback onFail) {
  _internal->SendEmail(email, std::move(onSuccess), std::move(onFail));
}

void QMessagingService::SendEmail(const std::string& email, std::optional<std::string> locale, Callback onSuccess,
                                  Callback onFail) {
  _internal->SendEmail(email, std::move(locale), std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QMessagingService::SendEmailAsync(const Objects::QMessagingChannelEmail& data) {
  return _internal->SendEmailAsync(data);
}

sys::Task<bool> QMessagingService::SendEmailAsync(const std::string& email) { return _internal->SendEmailAsync(email); }

sys::Task<bool> QMessagingService::SendEmailAsync(const std::string& email, std::optional<std::string> locale) {
  return _internal->SendEmailAsync(email, std::move(locale));
}

void QMessagingService::GetConsentV2(const std::string& email, DataCallback<ConsentData> onSuccess, Callback onFail) {
  _internal->GetConsentV2(email, std::move(onSuccess), std::move(onFail));
}

sys::Task<std::optional<QMessagingService::ConsentData>> QMessagingService::GetConsentV2Async(
    const std::string& email) {
  return _internal->GetConsentV2Async(email);
}

void QMessagingService::SendOptOuts(bool optOut, DataCallback<OptOutsData> onSuccess, Callback onFail) {
  _internal->SendOptOuts(optOut, std::move(onSuccess), std::move(onFail));
}

sys::Task<std::optional<QMessagingService::OptOutsData>> QMessagingService::SendOptOutsAsync(bool optOut) {
  return _internal->SendOptOutsAsync(optOut);
}

}  // namespace TovelGames::Framework::Services::QMessaging

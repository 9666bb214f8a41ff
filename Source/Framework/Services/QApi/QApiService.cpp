/*
 * Hands each gateway call to the single QApiServiceInternal that the constructors create.
 * Arguments are taken by value and moved along, so nothing is kept here once a call has been
 * passed on. Callback forms report through onSuccess or onFail, and the Async forms return the
 * delegate's task unchanged. Timeouts, caching flags and HTTP verbs are all chosen in the
 * delegate, so a change to how a request is sent belongs there.
 */
#include "Source/Framework/Services/QApi/QApiService.h"

#include <utility>

namespace TovelGames::Framework::Services::QApi {

// The delegate is created in both constructors and not replaced by the methods below, which is why
// they use it without a null check.
QApiService::QApiService() : _serviceInternal(std::make_unique<QApiServiceInternal>()) {}

// The adapter stays shared with whoever else holds it; moving the pointer just spares a reference
// count change.
QApiService::QApiService(std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : _serviceInternal(std::make_unique<QApiServiceInternal>(std::move(adapter))) {}

// The short-wait variant: the delegate adds its short timeout to the request.
void QApiService::GetLocation(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) {
  _serviceInternal->GetLocation(std::move(onSuccess), std::move(onFail));
}

// The return type is written before the QApiService scope opens, so it needs the IQApiService
// qualifier. Parameter types come after that scope and can use names such as Text and QToken
// directly.
IQApiService::ResponseTask<QGetLocationResponse> QApiService::GetLocationAsync() {
  return _serviceInternal->GetLocationAsync();
}

// Sends the same request type with the same in-memory cache flag as GetLocation and differs in
// leaving out the short timeout. An answer kept from one variant can thus serve the other.
void QApiService::GetLocationInsistent(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) {
  _serviceInternal->GetLocationInsistent(std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QGetLocationResponse> QApiService::GetLocationInsistentAsync() {
  return _serviceInternal->GetLocationInsistentAsync();
}

// Takes no token, unlike the tracking and messaging calls below.
void QApiService::PostQidsMap(std::shared_ptr<QidsMapRequestData> data, OnSuccess<QPostQidsMapResponse> onSuccess,
                              OnFail onFail) {
  _serviceInternal->PostQidsMap(std::move(data), std::move(onSuccess), std::move(onFail));
}

// The data object is shared, not copied, on its way to the delegate, so the caller should not
// alter it while the request is being built.
IQApiService::ResponseTask<QPostQidsMapResponse> QApiService::PostQidsMapAsync(
    std::shared_ptr<QidsMapRequestData> data) {
  return _serviceInternal->PostQidsMapAsync(std::move(data));
}

// The token comes with each call and is moved on, not stored, so a renewed token takes effect as
// soon as the caller passes it.
void QApiService::PostTrackEvents(std::shared_ptr<QLogEventsRequestData> data, QToken token,
                                  OnSuccess<QPostTrackEventsResponse> onSuccess, OnFail onFail) {
  _serviceInternal->PostTrackEvents(std::move(data), std::move(token), std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QPostTrackEventsResponse> QApiService::PostTrackEventsAsync(
    std::shared_ptr<QLogEventsRequestData> data, QToken token) {
  return _serviceInternal->PostTrackEventsAsync(std::move(data), std::move(token));
}

// Has the same shape as PostTrackEvents but its own data, request and response types.
void QApiService::PostLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token,
                                          OnSuccess<QPostTrackLogEncryptAssociateResponse> onSuccess, OnFail onFail) {
  _serviceInternal->PostLogEncryptAssociate(std::move(data), std::move(token), std::move(onSuccess),
                                            std::move(onFail));
}

IQApiService::ResponseTask<QPostTrackLogEncryptAssociateResponse> QApiService::PostLogEncryptAssociateAsync(
    std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token) {
  return _serviceInternal->PostLogEncryptAssociateAsync(std::move(data), std::move(token));
}

// The app id and the qid are both Text and stand side by side, so swapping them would still
// compile. Keep this order through every layer.
void QApiService::PutMessagingChannelEmail(Text appId, Text qid,
                                           std::shared_ptr<QMessagingChannelEmailRequestData> data, QToken token,
                                           OnSuccess<QPutMessagingChannelEmailResponse> onSuccess, OnFail onFail) {
  _serviceInternal->PutMessagingChannelEmail(std::move(appId), std::move(qid), std::move(data), std::move(token),
                                             std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QPutMessagingChannelEmailResponse> QApiService::PutMessagingChannelEmailAsync(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailRequestData> data, QToken token) {
  return _serviceInternal->PutMessagingChannelEmailAsync(std::move(appId), std::move(qid), std::move(data),
                                                         std::move(token));
}

// Unlike the e-mail channel call above, which goes out as a PUT, the delegate sends this one as a
// POST.
void QApiService::PostMessagingChannelEmailConsentV2(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data, QToken token,
    OnSuccess<QPostMessagingChannelEmailConsentV2Response> onSuccess, OnFail onFail) {
  _serviceInternal->PostMessagingChannelEmailConsentV2(std::move(appId), std::move(qid), std::move(data),
                                                       std::move(token), std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QPostMessagingChannelEmailConsentV2Response>
QApiService::PostMessagingChannelEmailConsentV2Async(Text appId, Text qid,
                                                     std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data,
                                                     QToken token) {
  // The order is ids, data, token in all messaging calls; the callback forms append the two
  // callbacks at the end.
  return _serviceInternal->PostMessagingChannelEmailConsentV2Async(std::move(appId), std::move(qid), std::move(data),
                                                                   std::move(token));
}

void QApiService::PostMessagingChannelEmailOptOuts(Text appId, Text qid,
                                                   std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data,
                                                   QToken token,
                                                   OnSuccess<QPostMessagingChannelEmailOptOutsResponse> onSuccess,
                                                   OnFail onFail) {
  // Each argument is moved exactly once, so none may be read after this statement.
  _serviceInternal->PostMessagingChannelEmailOptOuts(std::move(appId), std::move(qid), std::move(data),
                                                     std::move(token), std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QPostMessagingChannelEmailOptOutsResponse>
QApiService::PostMessagingChannelEmailOptOutsAsync(Text appId, Text qid,
                                                   std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data,
                                                   QToken token) {
  return _serviceInternal->PostMessagingChannelEmailOptOutsAsync(std::move(appId), std::move(qid), std::move(data),
                                                                 std::move(token));
}

}  // namespace TovelGames::Framework::Services::QApi

/*
 * Turns each gateway operation into a typed request and sends it through the Get, Post and Put
 * helpers inherited from URApiInternalAbstract. The template arguments pair a request type with
 * its response type, and the remaining arguments set flags, token and timeout. Location, qids map
 * and tracking calls let the helper work from the plain arguments. Messaging calls also carry an
 * app id and a qid, so they first build their request with CreateMessagingRequest and pass it on
 * complete. A callback form and its Async twin are separate calls to the helpers, so a change to
 * one has to be repeated in the other.
 */
#include "Source/Framework/Services/QApi/QApiServiceInternal.h"

#include <utility>

#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::QApi {

using Common::TPavixCommonConsts;
using Core::Network::URRequestOptionsFlags;

// The adapter goes straight to the base class, whose helpers do the sending; nothing of it is kept
// here.
QApiServiceInternal::QApiServiceInternal(std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : URApiInternalAbstract(std::move(adapter)) {}

void QApiServiceInternal::GetLocation(IQApiService::OnSuccess<QGetLocationResponse> onSuccess,
                                      IQApiService::OnFail onFail) {
  // The cache flag lets a kept answer serve later calls. The nullptr passes no value for the
  // argument before the timeout; it has to be written out because the timeout can be reached by
  // position alone.
  Get<QGetLocationRequest, QGetLocationResponse>(std::move(onSuccess), std::move(onFail),
                                                 URRequestOptionsFlags::CacheInMemory, nullptr,
                                                 TPavixCommonConsts::QApi::HttpShortTimeout);
}

QApiServiceInternal::ResponseTask<QGetLocationResponse> QApiServiceInternal::GetLocationAsync() {
  // Flag and timeout must match the callback form above, or the two would wait or cache
  // differently.
  return GetAsync<QGetLocationRequest, QGetLocationResponse>(URRequestOptionsFlags::CacheInMemory, nullptr,
                                                             TPavixCommonConsts::QApi::HttpShortTimeout);
}

void QApiServiceInternal::GetLocationInsistent(IQApiService::OnSuccess<QGetLocationResponse> onSuccess,
                                               IQApiService::OnFail onFail) {
  // With no timeout given, the helper's default applies, and that is the whole difference from
  // GetLocation. Request type and cache flag are the same.
  Get<QGetLocationRequest, QGetLocationResponse>(std::move(onSuccess), std::move(onFail),
                                                 URRequestOptionsFlags::CacheInMemory);
}

QApiServiceInternal::ResponseTask<QGetLocationResponse> QApiServiceInternal::GetLocationInsistentAsync() {
  // Keeps the cache flag but, like its callback twin, leaves the wait to the helper's default.
  return GetAsync<QGetLocationRequest, QGetLocationResponse>(URRequestOptionsFlags::CacheInMemory);
}

void QApiServiceInternal::PostQidsMap(std::shared_ptr<QidsMapRequestData> data,
                                      IQApiService::OnSuccess<QPostQidsMapResponse> onSuccess,
                                      IQApiService::OnFail onFail) {
  // Sent with no options set, so the in-memory caching used for the location is not requested for
  // this write. No token is passed either.
  Post<QPostQidsMapRequest, QPostQidsMapResponse>(std::move(data), std::move(onSuccess), std::move(onFail),
                                                  URRequestOptionsFlags::None);
}

QApiServiceInternal::ResponseTask<QPostQidsMapResponse> QApiServiceInternal::PostQidsMapAsync(
    std::shared_ptr<QidsMapRequestData> data) {
  // The Async helpers have no callbacks, so the flags follow the data directly.
  return PostAsync<QPostQidsMapRequest, QPostQidsMapResponse>(std::move(data), URRequestOptionsFlags::None);
}

void QApiServiceInternal::PostTrackEvents(std::shared_ptr<QLogEventsRequestData> data, QToken token,
                                          IQApiService::OnSuccess<QPostTrackEventsResponse> onSuccess,
                                          IQApiService::OnFail onFail) {
  // The token comes after the flags, which is why the flags are spelled out as None instead of
  // being left off.
  Post<QPostTrackEventsRequest, QPostTrackEventsResponse>(std::move(data), std::move(onSuccess), std::move(onFail),
                                                          URRequestOptionsFlags::None, std::move(token));
}

QApiServiceInternal::ResponseTask<QPostTrackEventsResponse> QApiServiceInternal::PostTrackEventsAsync(
    std::shared_ptr<QLogEventsRequestData> data, QToken token) {
  // Same flags and token as the callback form; only the way the result is delivered differs.
  return PostAsync<QPostTrackEventsRequest, QPostTrackEventsResponse>(std::move(data), URRequestOptionsFlags::None,
                                                                      std::move(token));
}

void QApiServiceInternal::PostLogEncryptAssociate(
    std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token,
    IQApiService::OnSuccess<QPostTrackLogEncryptAssociateResponse> onSuccess, IQApiService::OnFail onFail) {
  // The request type names the operation here, since the helper call is otherwise identical to the
  // one for PostTrackEvents.
  Post<QPostTrackLogEncryptAssociateRequest, QPostTrackLogEncryptAssociateResponse>(
      std::move(data), std::move(onSuccess), std::move(onFail), URRequestOptionsFlags::None, std::move(token));
}

QApiServiceInternal::ResponseTask<QPostTrackLogEncryptAssociateResponse>
QApiServiceInternal::PostLogEncryptAssociateAsync(std::shared_ptr<QLogEncryptAssociateRequestData> data,
                                                  QToken token) {
  // Flags before token, as in the other tracking calls; the token is moved and not usable
  // afterwards.
  return PostAsync<QPostTrackLogEncryptAssociateRequest, QPostTrackLogEncryptAssociateResponse>(
      std::move(data), URRequestOptionsFlags::None, std::move(token));
}

void QApiServiceInternal::PutMessagingChannelEmail(Text appId, Text qid,
                                                   std::shared_ptr<QMessagingChannelEmailRequestData> data,
                                                   QToken token,
                                                   IQApiService::OnSuccess<QPutMessagingChannelEmailResponse> onSuccess,
                                                   IQApiService::OnFail onFail) {
  // The data is passed as a raw pointer and is not moved: the parameter goes on owning the object
  // until this method returns, so the pointer is valid while the request is built. An empty data
  // pointer arrives in the builder as null.
  auto request = CreateMessagingRequest<QPutMessagingChannelEmailRequest>(std::move(appId), std::move(qid), data.get(),
                                                                          std::move(token));
  // This overload takes a finished request, which already holds ids and token, so no flags or
  // token are passed and the helper's defaults apply.
  Put<QPutMessagingChannelEmailRequest, QPutMessagingChannelEmailResponse>(std::move(request), std::move(onSuccess),
                                                                           std::move(onFail));
}

QApiServiceInternal::ResponseTask<QPutMessagingChannelEmailResponse> QApiServiceInternal::PutMessagingChannelEmailAsync(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailRequestData> data, QToken token) {
  // The request is complete before PutAsync starts, since arguments are evaluated before the call.
  // The data parameter is therefore still alive while the builder reads it.
  return PutAsync<QPutMessagingChannelEmailRequest, QPutMessagingChannelEmailResponse>(
      CreateMessagingRequest<QPutMessagingChannelEmailRequest>(std::move(appId), std::move(qid), data.get(),
                                                               std::move(token)));
}

void QApiServiceInternal::PostMessagingChannelEmailConsentV2(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data, QToken token,
    IQApiService::OnSuccess<QPostMessagingChannelEmailConsentV2Response> onSuccess, IQApiService::OnFail onFail) {
  // The template argument decides which request is built; it must be the same type as the first
  // one given to Post below.
  auto request = CreateMessagingRequest<QPostMessagingChannelEmailConsentV2Request>(std::move(appId), std::move(qid),
                                                                                    data.get(), std::move(token));
  // A POST, where the e-mail channel itself is written with a PUT. The request is moved in, so it
  // is no longer usable here.
  Post<QPostMessagingChannelEmailConsentV2Request, QPostMessagingChannelEmailConsentV2Response>(
      std::move(request), std::move(onSuccess), std::move(onFail));
}

// POST like the callback form: the consent endpoint takes no PUT.
QApiServiceInternal::ResponseTask<QPostMessagingChannelEmailConsentV2Response>
QApiServiceInternal::PostMessagingChannelEmailConsentV2Async(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data, QToken token) {
  // The request type appears twice, once for the helper and once for the builder, and the two have
  // to agree.
  return PostAsync<QPostMessagingChannelEmailConsentV2Request, QPostMessagingChannelEmailConsentV2Response>(
      CreateMessagingRequest<QPostMessagingChannelEmailConsentV2Request>(std::move(appId), std::move(qid), data.get(),
                                                                         std::move(token)));
}

void QApiServiceInternal::PostMessagingChannelEmailOptOuts(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data, QToken token,
    IQApiService::OnSuccess<QPostMessagingChannelEmailOptOutsResponse> onSuccess, IQApiService::OnFail onFail) {
  // As in the other messaging calls, the ids and the token are moved into the builder, while the
  // data is lent for the length of the build.
  auto request = CreateMessagingRequest<QPostMessagingChannelEmailOptOutsRequest>(std::move(appId), std::move(qid),
                                                                                  data.get(), std::move(token));
  // Flags are left at the helper's default here, unlike the qids map and tracking calls, which
  // pass None explicitly.
  Post<QPostMessagingChannelEmailOptOutsRequest, QPostMessagingChannelEmailOptOutsResponse>(
      std::move(request), std::move(onSuccess), std::move(onFail));
}

QApiServiceInternal::ResponseTask<QPostMessagingChannelEmailOptOutsResponse>
QApiServiceInternal::PostMessagingChannelEmailOptOutsAsync(
    Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data, QToken token) {
  // Builds the same request as the callback form, so both reach the gateway with the same ids,
  // data and token.
  return PostAsync<QPostMessagingChannelEmailOptOutsRequest, QPostMessagingChannelEmailOptOutsResponse>(
      CreateMessagingRequest<QPostMessagingChannelEmailOptOutsRequest>(std::move(appId), std::move(qid), data.get(),
                                                                       std::move(token)));
}

}  // namespace TovelGames::Framework::Services::QApi

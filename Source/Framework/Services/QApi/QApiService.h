/*
 * Declares the concrete gateway service, a thin front over QApiServiceInternal. Code that holds an
 * IQApiService reaches just the location calls; the qids map, tracking and messaging calls need
 * the concrete type. Each operation comes as a pair, one with callbacks and one returning a task
 * for the shared response.
 */
#pragma once
// The client of the parent company's API gateway. Holds no state: the location answer is kept by the
// REST adapter's in-memory cache.

#include <memory>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/QApi/QApiServiceInternal.h"

namespace TovelGames::Framework::Services::QApi {

class QApiService : public Core::AbstractService, public IQApiService {
 public:
  // Through the process-wide REST adapter.
  QApiService();
  // Explicit, so a shared adapter pointer does not turn into a service by implicit conversion.
  explicit QApiService(std::shared_ptr<Core::Network::IURApiAdapter> adapter);

  // The four overrides are two pairs that differ in how long they wait; both pairs ask for the
  // same response type.
  void GetLocation(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) override;
  ResponseTask<QGetLocationResponse> GetLocationAsync() override;
  void GetLocationInsistent(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) override;
  ResponseTask<QGetLocationResponse> GetLocationInsistentAsync() override;

  // Sent as given: "fromNetwork" and "uids".
  void PostQidsMap(std::shared_ptr<QidsMapRequestData> data, OnSuccess<QPostQidsMapResponse> onSuccess,
                   OnFail onFail);
  // Only the data is needed here; a token is first required by the tracking calls below.
  ResponseTask<QPostQidsMapResponse> PostQidsMapAsync(std::shared_ptr<QidsMapRequestData> data);

  using QToken = QApiServiceInternal::QToken;
  using Text = QApiServiceInternal::Text;

  // Event tracking, authorized by the parent company's JWT.
  void PostTrackEvents(std::shared_ptr<QLogEventsRequestData> data, QToken token,
                       OnSuccess<QPostTrackEventsResponse> onSuccess, OnFail onFail);
  // QToken and Text are aliases of the delegate's own types, so arguments pass through without
  // conversion.
  ResponseTask<QPostTrackEventsResponse> PostTrackEventsAsync(std::shared_ptr<QLogEventsRequestData> data,
                                                              QToken token);
  void PostLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token,
                               OnSuccess<QPostTrackLogEncryptAssociateResponse> onSuccess, OnFail onFail);
  ResponseTask<QPostTrackLogEncryptAssociateResponse> PostLogEncryptAssociateAsync(
      std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token);

  // The player's e-mail channel of one app; a "status_code" of 1 in the answer is a failure.
  void PutMessagingChannelEmail(Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailRequestData> data,
                                QToken token, OnSuccess<QPutMessagingChannelEmailResponse> onSuccess, OnFail onFail);
  // Both ids are Text, so the compiler does not notice if they are exchanged.
  ResponseTask<QPutMessagingChannelEmailResponse> PutMessagingChannelEmailAsync(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailRequestData> data, QToken token);
  void PostMessagingChannelEmailConsentV2(Text appId, Text qid,
                                          std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data,
                                          QToken token,
                                          OnSuccess<QPostMessagingChannelEmailConsentV2Response> onSuccess,
                                          OnFail onFail);
  // The consent data has its own type, so it cannot be mixed up with the channel or opt-out data,
  // although the signatures are otherwise alike.
  ResponseTask<QPostMessagingChannelEmailConsentV2Response> PostMessagingChannelEmailConsentV2Async(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data, QToken token);
  void PostMessagingChannelEmailOptOuts(Text appId, Text qid,
                                        std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data, QToken token,
                                        OnSuccess<QPostMessagingChannelEmailOptOutsResponse> onSuccess, OnFail onFail);
  ResponseTask<QPostMessagingChannelEmailOptOutsResponse> PostMessagingChannelEmailOptOutsAsync(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data, QToken token);

 private:
  // Sole owner of the delegate, which makes the service non-copyable. The full class definition is
  // included above, as the aliases and the implicit destructor both need it.
  std::unique_ptr<QApiServiceInternal> _serviceInternal;
};

}  // namespace TovelGames::Framework::Services::QApi

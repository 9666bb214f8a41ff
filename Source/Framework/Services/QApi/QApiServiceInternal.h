#pragma once
// Builds and sends the gateway's calls through the unified REST layer.

#include <memory>

#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"
#include "Source/Framework/Services/QApi/Requests/QApiMessagingRequests.h"
#include "Source/Framework/Services/QApi/Requests/QApiRequests.h"
#include "Source/Framework/Services/QApi/Requests/QMessagingRequestData.h"
#include "Source/Framework/Services/QApi/Requests/QTrackRequestData.h"
#include "Source/Framework/Services/QApi/Requests/QTrackRequests.h"
#include "Source/Framework/Services/QApi/Responses/QMessagingResponses.h"
#include "Source/Framework/Services/QApi/Responses/QTrackResponses.h"

namespace TovelGames::Framework::Services::QApi {

class QApiServiceInternal : public Core::Network::URApiInternalAbstract {
 public:
  // Through the process-wide REST adapter.
  QApiServiceInternal() = default;
  explicit QApiServiceInternal(std::shared_ptr<Core::Network::IURApiAdapter> adapter);

  void GetLocation(IQApiService::OnSuccess<QGetLocationResponse> onSuccess, IQApiService::OnFail onFail);
  ResponseTask<QGetLocationResponse> GetLocationAsync();
  void GetLocationInsistent(IQApiService::OnSuccess<QGetLocationResponse> onSuccess, IQApiService::OnFail onFail);
  ResponseTask<QGetLocationResponse> GetLocationInsistentAsync();

  void PostQidsMap(std::shared_ptr<QidsMapRequestData> data, IQApiService::OnSuccess<QPostQidsMapResponse> onSuccess,
                   IQApiService::OnFail onFail);
  ResponseTask<QPostQidsMapResponse> PostQidsMapAsync(std::shared_ptr<QidsMapRequestData> data);

  using QToken = std::shared_ptr<const Common::QJwtToken>;
  using Text = std::optional<std::string>;

  void PostTrackEvents(std::shared_ptr<QLogEventsRequestData> data, QToken token,
                       IQApiService::OnSuccess<QPostTrackEventsResponse> onSuccess, IQApiService::OnFail onFail);
  ResponseTask<QPostTrackEventsResponse> PostTrackEventsAsync(std::shared_ptr<QLogEventsRequestData> data,
                                                              QToken token);
  void PostLogEncryptAssociate(std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token,
                               IQApiService::OnSuccess<QPostTrackLogEncryptAssociateResponse> onSuccess,
                               IQApiService::OnFail onFail);
  ResponseTask<QPostTrackLogEncryptAssociateResponse> PostLogEncryptAssociateAsync(
      std::shared_ptr<QLogEncryptAssociateRequestData> data, QToken token);

  // The messaging bodies go out as given, without their own validation.
  void PutMessagingChannelEmail(Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailRequestData> data,
                                QToken token, IQApiService::OnSuccess<QPutMessagingChannelEmailResponse> onSuccess,
                                IQApiService::OnFail onFail);
  ResponseTask<QPutMessagingChannelEmailResponse> PutMessagingChannelEmailAsync(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailRequestData> data, QToken token);
  void PostMessagingChannelEmailConsentV2(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data, QToken token,
      IQApiService::OnSuccess<QPostMessagingChannelEmailConsentV2Response> onSuccess, IQApiService::OnFail onFail);
  ResponseTask<QPostMessagingChannelEmailConsentV2Response> PostMessagingChannelEmailConsentV2Async(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailConsentV2RequestData> data, QToken token);
  void PostMessagingChannelEmailOptOuts(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data, QToken token,
      IQApiService::OnSuccess<QPostMessagingChannelEmailOptOutsResponse> onSuccess, IQApiService::OnFail onFail);
  ResponseTask<QPostMessagingChannelEmailOptOutsResponse> PostMessagingChannelEmailOptOutsAsync(
      Text appId, Text qid, std::shared_ptr<QMessagingChannelEmailOptOutsRequestData> data, QToken token);

 private:
  // Built for the app and player, then set up with the token and the body; the time-out stays 20 s.
  template <class TRequest>
  std::shared_ptr<TRequest> CreateMessagingRequest(Text appId, Text qid, Core::Network::URBaseObject* data,
                                                   QToken token) {
    auto request = std::make_shared<TRequest>(std::move(appId), std::move(qid));
    SetupRequest(*request, Core::Network::URRequestOptionsFlags::None, std::move(token), std::nullopt, data, nullptr);
    return request;
  }
};

}  // namespace TovelGames::Framework::Services::QApi

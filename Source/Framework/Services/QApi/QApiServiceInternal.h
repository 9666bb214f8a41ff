#pragma once
// Builds and sends the gateway's calls through the unified REST layer.

#include <memory>

#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/QApi/Requests/QApiRequests.h"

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
};

}  // namespace TovelGames::Framework::Services::QApi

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
  explicit QApiService(std::shared_ptr<Core::Network::IURApiAdapter> adapter);

  void GetLocation(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) override;
  ResponseTask<QGetLocationResponse> GetLocationAsync() override;
  void GetLocationInsistent(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) override;
  ResponseTask<QGetLocationResponse> GetLocationInsistentAsync() override;

  // Sent as given: "fromNetwork" and "uids".
  void PostQidsMap(std::shared_ptr<QidsMapRequestData> data, OnSuccess<QPostQidsMapResponse> onSuccess,
                   OnFail onFail);
  ResponseTask<QPostQidsMapResponse> PostQidsMapAsync(std::shared_ptr<QidsMapRequestData> data);

 private:
  std::unique_ptr<QApiServiceInternal> _serviceInternal;
};

}  // namespace TovelGames::Framework::Services::QApi

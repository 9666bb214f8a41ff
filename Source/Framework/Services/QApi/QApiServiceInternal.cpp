#include "Source/Framework/Services/QApi/QApiServiceInternal.h"

#include <utility>

#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"

namespace TovelGames::Framework::Services::QApi {

using Common::TPavixCommonConsts;
using Core::Network::URRequestOptionsFlags;

QApiServiceInternal::QApiServiceInternal(std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : URApiInternalAbstract(std::move(adapter)) {}

void QApiServiceInternal::GetLocation(IQApiService::OnSuccess<QGetLocationResponse> onSuccess,
                                      IQApiService::OnFail onFail) {
  Get<QGetLocationRequest, QGetLocationResponse>(std::move(onSuccess), std::move(onFail),
                                                 URRequestOptionsFlags::CacheInMemory, nullptr,
                                                 TPavixCommonConsts::QApi::HttpShortTimeout);
}

QApiServiceInternal::ResponseTask<QGetLocationResponse> QApiServiceInternal::GetLocationAsync() {
  return GetAsync<QGetLocationRequest, QGetLocationResponse>(URRequestOptionsFlags::CacheInMemory, nullptr,
                                                             TPavixCommonConsts::QApi::HttpShortTimeout);
}

void QApiServiceInternal::GetLocationInsistent(IQApiService::OnSuccess<QGetLocationResponse> onSuccess,
                                               IQApiService::OnFail onFail) {
  Get<QGetLocationRequest, QGetLocationResponse>(std::move(onSuccess), std::move(onFail),
                                                 URRequestOptionsFlags::CacheInMemory);
}

QApiServiceInternal::ResponseTask<QGetLocationResponse> QApiServiceInternal::GetLocationInsistentAsync() {
  return GetAsync<QGetLocationRequest, QGetLocationResponse>(URRequestOptionsFlags::CacheInMemory);
}

void QApiServiceInternal::PostQidsMap(std::shared_ptr<QidsMapRequestData> data,
                                      IQApiService::OnSuccess<QPostQidsMapResponse> onSuccess,
                                      IQApiService::OnFail onFail) {
  Post<QPostQidsMapRequest, QPostQidsMapResponse>(std::move(data), std::move(onSuccess), std::move(onFail),
                                                  URRequestOptionsFlags::None);
}

QApiServiceInternal::ResponseTask<QPostQidsMapResponse> QApiServiceInternal::PostQidsMapAsync(
    std::shared_ptr<QidsMapRequestData> data) {
  return PostAsync<QPostQidsMapRequest, QPostQidsMapResponse>(std::move(data), URRequestOptionsFlags::None);
}

}  // namespace TovelGames::Framework::Services::QApi

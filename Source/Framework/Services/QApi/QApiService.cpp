#include "Source/Framework/Services/QApi/QApiService.h"

#include <utility>

namespace TovelGames::Framework::Services::QApi {

QApiService::QApiService() : _serviceInternal(std::make_unique<QApiServiceInternal>()) {}

QApiService::QApiService(std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : _serviceInternal(std::make_unique<QApiServiceInternal>(std::move(adapter))) {}

void QApiService::GetLocation(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) {
  _serviceInternal->GetLocation(std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QGetLocationResponse> QApiService::GetLocationAsync() {
  return _serviceInternal->GetLocationAsync();
}

void QApiService::GetLocationInsistent(OnSuccess<QGetLocationResponse> onSuccess, OnFail onFail) {
  _serviceInternal->GetLocationInsistent(std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QGetLocationResponse> QApiService::GetLocationInsistentAsync() {
  return _serviceInternal->GetLocationInsistentAsync();
}

void QApiService::PostQidsMap(std::shared_ptr<QidsMapRequestData> data, OnSuccess<QPostQidsMapResponse> onSuccess,
                              OnFail onFail) {
  _serviceInternal->PostQidsMap(std::move(data), std::move(onSuccess), std::move(onFail));
}

IQApiService::ResponseTask<QPostQidsMapResponse> QApiService::PostQidsMapAsync(
    std::shared_ptr<QidsMapRequestData> data) {
  return _serviceInternal->PostQidsMapAsync(std::move(data));
}

}  // namespace TovelGames::Framework::Services::QApi

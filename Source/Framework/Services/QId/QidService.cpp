#include "Source/Framework/Services/QId/QidService.h"

#include <utility>

#include "Source/Framework/Core/Services/ServiceUtils.h"

namespace TovelGames::Framework::Services::QId {

QidService::QidService() : _internal(std::make_shared<QidServiceInternal>()) {}

void QidService::Start() {
  auto gateway = Core::ServiceUtils::LoadDependency<QApi::IQApiService, QApi::QApiService>();
  _internal->SetLinks(_userService.Get(), _persistencyService.Get(),
                      std::dynamic_pointer_cast<QApi::QApiService>(gateway));
  _internal->Validate();
}

void QidService::Get(SuccessCallback successCallback, ErrorCallback errorCallback) {
  _internal->Get(std::move(successCallback), std::move(errorCallback));
}

sys::Task<std::optional<std::string>> QidService::GetAsync() { return _internal->GetAsync(); }

}  // namespace TovelGames::Framework::Services::QId

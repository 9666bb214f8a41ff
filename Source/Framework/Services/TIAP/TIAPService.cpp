#include "Source/Framework/Services/TIAP/TIAPService.h"

#include <utility>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/QidService.h"

namespace TovelGames::Framework::Services::TIAP {

TIAPService::TIAPService() : _internal(std::make_shared<TIAPServiceInternal>()) {}

void TIAPService::Start() {
  auto qid = Core::ServiceUtils::LoadDependency<QId::IQidService, QId::QidService>();
  auto proxy = Core::ServiceUtils::LoadDependency<PavixProxy::IPavixProxyService, PavixProxy::PavixProxyService>();
  auto gateway = Core::ServiceUtils::LoadDependency<QApi::IQApiService, QApi::QApiService>();
  _internal->SetAnalyticsService(_analyticsService.Get());
  _internal->SetQidService(std::move(qid));
  _internal->SetProxyService(std::dynamic_pointer_cast<PavixProxy::PavixProxyService>(proxy));
  _internal->SetQApiService(gateway);
  _internal->SetContext(&Core::Context::GetInstance());
  _internal->SetPersistencyService(_persistencyService.Get());
  _internal->Initialize();
}

void TIAPService::Screen(OnComplete onComplete, OnFail onFail) { _internal->Screen(std::move(onComplete), std::move(onFail)); }

sys::Task<std::optional<ScreenData>> TIAPService::ScreenAsync() { return _internal->ScreenAsync(); }

void TIAPService::FlushPersistentData() { _internal->FlushPersistentData(); }

}  // namespace TovelGames::Framework::Services::TIAP

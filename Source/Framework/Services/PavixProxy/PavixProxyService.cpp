/*
 * Forwards the public calls to a shared internal object that does the fetching, caching and
 * posting. Start must run before any token or screen request, because it hands that object its
 * dependencies and has it resolve the app id. The token calls use the default targets, so they all
 * share one cache entry per token type.
 */
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/QApi/QApiService.h"

namespace TovelGames::Framework::Services::PavixProxy {

using Internal = PavixProxyServiceInternal;

PavixProxyService::PavixProxyService()
    : PavixProxyService(std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()), nullptr,
                        nullptr) {}

// The internal object has to be owned by a shared_ptr, since its requests call shared_from_this; a
// request in flight holds its own share and may outlive this service.
PavixProxyService::PavixProxyService(std::shared_ptr<Core::Crypto::TokenRecordProtection> protection,
                                     std::shared_ptr<const Advertising::IAdsContextFetcher> adsFetcher,
                                     std::shared_ptr<Core::Network::IURApiAdapter> adapter)
    : _internal(std::make_shared<Internal>(std::move(protection), std::move(adsFetcher), std::move(adapter))) {}

void PavixProxyService::Start() {
  auto gateway = Core::ServiceUtils::LoadDependency<QApi::IQApiService, QApi::QApiService>();
  // The order matters: Validate(true) checks the links set here, and Initialize then dereferences
  // the context to find the app id.
  _internal->SetLinks(_persistencyService.Get(), _userService.Get(), std::move(gateway), &Core::Context::GetInstance());
  _internal->Validate(true);
  _internal->Initialize();
}

void PavixProxyService::GetQJwtToken(OnToken<Common::QJwtToken> onSuccess, OnError onError) {
  _internal->GetQJwtToken(Internal::DefaultTargets(), std::move(onSuccess), std::move(onError));
}

IPavixProxyService::TokenTask<Common::QJwtToken> PavixProxyService::GetQJwtTokenAsync() {
  return _internal->GetQJwtTokenAsync(Internal::DefaultTargets());
}

void PavixProxyService::GetTJwtToken(OnToken<Common::TJwtToken> onSuccess, OnError onError) {
  _internal->GetTJwtToken(Internal::DefaultTargets(), std::move(onSuccess), std::move(onError));
}

IPavixProxyService::TokenTask<Common::TJwtToken> PavixProxyService::GetTJwtTokenAsync() {
  return _internal->GetTJwtTokenAsync(Internal::DefaultTargets());
}

// Does not check that the service has started: before Start there is no store to clear, and only
// the entry in memory is dropped.
void PavixProxyService::DiscardQJwtToken() { _internal->DiscardQJwtToken(Internal::DefaultTargets()); }

void PavixProxyService::PostIAPScreen(const std::string& qid,
                                      std::function<void(std::shared_ptr<TPostIAPScreenResponse>)> onSuccess,
                                      OnError onError, bool useMemoryCache) {
  _internal->PostIAPScreen(qid, std::move(onSuccess), std::move(onError), useMemoryCache);
}

}  // namespace TovelGames::Framework::Services::PavixProxy

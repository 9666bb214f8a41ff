/*
 * Builds the service around its working part and connects the two on Start. Construction needs
 * only the game's player data provider; the user, proxy and Qid services are handed over in Start,
 * before the working part initialises.
 */
#include "Source/Framework/Services/QWebStore/QWebStoreService.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/QId/QidService.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceContextDef.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

std::shared_ptr<IPlayerDataProvider> Required(std::shared_ptr<IPlayerDataProvider> provider) {
  // Runs while the constructor's arguments are built, so no working part is ever made for a null
  // provider.
  if (!provider) throw sys::ArgumentNullException("playerDataProvider");
  return provider;
}

}  // namespace

QWebStoreService::QWebStoreService(std::shared_ptr<IPlayerDataProvider> playerDataProvider)
    : AbstractService(std::make_shared<QWebStoreServiceContextDef>()),
      _internal(std::make_shared<QWebStoreServiceInternal>(Required(std::move(playerDataProvider)),
                                                           std::make_shared<Common::Locale::CountryCodeProvider>(),
                                                           Core::Network::URApiAdapter::Shared())) {}

void QWebStoreService::Start() {
  // Both services are obtained before anything is set, so a load that throws leaves the working
  // part untouched.
  auto pavixProxy = Core::ServiceUtils::LoadDependency<PavixProxy::IPavixProxyService, PavixProxy::PavixProxyService>();
  auto qid = Core::ServiceUtils::LoadDependency<QId::IQidService, QId::QidService>();
  _internal->SetUserService(_userService.Get());
  _internal->SetPavixProxyService(std::move(pavixProxy));
  _internal->SetQidService(std::move(qid));
  // Must come last: it throws when a service set above is missing.
  _internal->Initialize();
}

}  // namespace TovelGames::Framework::Services::QWebStore

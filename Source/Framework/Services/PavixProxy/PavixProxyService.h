#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/PavixProxy/IPavixProxyService.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyServiceInternal.h"

namespace TovelGames::Framework::Services::PavixProxy {

class PavixProxyService : public Core::AbstractService, public IPavixProxyService {
 public:
  // Records protected under a key in the persistent-data folder; the REST adapter every client shares.
  PavixProxyService();
  // No ads fetcher: the app id comes from "ctx/pavix" only.
  PavixProxyService(std::shared_ptr<Core::Crypto::TokenRecordProtection> protection,
                    std::shared_ptr<const Advertising::IAdsContextFetcher> adsFetcher,
                    std::shared_ptr<Core::Network::IURApiAdapter> adapter);

  // Takes the gateway, the settings and the app id; TVException 60400002 without an app id.
  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&_userService, &_persistencyService};
  }

  void GetQJwtToken(OnToken<Common::QJwtToken> onSuccess, OnError onError) override;
  TokenTask<Common::QJwtToken> GetQJwtTokenAsync() override;
  void GetTJwtToken(OnToken<Common::TJwtToken> onSuccess, OnError onError) override;
  TokenTask<Common::TJwtToken> GetTJwtTokenAsync() override;
  void DiscardQJwtToken() override;

  // The response as received (its status is the caller's to judge); onError on any failure.
  void PostIAPScreen(const std::string& qid, std::function<void(std::shared_ptr<TPostIAPScreenResponse>)> onSuccess,
                     OnError onError, bool useMemoryCache);

 private:
  Core::ServiceDependency<User::IUserService> _userService;
  Core::ServiceDependency<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<PavixProxyServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::PavixProxy

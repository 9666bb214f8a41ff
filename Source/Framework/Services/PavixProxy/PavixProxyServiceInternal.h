#pragma once
// Serves each token from memory, else from its protected stored record, else from the proxy. One
// fetch per target and token kind is in flight; later callers wait for it and continue in a later
// frame. A token within five minutes of its end is neither served nor stored, and a QJWT the back-end
// has refused is discarded on request. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Services/Advertising/IAdsContextFetcher.h"
#include "Source/Framework/Services/PavixProxy/IPavixProxyService.h"
#include "Source/Framework/Services/PavixProxy/Messages/TApiMessages.h"
#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::PavixProxy {

// Answers in flight keep it alive, so the service may go away first.
class PavixProxyServiceInternal : public Core::Network::URApiInternalAbstract,
                                  public std::enable_shared_from_this<PavixProxyServiceInternal> {
 public:
  using Targets = std::vector<std::string>;
  template <class TToken>
  using OnToken = IPavixProxyService::OnToken<TToken>;
  using OnError = IPavixProxyService::OnError;

  PavixProxyServiceInternal(std::shared_ptr<Core::Crypto::TokenRecordProtection> protection,
                            std::shared_ptr<const Advertising::IAdsContextFetcher> adsFetcher,
                            std::shared_ptr<Core::Network::IURApiAdapter> adapter);
  ~PavixProxyServiceInternal() override;

  void SetLinks(std::shared_ptr<Persistence::IPersistencyService> persistencyService,
                std::shared_ptr<User::IUserService> userService, std::shared_ptr<QApi::IQApiService> qApiService,
                Core::Context* context);
  // TVException 60400004 for a missing link, 60400005 for a missing context and, unless
  // pre-initializing, 60400002 for a missing app id.
  void Validate(bool preInitialization) const;
  // Takes the app id from the settings; TVException 60400002 when there is none.
  void Initialize();

  // sys::ArgumentException for an empty target list.
  void GetTJwtToken(const Targets& targets, OnToken<Common::TJwtToken> onSuccess, OnError onFail);
  void GetQJwtToken(const Targets& targets, OnToken<Common::QJwtToken> onSuccess, OnError onFail);
  IPavixProxyService::TokenTask<Common::TJwtToken> GetTJwtTokenAsync(const Targets& targets);
  IPavixProxyService::TokenTask<Common::QJwtToken> GetQJwtTokenAsync(const Targets& targets);
  // Drops the target's QJWT from memory and from the store, durably at once; a fetch in flight still
  // completes and is kept.
  void DiscardQJwtToken(const Targets& targets);

  void PostIAPScreen(const std::string& qid, std::function<void(std::shared_ptr<TPostIAPScreenResponse>)> onSuccess,
                     OnError onError, bool useMemoryCache);

  static Targets DefaultTargets();
  // The targets joined with "_".
  static std::string CreateProxyTarget(const Targets& targets);

 private:
  template <class TToken>
  struct TokenSlot;
  template <class TToken>
  TokenSlot<TToken>& Slot();

  template <class TToken>
  bool ServeKnownToken(const std::string& target, const OnToken<TToken>& onSuccess);
  template <class TToken>
  bool WaitForPendingFetch(const std::string& target, const OnToken<TToken>& onSuccess, const OnError& onFail);
  template <class TToken>
  void CompleteFetch(const std::string& target, const std::string& tokenText, const OnToken<TToken>& onSuccess);
  template <class TToken>
  void FailFetch(const std::string& target, const std::string& message, const OnError& onFail);

  std::shared_ptr<Persistence::IPersistencyService> _persistencyService;
  std::shared_ptr<User::IUserService> _userService;
  std::shared_ptr<QApi::IQApiService> _qApiService;
  Core::Context* _context = nullptr;
  std::unique_ptr<TokenSlot<Common::TJwtToken>> _tJwt;
  std::unique_ptr<TokenSlot<Common::QJwtToken>> _qJwt;
  std::optional<std::string> _qAppId;
  std::shared_ptr<Core::Crypto::TokenRecordProtection> _protection;
  std::shared_ptr<const Advertising::IAdsContextFetcher> _adsFetcher;
};

}  // namespace TovelGames::Framework::Services::PavixProxy

#pragma once
// The registered web store client. A game constructs it with its player data and registers it under
// IQWebStoreService; the container checks "ctx/qwebstoreservice" before it wakes. Start links the Qid
// service and the token proxy (loading each when none is registered) and initialises the working
// part, which may throw Core::TVException 60400004 or 60400005. Every member forwards to that part.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"
#include "Source/Framework/Services/QWebStore/IQWebStoreService.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::QWebStore {

class QWebStoreService final : public Core::AbstractService, public IQWebStoreService {
 public:
  // sys::ArgumentNullException "playerDataProvider" for none.
  explicit QWebStoreService(std::shared_ptr<IPlayerDataProvider> playerDataProvider);

  sys::Event<const QWebStoreDeepLinkReceivedEventArgs&>& OnDeepLinkReceived() override {
    return _internal->OnDeepLinkReceived;
  }
  sys::Event<const QWebStoreDeepLinkProcessFailedEventArgs&>& OnDeepLinkProcessFailed() override {
    return _internal->OnDeepLinkProcessFailed;
  }
  sys::Event<const QWebStoreDirectAuthProcessFailedEventArgs&>& OnDirectAuthenticationProcessFailed() override {
    return _internal->OnDirectAuthenticationProcessFailed;
  }
  bool HasPendingDeepLink() override { return _internal->HasPendingDeepLink(); }
  void ProcessPendingDeepLink() override { _internal->ProcessPendingDeepLink(); }
  std::optional<std::string> GetPendingDeepLinkUrl() override { return _internal->GetPendingDeepLinkUrl(); }
  void DirectAuthentication(const std::string& landing) override { _internal->DirectAuthentication(landing); }

  void Start() override;
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&_userService}; }

  // The working part, for tests and simulations.
  const std::shared_ptr<QWebStoreServiceInternal>& Internal() const { return _internal; }

 private:
  Core::ServiceDependency<User::IUserService> _userService;
  std::shared_ptr<QWebStoreServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::QWebStore

#pragma once
// The web store client as the game sees it: shop links offered and failed as events, the pending link,
// and direct authentication. Main thread; handlers may subscribe from any thread.

#include <optional>
#include <string>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/QWebStore/DeepLinkTokens.h"

namespace TovelGames::Framework::Services::QWebStore {

class IQWebStoreService : public virtual Core::IService {
 public:
  virtual sys::Event<const QWebStoreDeepLinkReceivedEventArgs&>& OnDeepLinkReceived() = 0;
  virtual sys::Event<const QWebStoreDeepLinkProcessFailedEventArgs&>& OnDeepLinkProcessFailed() = 0;
  virtual sys::Event<const QWebStoreDirectAuthProcessFailedEventArgs&>& OnDirectAuthenticationProcessFailed() = 0;
  // These three make the client ready first: links held back are offered from then on.
  virtual bool HasPendingDeepLink() = 0;
  virtual void ProcessPendingDeepLink() = 0;
  virtual std::optional<std::string> GetPendingDeepLinkUrl() = 0;
  // Returns at once; the gateway opens after the identity step.
  virtual void DirectAuthentication(const std::string& landing) = 0;
};

}  // namespace TovelGames::Framework::Services::QWebStore

#pragma once
// Hands out the maker's JWT and the parent company's JWT for the default targets, and forgets the
// latter when the back-end refuses it.

#include <functional>
#include <memory>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Common/Pavix/PavixTokens.h"

namespace TovelGames::Framework::Services::PavixProxy {

class IPavixProxyService : public virtual Core::IService {
 public:
  template <class TToken>
  using OnToken = std::function<void(std::shared_ptr<const TToken> token)>;
  using OnError = std::function<void()>;
  // A null token when the fetch failed.
  template <class TToken>
  using TokenTask = sys::Task<std::shared_ptr<const TToken>>;

  virtual void GetQJwtToken(OnToken<Common::QJwtToken> onSuccess, OnError onError) = 0;
  virtual TokenTask<Common::QJwtToken> GetQJwtTokenAsync() = 0;
  virtual void GetTJwtToken(OnToken<Common::TJwtToken> onSuccess, OnError onError) = 0;
  virtual TokenTask<Common::TJwtToken> GetTJwtTokenAsync() = 0;
  // Forgets the parent company's JWT, in memory and in store, once the back-end has refused it (its
  // session expired): the next request fetches a new one instead of the refused one, which would
  // otherwise be handed out for the rest of its day. The maker's JWT stays.
  virtual void DiscardQJwtToken() = 0;
};

}  // namespace TovelGames::Framework::Services::PavixProxy

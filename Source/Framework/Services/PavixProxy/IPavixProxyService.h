#pragma once
// Hands out the maker's JWT and the parent company's JWT for the default targets.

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
};

}  // namespace TovelGames::Framework::Services::PavixProxy

#pragma once
// The native runner's reaction to the native SDK's next anonymous auth token, armed by whoever asks
// the SDK for an auth session: the runner after the mediator's report, or a native user context whose
// player id is written after it. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/UserContext.h"

namespace Qalvi::QADE {

class AdsRunner : public AdsRunnerBase {
 public:
  using TokenFetchComplete = std::function<void(const std::optional<std::string>& token)>;

  // Receives the next anonymous auth token; none until first armed.
  static inline TokenFetchComplete AuthenticationTokenFetchComplete;

  // Arms it for `userContext` (may be none): the token becomes the consent parameters' auth token.
  static void SetAuthenticationTokenFetchComplete(std::shared_ptr<UserContext> userContext);
};

}  // namespace Qalvi::QADE

#include "Sdk/Ads/Native/AdsRunner.h"

#include <utility>

namespace Qalvi::QADE {

void AdsRunner::SetAuthenticationTokenFetchComplete(std::shared_ptr<UserContext> userContext) {
  AuthenticationTokenFetchComplete = [userContext = std::move(userContext)](const std::optional<std::string>& token) {
    CmpParameters.AuthToken = token;
  };
}

}  // namespace Qalvi::QADE

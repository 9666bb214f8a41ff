/*
 * Prepares request parameters with a web request proxy and the user data of the current facade.
 */
#include "Sdk/Ads/Engine/AdEngineRequestParameters.h"

#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Ads/Engine/StavoWebRequestProxy.h"

namespace Qalvi::QADE {

AdEngineRequestParameters::AdEngineRequestParameters() : WebRequest(std::make_unique<StavoWebRequestProxy>()) {
  const IAdEngineFacade* facade = IAdEngineFacade::Current();
  const std::shared_ptr<QadeContext> context = facade != nullptr ? facade->qadeContext() : nullptr;
  UserContextParameters = context ? context->UserContext() : nullptr;
  // Without a facade, context or user context the token keeps its initial value, and the
  // parameters can still be built.
  if (UserContextParameters) AuthToken = UserContextParameters->GetUserAuthInfo().SnAuthToken;
}

}  // namespace Qalvi::QADE

/*
 * Maps the three AB-test calls onto the generic REST adapter: registering and notifying are POSTs
 * with the request as body, the status query is a GET. DefaultAdapterData supplies the addresses
 * and module data that the constructor expects, and the constructor adds the HTTP layer with its
 * time-out. Handlers are moved straight through to the base class, so nothing here inspects an
 * answer.
 */
#include "Source/Framework/Services/ABTest/Api/TovelABTestApiAdapter.h"

#include <memory>
#include <utility>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/ConfiguredText.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/ABTest/Api/ABTestPaths.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

float ConfiguredTimeout() {
  float timeout = 0;
  // The two texts repeat ABTestServiceSettingsKeys::Context and TimeoutValue, so a renamed key
  // must be changed in both places.
  if (Core::Context::GetInstance().TryGet("ctx/abservice", "abservicetimeoutvalue", timeout)) return timeout;
  return ABTestServiceConsts::Api::HttpTimeout;
}

}  // namespace

// The time-out is read once, here; a later change in the context does not reach an existing
// adapter. ConfiguredTimeout is a free function, so it can be called while the base class is still
// being initialised.
TovelABTestApiAdapter::TovelABTestApiAdapter(Core::Network::RestAdapterData adapterData)
    : AbstractApiAdapter(typeid(TovelABTestApiAdapter), std::move(adapterData),
                         std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(
                             std::make_shared<Core::CoroutineController>(), ConfiguredTimeout())) {}

Core::Network::RestAdapterData TovelABTestApiAdapter::DefaultAdapterData() {
  auto urls = ABTestServiceConsts::Api::UrlMappings();
  // Replaces the production entry only; the other environments keep the sandbox. The built-in
  // address is the fallback when the context configures none.
  urls[Core::Infra::Environment::Production] = Core::ConfiguredText(
      ABTestServiceSettingsKeys::Context, ABTestServiceSettingsKeys::ApiBaseUrl, ABTestServiceConsts::Api::ProductionUrl);
  return Core::Network::RestAdapterData(std::string(ABTestServiceConsts::ServiceModuleName),
                                        std::string(ABTestServiceConsts::SdkVersion), "", std::move(urls), false);
}

void TovelABTestApiAdapter::Register(const RegisterRequest& request, SuccessHandler<RegisterResponse> successHandler,
                                     ErrorHandler errorHandler) {
  // The final true skips the signature check for this call; it is separate from the flag in the
  // adapter data.
  Post<RegisterRequest, RegisterResponse>(request, ABTestServiceConsts::Api::RegisterEndpoint,
                                          std::move(successHandler), std::move(errorHandler), true);
}

void TovelABTestApiAdapter::NotifyStatus(const NotifyStatusRequest& request,
                                         SuccessHandler<NotifyStatusResponse> successHandler,
                                         ErrorHandler errorHandler) {
  // The test key travels in the path alone, because the request leaves it out of its JSON.
  Post<NotifyStatusRequest, NotifyStatusResponse>(request, NotifyStatusPath(request.testKey),
                                                  std::move(successHandler), std::move(errorHandler), true);
}

void TovelABTestApiAdapter::GetTestStatus(const GetTestStatusRequest& request,
                                          SuccessHandler<GetTestStatusResponse> successHandler,
                                          ErrorHandler errorHandler) {
  QueryParameters parameters;
  // Get is not given the request, so besides the key in the path this is the only request field
  // handed over.
  parameters["appVersion"] = request.appVersion;
  Get<GetTestStatusResponse>(GetTestPath(request.testKey), parameters, std::move(successHandler),
                             std::move(errorHandler), true);
}

}  // namespace TovelGames::Framework::Services::ABTest

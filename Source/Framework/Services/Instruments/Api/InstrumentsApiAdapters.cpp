#include "Source/Framework/Services/Instruments/Api/InstrumentsApiAdapters.h"

#include <memory>
#include <utility>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/Instruments/InstrumentsServiceConsts.h"

namespace TovelGames::Framework::Services::Instruments {
namespace {

using Consts = InstrumentsServiceConsts;

std::shared_ptr<Core::Network::IHttpAdapter> NewTransport(float timeoutSeconds) {
  return std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(std::make_shared<Core::CoroutineController>(),
                                                                     timeoutSeconds);
}

Core::Network::RestAdapterData AdapterData(std::string sharedSecret,
                                           std::map<Core::Infra::Environment, std::string> urlMappings) {
  return Core::Network::RestAdapterData(std::string(Consts::ServiceModuleName), std::string(Consts::SdkVersion),
                                        std::move(sharedSecret), std::move(urlMappings), false);
}

}  // namespace

TovelInstrumentsServiceLocationApiAdapter::TovelInstrumentsServiceLocationApiAdapter(
    std::string sharedSecret, std::map<Core::Infra::Environment, std::string> urlMappings)
    : AbstractApiAdapter(typeid(TovelInstrumentsServiceLocationApiAdapter),
                         AdapterData(std::move(sharedSecret), std::move(urlMappings)),
                         NewTransport(Consts::LocationApi::HttpTimeout)) {}

void TovelInstrumentsServiceLocationApiAdapter::GetPublicIp(
    RestConsts::InternalSuccessHandler<GetPublicIpResponse> successHandler,
    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Get<GetPublicIpResponse>(Consts::LocationApi::EndpointGetPublicIp, {}, std::move(successHandler),
                           std::move(errorHandler), skipValidation);
}

void TovelInstrumentsServiceLocationApiAdapter::GetPublicIpAndLocation(
    RestConsts::InternalSuccessHandler<GetPublicIpAndLocationResponse> successHandler,
    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Get<GetPublicIpAndLocationResponse>(Consts::LocationApi::EndpointGetPublicIpAndLocation, {},
                                      std::move(successHandler), std::move(errorHandler), skipValidation);
}

TovelInstrumentsServiceTimeApiAdapter::TovelInstrumentsServiceTimeApiAdapter(
    std::map<Core::Infra::Environment, std::string> urlMappings)
    : AbstractApiAdapter(typeid(TovelInstrumentsServiceTimeApiAdapter), AdapterData("", std::move(urlMappings)),
                         NewTransport(Consts::TimeApi::HttpTimeout)) {}

void TovelInstrumentsServiceTimeApiAdapter::GetServerTimestamp(
    RestConsts::InternalSuccessHandler<GetServerTimestampResponse> successHandler,
    RestConsts::InternalErrorHandler errorHandler, bool skipValidation) {
  Get<GetServerTimestampResponse>(Consts::TimeApi::EndpointGetServerTimestamp, {}, std::move(successHandler),
                                  std::move(errorHandler), skipValidation);
}

}  // namespace TovelGames::Framework::Services::Instruments

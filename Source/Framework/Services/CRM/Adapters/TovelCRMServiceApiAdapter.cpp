#include "Source/Framework/Services/CRM/Adapters/TovelCRMServiceApiAdapter.h"

#include <string>
#include <utility>

#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"

namespace TovelGames::Framework::Services::CRM::Adapters {

using Api = CRMServiceConsts::Api;

TovelCRMServiceApiAdapter::TovelCRMServiceApiAdapter(Core::Network::RestAdapterData adapterData)
    : TovelCRMServiceApiAdapter(std::move(adapterData), std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(
                                                            std::make_shared<Core::CoroutineController>(), Api::HttpTimeout)) {}

TovelCRMServiceApiAdapter::TovelCRMServiceApiAdapter(Core::Network::RestAdapterData adapterData,
                                                     std::shared_ptr<Core::Network::IHttpAdapter> transport)
    : AbstractApiAdapter(typeid(TovelCRMServiceApiAdapter), std::move(adapterData), std::move(transport)) {}

Core::Network::RestAdapterData TovelCRMServiceApiAdapter::DefaultAdapterData() {
  return Core::Network::RestAdapterData(std::string(CRMServiceConsts::ServiceModuleName),
                                        std::string(CRMServiceConsts::SdkVersion), Api::SharedSecret(),
                                        Api::UrlMappings(), false);
}

void TovelCRMServiceApiAdapter::RedeemCode(const Request::RedeemCodeRequest& request,
                                           SuccessHandler<Response::RedeemCodeResponse> successHandler,
                                           ErrorHandler errorHandler, bool skipValidation) {
  Post<Request::RedeemCodeRequest, Response::RedeemCodeResponse>(request, Api::EndpointRedeemCode,
                                                                 std::move(successHandler), std::move(errorHandler),
                                                                 skipValidation);
}

void TovelCRMServiceApiAdapter::ClaimPromoCode(const Request::ClaimPromoCodeRequest& request,
                                               SuccessHandler<Response::ClaimPromoCodeResponse> successHandler,
                                               ErrorHandler errorHandler, bool skipValidation) {
  Post<Request::ClaimPromoCodeRequest, Response::ClaimPromoCodeResponse>(
      request, Api::EndpointClaimPromoCode, std::move(successHandler), std::move(errorHandler), skipValidation);
}

void TovelCRMServiceApiAdapter::RedeemGift(const RedeemGiftRequest& request,
                                           SuccessHandler<Response::RedeemGiftResponse> successHandler,
                                           ErrorHandler errorHandler, bool skipValidation) {
  Post<RedeemGiftRequest, Response::RedeemGiftResponse>(request, Api::EndpointRedeemGift, std::move(successHandler),
                                                        std::move(errorHandler), skipValidation);
}

void TovelCRMServiceApiAdapter::ValidateRedeemGift(const Request::RedeemGiftValidationRequest& request,
                                                   SuccessHandler<Response::RedeemGiftResponse> successHandler,
                                                   ErrorHandler errorHandler, bool skipValidation) {
  Post<Request::RedeemGiftValidationRequest, Response::RedeemGiftResponse>(
      request, Api::EndpointRedeemGiftValidation, std::move(successHandler), std::move(errorHandler), skipValidation);
}

void TovelCRMServiceApiAdapter::GetUserAttributes(const Request::GetUserAttributesRequest& request,
                                                  SuccessHandler<Response::GetUserAttributesResponse> successHandler,
                                                  ErrorHandler errorHandler, bool skipValidation) {
  Post<Request::GetUserAttributesRequest, Response::GetUserAttributesResponse>(
      request, Api::EndpointGetServerUserAttributes, std::move(successHandler), std::move(errorHandler),
      skipValidation);
}

}  // namespace TovelGames::Framework::Services::CRM::Adapters

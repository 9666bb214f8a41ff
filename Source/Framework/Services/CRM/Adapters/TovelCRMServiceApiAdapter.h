#pragma once
// The CRM back end over the signed REST adapter: each call one JSON POST to the environment's base URL
// and the call's path, its answer's signature checked against the shared secret.

#include <memory>

#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"
#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/CRM/Adapters/ICRMServiceApiAdapter.h"

namespace TovelGames::Framework::Services::CRM::Adapters {

class TovelCRMServiceApiAdapter final : public Core::Network::AbstractApiAdapter, public ICRMServiceApiAdapter {
 public:
  using ICRMServiceApiAdapter::ErrorHandler;
  using ICRMServiceApiAdapter::SuccessHandler;

  // Over its own web-request transport with a 15 s time-out.
  explicit TovelCRMServiceApiAdapter(Core::Network::RestAdapterData adapterData);
  // Over the given transport.
  TovelCRMServiceApiAdapter(Core::Network::RestAdapterData adapterData,
                            std::shared_ptr<Core::Network::IHttpAdapter> transport);

  // The service's adapter data: "CRM-API", "4.7.0", the deployment's secret and base URLs, validation on.
  static Core::Network::RestAdapterData DefaultAdapterData();

  void RedeemCode(const Request::RedeemCodeRequest& request, SuccessHandler<Response::RedeemCodeResponse> successHandler,
                  ErrorHandler errorHandler, bool skipValidation = false) override;
  void ClaimPromoCode(const Request::ClaimPromoCodeRequest& request,
                      SuccessHandler<Response::ClaimPromoCodeResponse> successHandler, ErrorHandler errorHandler,
                      bool skipValidation = false) override;
  void RedeemGift(const RedeemGiftRequest& request, SuccessHandler<Response::RedeemGiftResponse> successHandler,
                  ErrorHandler errorHandler, bool skipValidation = false) override;
  void ValidateRedeemGift(const Request::RedeemGiftValidationRequest& request,
                          SuccessHandler<Response::RedeemGiftResponse> successHandler, ErrorHandler errorHandler,
                          bool skipValidation = false) override;
  void GetUserAttributes(const Request::GetUserAttributesRequest& request,
                         SuccessHandler<Response::GetUserAttributesResponse> successHandler, ErrorHandler errorHandler,
                         bool skipValidation = false) override;
};

}  // namespace TovelGames::Framework::Services::CRM::Adapters

#pragma once
// The CRM back end's five calls. Each ends in exactly one of its two handlers, on the main thread: the
// success handler only for an answer whose signature matches.

#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Services/CRM/Adapters/CRMRequests.h"
#include "Source/Framework/Services/CRM/Adapters/CRMResponses.h"

namespace TovelGames::Framework::Services::CRM::Adapters {

class ICRMServiceApiAdapter {
 public:
  template <class TResponse>
  using SuccessHandler = Core::Network::RestConsts::InternalSuccessHandler<TResponse>;
  using ErrorHandler = Core::Network::RestConsts::InternalErrorHandler;

  virtual ~ICRMServiceApiAdapter() = default;

  virtual void RedeemCode(const Request::RedeemCodeRequest& request,
                          SuccessHandler<Response::RedeemCodeResponse> successHandler, ErrorHandler errorHandler,
                          bool skipValidation = false) = 0;
  virtual void ClaimPromoCode(const Request::ClaimPromoCodeRequest& request,
                              SuccessHandler<Response::ClaimPromoCodeResponse> successHandler,
                              ErrorHandler errorHandler, bool skipValidation = false) = 0;
  virtual void RedeemGift(const RedeemGiftRequest& request, SuccessHandler<Response::RedeemGiftResponse> successHandler,
                          ErrorHandler errorHandler, bool skipValidation = false) = 0;
  virtual void ValidateRedeemGift(const Request::RedeemGiftValidationRequest& request,
                                  SuccessHandler<Response::RedeemGiftResponse> successHandler,
                                  ErrorHandler errorHandler, bool skipValidation = false) = 0;
  virtual void GetUserAttributes(const Request::GetUserAttributesRequest& request,
                                 SuccessHandler<Response::GetUserAttributesResponse> successHandler,
                                 ErrorHandler errorHandler, bool skipValidation = false) = 0;
};

}  // namespace TovelGames::Framework::Services::CRM::Adapters

/*
 * Separates the AB-test calls from the way they are carried out, so that a REST adapter and a mock
 * can stand in for each other. Each call takes its request by reference and its two handlers by
 * value, which lets an implementation move the handlers onward.
 */
#pragma once
// The AB-test back-end's three calls; each answers exactly once, through one of its two handlers.

#include "Source/Framework/Core/Network/SignedRest/RestConsts.h"
#include "Source/Framework/Services/ABTest/Api/ABTestRequests.h"
#include "Source/Framework/Services/ABTest/Api/ABTestResponses.h"

namespace TovelGames::Framework::Services::ABTest {

class IABTestApiAdapter {
 public:
  // The success handler is typed by the response it receives, whereas one error handler type
  // serves all three calls.
  template <class TResponse>
  using SuccessHandler = Core::Network::RestConsts::InternalSuccessHandler<TResponse>;
  using ErrorHandler = Core::Network::RestConsts::InternalErrorHandler;

  virtual ~IABTestApiAdapter() = default;
  virtual void Register(const RegisterRequest& request, SuccessHandler<RegisterResponse> successHandler,
                        ErrorHandler errorHandler) = 0;
  virtual void NotifyStatus(const NotifyStatusRequest& request, SuccessHandler<NotifyStatusResponse> successHandler,
                            ErrorHandler errorHandler) = 0;
  virtual void GetTestStatus(const GetTestStatusRequest& request,
                             SuccessHandler<GetTestStatusResponse> successHandler, ErrorHandler errorHandler) = 0;
};

}  // namespace TovelGames::Framework::Services::ABTest

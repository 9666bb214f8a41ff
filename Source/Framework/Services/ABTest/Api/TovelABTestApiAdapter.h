#pragma once
// The AB-test back-end over the signed REST adapter (signatures never checked).

#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/ABTest/Api/IABTestApiAdapter.h"

namespace TovelGames::Framework::Services::ABTest {

class TovelABTestApiAdapter final : public Core::Network::AbstractApiAdapter, public IABTestApiAdapter {
 public:
  using IABTestApiAdapter::ErrorHandler;
  using IABTestApiAdapter::SuccessHandler;

  // The HTTP time-out is "abservicetimeoutvalue" of "ctx/abservice" when that is a float, else 15 s.
  explicit TovelABTestApiAdapter(Core::Network::RestAdapterData adapterData);

  // The adapter data the service builds: no secret, validation on.
  static Core::Network::RestAdapterData DefaultAdapterData();

  void Register(const RegisterRequest& request, SuccessHandler<RegisterResponse> successHandler,
                ErrorHandler errorHandler) override;
  void NotifyStatus(const NotifyStatusRequest& request, SuccessHandler<NotifyStatusResponse> successHandler,
                    ErrorHandler errorHandler) override;
  void GetTestStatus(const GetTestStatusRequest& request, SuccessHandler<GetTestStatusResponse> successHandler,
                     ErrorHandler errorHandler) override;
};

}  // namespace TovelGames::Framework::Services::ABTest

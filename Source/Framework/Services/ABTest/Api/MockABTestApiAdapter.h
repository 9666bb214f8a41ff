/*
 * Declares a drop-in implementation of the AB-test calls for running without a back-end. It keeps
 * no state between calls besides its logger, and the success handlers it accepts are never
 * invoked.
 */
#pragma once
// An AB-test back-end that only logs each call and fails it.

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/ABTest/Api/IABTestApiAdapter.h"

namespace TovelGames::Framework::Services::ABTest {

class MockABTestApiAdapter final : public IABTestApiAdapter {
 public:
  static constexpr const char* BaseAddress = "mock://abtest.mock";

  MockABTestApiAdapter();

  void Register(const RegisterRequest& request, SuccessHandler<RegisterResponse> successHandler,
                ErrorHandler errorHandler) override;
  void NotifyStatus(const NotifyStatusRequest& request, SuccessHandler<NotifyStatusResponse> successHandler,
                    ErrorHandler errorHandler) override;
  void GetTestStatus(const GetTestStatusRequest& request, SuccessHandler<GetTestStatusResponse> successHandler,
                     ErrorHandler errorHandler) override;

 private:
  // A reference, not owned: the logger has to outlive the adapter.
  const Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::ABTest

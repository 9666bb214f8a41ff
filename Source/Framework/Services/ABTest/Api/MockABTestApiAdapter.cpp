/*
 * Stands in for the back-end without any network access. Each call logs the address it would have
 * used, adds the JSON body for the two POST calls, and then passes the error handler to Fail. The
 * addresses come from the same path helpers and constants as the REST adapter's, so the log shows
 * the real path behind a mock host.
 */
#include "Source/Framework/Services/ABTest/Api/MockABTestApiAdapter.h"

#include <memory>
#include <string>

#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"
#include "Source/Framework/Services/ABTest/Api/ABTestPaths.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

// Skips a handler that is not set, so a caller may pass none. The error is default-constructed and
// says nothing about the call that failed.
void Fail(const IABTestApiAdapter::ErrorHandler& errorHandler) {
  if (errorHandler) errorHandler(std::make_shared<Core::Network::RestErrorResponse>());
}

}  // namespace

MockABTestApiAdapter::MockABTestApiAdapter()
    : logger_(Core::Logging::Logger::Factory::Create<MockABTestApiAdapter>()) {}

void MockABTestApiAdapter::Register(const RegisterRequest& request, SuccessHandler<RegisterResponse> /*success*/,
                                    ErrorHandler errorHandler) {
  logger_.Info("[MOCK] Calling ABTest service <POST> 'register' \n\t-Endpoint: {0}\n\t-Data: {1}",
               std::string(BaseAddress) + std::string(ABTestServiceConsts::Api::RegisterEndpoint),
               request.ToJson().value_or(""));
  // Runs the handler before Register returns, so the caller's state must be ready before the call
  // is made.
  Fail(errorHandler);
}

void MockABTestApiAdapter::NotifyStatus(const NotifyStatusRequest& request,
                                        SuccessHandler<NotifyStatusResponse> /*success*/, ErrorHandler errorHandler) {
  logger_.Info("[MOCK] Calling ABTest service <POST> 'notify-status' \n\t-Endpoint: {0}\n\t-Data: {1}",
               std::string(BaseAddress) + NotifyStatusPath(request.testKey), request.ToJson().value_or(""));
  Fail(errorHandler);
}

void MockABTestApiAdapter::GetTestStatus(const GetTestStatusRequest& request,
                                         SuccessHandler<GetTestStatusResponse> /*success*/,
                                         ErrorHandler errorHandler) {
  logger_.Info("[MOCK] Calling ABTest service <GET> 'get-test-status' \n\t-Endpoint: {0}",
               std::string(BaseAddress) + GetTestPath(request.testKey));
  Fail(errorHandler);
}

}  // namespace TovelGames::Framework::Services::ABTest

/*
 * Logs in through QdkService and reports how the returned task ended. Start sets the context's
 * URLs and registers the whole chain of services the login draws on; Call starts the login and
 * keeps its task. Ended then polls that task instead of waiting for a callback, which is why this
 * probe does not build on CallbackProbe. The token requests are answered as companions, and Path
 * is the session request at the end of the chain.
 */
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Sdk/Services/Common/tests/TestJwt.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/QidService.h"
#include "Source/Framework/Services/QdkImpl/QdkService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
namespace Services = Framework::Services;
using Framework::Core::ServiceBatch;
using Framework::Core::ServiceLocator;
using Framework::Core::Network::Testing::NewRestAdapter;

// The end of the identity chain: the Qdk service logging in, which fetches both JWTs through the token
// proxy and then opens the parent company's session (a 30-second time-out).
class QdkSessionProbe final : public ClientProbe {
 public:
  ~QdkSessionProbe() override {
    // The probe lets go of its task and its share of the service first, so neither is still held
    // here once the locator and the context are gone.
    task_.reset();
    service_.reset();
    ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    ServiceLocator::Instance().Destroy();
    Services::Common::Testing::PutBackEndTestContext(origin);
    auto& context = Framework::Core::Context::GetInstance();
    // Both URLs lead to the same origin and differ in their prefix, which tells the requests
    // apart. The session belongs to the external one: "/external/" followed by "session" gives the
    // "/external/session" of Path, so the prefix and Path have to change together.
    context.PutData("ctx/pavix", "QdkServiceUrl", sys::Object(origin + "/gateway/"));
    context.PutData("ctx/pavix", "QdkExternalServiceUrl", sys::Object(origin + "/external/"));
    service_ = std::make_shared<Services::QdkImpl::QdkService>();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Services::Persistence::IPersistencyService>(Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Services::User::IUserService>(std::make_shared<Services::User::Testing::FixedUserService>())
            .Add<Services::QApi::IQApiService>(std::make_shared<Services::QApi::QApiService>(NewRestAdapter()))
            .Add<Services::QId::IQidService>(std::make_shared<Services::QId::QidService>())
            .Add<Services::PavixProxy::IPavixProxyService>(std::make_shared<Services::PavixProxy::PavixProxyService>(
                std::make_shared<Framework::Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()),
                nullptr, NewRestAdapter()))
            .Add<Services::QdkImpl::IQdkService>(service_));
  }
  std::string Path() const override { return "/external/session"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"playerId":123456})", {}}; }
  std::vector<std::pair<std::string, HttpAnswer>> Companions() const override {
    // Read as Unix seconds, the unit of a JWT's expiry claim, 4'000'000'000 falls in the year
    // 2096, so the token does not run out during a test.
    const std::string jwt = Qalvi::Qdk::Services::Common::testing::JwtExpiringAt(4'000'000'000);
    // The raw string ends just after the opening quote of the token's value; the last piece closes
    // the quote and the object. Both JWTs of the login get this same token.
    return {{"/get-auth-token", {200, {}, R"({"authToken":"t1"})", {}}},
            {"/get-integration-auth-token", {200, {}, R"({"integrationAuthToken":")" + jwt + "\"}", {}}}};
  }
  int TimeOutSeconds() const override { return 30; }

  void Call() override { task_ = service_->Login(); }
  std::optional<Outcome> Ended() const override {
    // Covers the time before Call and after Reset as well as a login still running. Result is read
    // further down, once the task is known to have completed successfully.
    if (!task_ || !task_->IsCompleted()) return std::nullopt;
    if (!task_->IsCompletedSuccessfully()) return Outcome{false, "faulted"};
    return task_->Result() ? Outcome{true, {}} : Outcome{false, "not logged in"};
  }
  // Forgets the finished login, so that Ended has no outcome again until the next Call.
  void Reset() override { task_.reset(); }
  // A fault is expected to end the login with false. An exception would give "faulted" instead and
  // so would not match.
  std::string ExpectedError(Fault) const override { return "not logged in"; }

 private:
  std::shared_ptr<Services::QdkImpl::QdkService> service_;
  std::optional<sys::Task<bool>> task_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeQdkSessionProbe() { return std::make_unique<QdkSessionProbe>(); }

}  // namespace stavo::testing::network_faults

/*
 * Fetches a JWT through PavixProxyService and records which callback ended the fetch. Start
 * prepares the process-wide context and locator and creates the service, and Call relies on that
 * service. The fetch takes two requests: the first is the probe's Path, the second is answered as
 * a companion. The destructor takes the locator and the context down again.
 */
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::ServiceBatch;
using Framework::Core::ServiceLocator;
using Framework::Core::Network::Testing::NewRestAdapter;
using Framework::Services::PavixProxy::IPavixProxyService;
using Framework::Services::PavixProxy::PavixProxyService;
using Framework::Core::Crypto::TokenRecordProtection;

// The token proxy fetching the parent company's JWT: first the maker's token, then the integration token.
// Its requests wait a fixed 20 seconds.
class TokenProxyProbe final : public CallbackProbe {
 public:
  ~TokenProxyProbe() override {
    // Leaves no registered service or context data behind for the next test; service_ itself is
    // released after this body.
    ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    // Has to come before LoadServices, or it would remove the services registered for this run.
    ServiceLocator::Instance().Destroy();
    Framework::Services::Common::Testing::PutBackEndTestContext(origin);
    // Created before the batch so that one object serves both the locator and Call; the gateway
    // service below gets a separate REST adapter.
    service_ = std::make_shared<PavixProxyService>(
        std::make_shared<TokenRecordProtection>(stavo::Application::persistentDataPath()), nullptr, NewRestAdapter());
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Framework::Services::Persistence::IPersistencyService>(
                Framework::Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Framework::Services::User::IUserService>(
                std::make_shared<Framework::Services::User::Testing::FixedUserService>())
            .Add<Framework::Services::QApi::IQApiService>(
                std::make_shared<Framework::Services::QApi::QApiService>(NewRestAdapter()))
            .Add<IPavixProxyService>(service_));
  }
  // This is the first of the two requests, so a bad answer here stops the fetch before the
  // integration token is asked for.
  std::string Path() const override { return "/get-auth-token"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"status":"ok","authToken":"t1"})", {}}; }
  std::vector<std::pair<std::string, HttpAnswer>> Companions() const override {
    // The second request needs a good answer of its own, or even a sound auth token would end in
    // the failure callback.
    return {{"/get-integration-auth-token", {200, {}, R"({"integrationAuthToken":"JWT.q1"})", {}}}};
  }
  int TimeOutSeconds() const override { return 20; }

  void Call() override {
    // The token is not compared with "JWT.q1"; reaching the first callback is the whole success
    // condition.
    service_->GetQJwtToken([this](const auto&) { outcome_ = Outcome{true, {}}; },
                           [this] { outcome_ = Outcome{false, "failed"}; });
  }
  // The failure callback carries no reason, so the fault is ignored and the text is the same
  // throughout.
  std::string ExpectedError(Fault) const override { return "failed"; }

 private:
  std::shared_ptr<PavixProxyService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeTokenProxyProbe() { return std::make_unique<TokenProxyProbe>(); }

}  // namespace stavo::testing::network_faults

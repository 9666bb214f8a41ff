/*
 * Runs one purchase screening through TIAPService with the user, persistence, gateway and token
 * proxy services it is registered beside. Start fills the process-wide context and locator, stores
 * a Qid and creates the service; Call then starts the screening and its callbacks set outcome_.
 * The token request is answered as a companion, apart from the screening answer at Path. The
 * destructor empties the locator and the context.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/TIAP/TIAPService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
namespace Services = Framework::Services;
using Framework::Core::ServiceBatch;
using Framework::Core::ServiceLocator;
using Framework::Core::Network::Testing::NewRestAdapter;

// Purchase screening for a player whose Qid is known and who has no verdict kept from before, so a
// failed screening has nothing to fall back on. It is sent through the token proxy (a 20-second
// time-out).
class PurchaseScreeningProbe final : public CallbackProbe {
 public:
  ~PurchaseScreeningProbe() override {
    // The locator is process-wide and holds a share of service_, so without this the services
    // would stay registered after the probe is gone.
    ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    // Services from an earlier Start are dropped before the context and the persistence are set up
    // anew.
    ServiceLocator::Instance().Destroy();
    Services::Common::Testing::PutBackEndTestContext(origin);
    const auto persistence = Services::Persistence::Testing::NewPreferencesPersistence();
    // Stored before the services are loaded, so the player's Qid is already known when the
    // screening starts. No earlier verdict is written here, which leaves a failed screening
    // without a fallback.
    persistence->SetString("qalvi_qid", std::string("42"), false);
    service_ = std::make_shared<Services::TIAP::TIAPService>();
    // The gateway service and the token proxy each get a REST adapter of their own, while the
    // persistence holding the Qid is the object registered here.
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Services::Persistence::IPersistencyService>(persistence)
            .Add<Services::User::IUserService>(std::make_shared<Services::User::Testing::FixedUserService>())
            .Add<Services::Analytics::IAnalyticsService>(
                std::make_shared<::testing::NiceMock<Services::Analytics::Testing::MockAnalyticsService>>())
            .Add<Services::QApi::IQApiService>(std::make_shared<Services::QApi::QApiService>(NewRestAdapter()))
            .Add<Services::PavixProxy::IPavixProxyService>(std::make_shared<Services::PavixProxy::PavixProxyService>(
                std::make_shared<Framework::Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()),
                nullptr, NewRestAdapter()))
            .Add<Services::TIAP::ITIAPService>(service_));
  }
  std::string Path() const override { return "/iap/screen"; }
  HttpAnswer Sound() const override {
    return {200, {}, R"({"status":"ok","screenResult":"allowed","blockedFeatures":["LOOTBOX"]})", {}};
  }
  std::vector<std::pair<std::string, HttpAnswer>> Companions() const override {
    // The screening goes through the token proxy, which asks for its auth token at this path.
    // Without an answer here the probe would show a token failure instead of a screening one.
    return {{"/get-auth-token", {200, {}, R"({"status":"ok","authToken":"t1"})", {}}}};
  }
  int TimeOutSeconds() const override { return 20; }

  void Call() override {
    // The verdict itself is not examined: "allowed" with a blocked feature counts as success just
    // as another accepted verdict would.
    service_->Screen([this](const Services::TIAP::ScreenData&) { outcome_ = Outcome{true, {}}; },
                     [this] { outcome_ = Outcome{false, "failed"}; });
  }
  // The failure callback takes no argument, so the kind of fault cannot show in the text and one
  // answer serves for all.
  std::string ExpectedError(Fault) const override { return "failed"; }

 private:
  std::shared_ptr<Services::TIAP::TIAPService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakePurchaseScreeningProbe() { return std::make_unique<PurchaseScreeningProbe>(); }

}  // namespace stavo::testing::network_faults

/*
 * Asks QidService for the player's Qid and records whether the success or the failure callback
 * ran. Start puts the gateway's base URL in the process-wide context and registers the service
 * with those it works beside, so it comes before Call. The answers are maps keyed by user id,
 * which lets the probe also offer a well-formed map belonging to somebody else. The destructor
 * clears the locator and the context.
 */
#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/QidService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::ServiceBatch;
using Framework::Core::ServiceLocator;
using Framework::Services::QId::IQidService;
using Framework::Services::QId::QidService;

// The Qid service mapping the install's user id through the gateway (a 20-second time-out); its error
// callback says only that it failed.
class QidProbe final : public CallbackProbe {
 public:
  ~QidProbe() override {
    ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    // Clears what an earlier Start registered, so the service runs against this call's fresh
    // persistence and origin.
    ServiceLocator::Instance().Destroy();
    Framework::Core::Context::GetInstance().CreateContext("ctx/pavix");
    Framework::Core::Context::GetInstance().PutData("ctx/pavix", "QApiBaseUrl", sys::Object(origin));
    service_ = std::make_shared<QidService>();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Framework::Services::Persistence::IPersistencyService>(
                Framework::Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Framework::Services::User::IUserService>(
                std::make_shared<Framework::Services::User::Testing::FixedUserService>())
            .Add<Framework::Services::QApi::IQApiService>(std::make_shared<Framework::Services::QApi::QApiService>(
                Framework::Core::Network::Testing::NewRestAdapter()))
            .Add<IQidService>(service_));
  }
  std::string Path() const override { return "/qids/map"; }
  // The outer key "u1" is the user id the answer is for; ForAnotherRequest has the same shape
  // under "u2".
  HttpAnswer Sound() const override { return {200, {}, R"({"u1":{"50":"u1","18":"4242"}})", {}}; }
  // The map of another install's user id: no Qid of this player.
  std::optional<HttpAnswer> ForAnotherRequest() const override {
    // Status and JSON are as good as in the sound answer, so nothing but the user id tells the two
    // apart.
    return HttpAnswer{200, {}, R"({"u2":{"50":"u2","18":"4343"}})", {}};
  }
  int TimeOutSeconds() const override { return 20; }

  void Call() override {
    // The Qid handed over is ignored, so success means that some Qid arrived, not that it was
    // 4242. The lambdas capture this, so the probe must outlive the request.
    service_->Get([this](const std::string&) { outcome_ = Outcome{true, {}}; },
                  [this] { outcome_ = Outcome{false, "failed"}; });
  }
  std::string ExpectedError(Fault) const override { return "failed"; }

 private:
  std::shared_ptr<QidService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeQidProbe() { return std::make_unique<QidProbe>(); }

}  // namespace stavo::testing::network_faults

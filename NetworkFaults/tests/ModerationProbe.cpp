/*
 * Sends a player report through BrisquelService to a test origin and records which of its two
 * callbacks fired. Start rebuilds the process-wide context and service locator and creates the
 * service, so it has to run before Call. The callbacks write outcome_, whose failure text has the
 * same form as ExpectedError, so the two can be compared as strings. The destructor clears both
 * singletons again.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Brisquel/BrisquelService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::Infra::Environment;
using Framework::Services::Brisquel::BrisquelService;
using Framework::Services::Brisquel::BrisquelServiceConsts;
using Framework::Services::Brisquel::IBrisquelService;
using Framework::Services::Brisquel::ReportUserData;

// The moderation client's player report. Its back-end does not sign, so a bad signature does not apply:
// the transport's certificate checks are what the TLS rows show it relies on.
class ModerationProbe final : public CallbackProbe {
 public:
  ~ModerationProbe() override {
    // Both singletons outlive the probe, so what Start put in them would still be there for the
    // next test. The probe's own share of the service goes after this body, when service_ is
    // destroyed.
    Framework::Core::ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    // Drops the services an earlier Start or test registered before the new set is loaded below.
    Framework::Core::ServiceLocator::Instance().Destroy();
    auto& context = Framework::Core::Context::GetInstance();
    context.CreateContext(BrisquelServiceConsts::Context::Name);
    context.PutData(BrisquelServiceConsts::Context::Name, BrisquelServiceConsts::Context::KeyQalviAppId,
                    sys::Object(std::string("qapp")));
    // Each of the four environments maps to the same origin, so the report reaches the test's
    // server whichever of them is current.
    service_ = std::make_shared<BrisquelService>(std::map<Environment, std::string>{
        {Environment::Development, origin}, {Environment::Test, origin}, {Environment::Staging, origin},
        {Environment::Production, origin}});
    // NiceMock lets analytics calls without an expectation pass quietly. The locator gets a share
    // of the same service_ that Call uses.
    Framework::Core::ServiceLocator::Instance().LoadServices(
        Framework::Core::ServiceBatch()
            .Add<Framework::Services::Persistence::IPersistencyService>(
                Framework::Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Framework::Services::User::IUserService>(
                std::make_shared<Framework::Services::User::Testing::FixedUserService>())
            .Add<Framework::Services::Analytics::IAnalyticsService>(
                std::make_shared<::testing::NiceMock<Framework::Services::Analytics::Testing::MockAnalyticsService>>())
            .Add<IBrisquelService>(service_));
  }
  std::string Path() const override { return std::string(BrisquelServiceConsts::Api::EndpointReportUser); }
  HttpAnswer Sound() const override {
    return {200, {{"Content-Type", "application/json"}}, R"({"responseTimestamp":1700000001,"status":"ok"})", {}};
  }
  int TimeOutSeconds() const override {
    return static_cast<int>(BrisquelServiceConsts::Context::DefaultUserHttpTimeOutLimitSeconds);
  }

  void Call() override {
    // Both lambdas capture this, so the probe must live until one of them has run. A failure with
    // code 10000 becomes "code 10000".
    service_->ReportUser(
        ReportUserData("p2", "other", {}, "en", "Bo"), [this] { outcome_ = Outcome{true, {}}; },
        [this](std::int32_t code) { outcome_ = Outcome{false, "code " + std::to_string(code)}; });
  }

  // An error status's own body carries the code (here none, so 0); every other failure is the generic 10000.
  std::string ExpectedError(Fault fault) const override { return IsErrorStatus(fault) ? "code 0" : "code 10000"; }

 private:
  std::shared_ptr<BrisquelService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeModerationProbe() { return std::make_unique<ModerationProbe>(); }

}  // namespace stavo::testing::network_faults

/*
 * The probe asks for the status of one AB test through the signed REST adapter and records how the
 * request ended. Start sets a short time-out in the shared context and then builds the adapter for
 * the given origin, so it must run before Call. Path and Sound describe the request and a good
 * answer to it.
 */
#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/SignedRestProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"
#include "Source/Framework/Services/ABTest/Api/TovelABTestApiAdapter.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::Network::RestAdapterData;
using Framework::Core::Network::RestErrorResponse;
using Framework::Services::ABTest::GetTestStatusRequest;
using Framework::Services::ABTest::GetTestStatusResponse;
using Framework::Services::ABTest::TovelABTestApiAdapter;

// The AB-test REST adapter asking a test's status, with its time-out shortened through its context.
class AbTestProbe final : public SignedRestProbe {
 public:
  // The context is a process-wide singleton, so it is destroyed here to keep the shortened
  // time-out from reaching whatever runs next.
  ~AbTestProbe() override { Framework::Core::Context::Destroy(); }

  void Start(const std::string& origin) override {
    auto& context = Framework::Core::Context::GetInstance();
    context.CreateContext("ctx/abservice");
    // This value goes in before the adapter is built and has to agree with TimeOutSeconds.
    context.PutData("ctx/abservice", "abservicetimeoutvalue", sys::Object(1.0F));
    adapter_ = std::make_unique<TovelABTestApiAdapter>(
        RestAdapterData("AB-API", "4.4.0", "", {{Framework::Core::Infra::Environment::Production, origin + "/v2"}}));
  }
  // The adapter's base ends in /v2, and t1 is the test id that Call sends.
  std::string Path() const override { return "/v2/test/t1"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"status":"ok","testStatus":"ABORTED"})", {}}; }
  int TimeOutSeconds() const override { return 1; }

  void Call() override {
    // Both callbacks capture this, so the probe has to outlive the request.
    adapter_->GetTestStatus(
        GetTestStatusRequest("user-1", "t1"),
        [this](const std::shared_ptr<GetTestStatusResponse>&) { outcome_ = Outcome{true, {}}; },
        [this](const std::shared_ptr<RestErrorResponse>& error) { Failed(error); });
  }

 private:
  std::unique_ptr<TovelABTestApiAdapter> adapter_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeAbTestProbe() { return std::make_unique<AbTestProbe>(); }

}  // namespace stavo::testing::network_faults

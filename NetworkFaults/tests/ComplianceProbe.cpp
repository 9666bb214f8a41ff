/*
 * Drives one compliance REST call and turns its callback into an Outcome. Start fills the shared
 * context and builds the client, Call sends the request, and whichever lambda runs stores
 * outcome_, which the base class returns from Ended until Reset clears it. Start must come before
 * Call, which uses the client unchecked.
 */
#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/UnifiedRestErrors.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceRestInternal.h"
#include "Source/Framework/Services/Compliance/Rest/Messages/ComplianceResponses.h"
#include "Source/Framework/Services/Compliance/tests/FakePlatformLayer.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::Network::URApiError;
using Framework::Services::Compliance::ComplianceRestInternal;
using Framework::Services::Compliance::PostGetLastAmendedLegalResponse;

// The compliance REST client asking for the last amended legal version, the one call with a 5-second
// time-out. Answers that carry user data are signed, and a signature that does not verify is refused.
class ComplianceProbe final : public CallbackProbe {
 public:
  ~ComplianceProbe() override {
    // The context is a singleton, so without Destroy the entries made in Start would outlast this
    // probe; the client is released first, while the context still exists.
    client_.reset();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    Framework::Core::Context::GetInstance().CreateContext("ctx/common");
    Framework::Core::Context::GetInstance().PutData("ctx/common", "appid", sys::Object(std::string("app")));
    // The "/v2" appended to the origin is also the start of what Path returns, so the two must
    // change together.
    client_ = std::make_unique<ComplianceRestInternal>(
        "k", std::make_shared<Framework::Services::Compliance::Testing::FakePlatformLayer>(), origin + "/v2",
        std::make_shared<Framework::Core::Network::URApiAdapter>(
            std::make_shared<Framework::Core::Network::URWebRequestHttpAdapter>(
                std::make_shared<Framework::Core::CoroutineController>(), 30.0F)));
    client_->SetDefaultUserId("u1");
  }
  std::string Path() const override { return "/v2/legal/amended"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"status":"ok"})", {}}; }
  // Unlike Sound, this answer carries userdata, which is what brings the signature check into
  // play.
  std::optional<HttpAnswer> BadlySigned() const override {
    return HttpAnswer{200,
                      {},
                      R"({"status":"ok","responseTimestamp":1700000000,"header":"bad",)"
                      R"("userdata":{"appId":"app","userId":"u1"}})",
                      {}};
  }
  int TimeOutSeconds() const override { return 5; }

  void Call() override {
    // Both lambdas capture this, so the probe must outlive a running call. The response's content
    // is ignored: reaching the success callback is enough, while an error becomes text to be
    // compared with ExpectedError.
    client_->PostGetLastAmendedLegal(
        [this](const std::shared_ptr<PostGetLastAmendedLegalResponse>&) { outcome_ = Outcome{true, {}}; },
        [this](const URApiError& error) { outcome_ = Outcome{false, UnifiedRestErrorText(error)}; });
  }

  std::string ExpectedError(Fault fault) const override { return ExpectedUnifiedRestError(fault); }

 private:
  std::unique_ptr<ComplianceRestInternal> client_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeComplianceProbe() { return std::make_unique<ComplianceProbe>(); }

}  // namespace stavo::testing::network_faults

/*
 * Asks ULMService for the assignments of one experiment and turns the task's result into an
 * outcome. Start builds the settings, the client, a user session and the service on top of one
 * another, with no service locator involved. Call keeps the returned task, which Ended polls and
 * Reset drops. The destructor takes the chain down from the service to the shared task utilities.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Sdk/Core/Net/StavoWebClient.h"
#include "Sdk/Core/Platform/DeviceInfoDefault.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Tasks/TaskUtil.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"
#include "Sdk/Services/Common/Client/ServiceClient.h"
#include "Sdk/Services/Common/Session/ServiceClientJwt.h"
#include "Sdk/Services/Ulm/ULMService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Qdk = Qalvi::Qdk;
using Qdk::Services::ULM::AssignmentsResult;
using Qdk::Services::ULM::ULMService;

// Fixes the client id, so it does not depend on the machine the test runs on.
class AndroidPhone final : public Qalvi::Core::Platform::DeviceInfoDefault {
 public:
  Qalvi::Core::Util::ClientId ClientId() override { return Qalvi::Core::Util::ClientId::AndroidPhone; }
};

// The ULM experiment service asking for assignments over the services package's client, with a user
// session and a one-second service time-out.
class UlmProbe final : public ClientProbe {
 public:
  ~UlmProbe() override {
    // The service was built on the client, so it is let go before the client is disposed. The
    // check covers a probe destroyed without Start, and the static task utilities are cleaned up
    // last.
    service_.reset();
    if (client_) client_->Dispose();
    Qalvi::Core::Tasks::StavoTaskUtil::Cleanup();
    Qalvi::Core::Tasks::TaskUtil::Cleanup();
  }

  void Start(const std::string& origin) override {
    Qdk::Services::Common::ServicesSettings::Builder settings;
    // The one-second time-out set here is what TimeOutSeconds reports, so the two must change
    // together. The dispatcher is the same one the web client gets below.
    settings.QalviAppId("qalvi-app")
        .QalviServiceUrl(origin + "/")
        .AllowCustomServiceUrl(true)
        .QalviExternalServiceUrl(origin + "/external/")
        .ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(1))
        .ThreadDispatcher(dispatcher_);
    const auto device = std::make_shared<AndroidPhone>();
    client_ = std::make_shared<Qdk::Services::Common::ServiceClient>(
        std::make_shared<Qalvi::Core::Net::StavoWebClient>(Qalvi::Core::Net::NetSettings::Builder().Build(), dispatcher_),
        std::make_shared<const Qdk::Services::Common::ServicesSettings>(settings.Build()), device);
    Qdk::Services::Common::ServiceSessionPtr session = Qdk::Services::Common::ServiceClientJwt::CreateServiceSession(42);
    // The expiry is in milliseconds: 4'000'000'000'000 is 4'000'000'000 seconds, in the year 2096,
    // so the session stays valid throughout a run.
    session->SetToken("session-token", sys::DateTime::FromUnixMilliseconds(4'000'000'000'000));
    client_->SetSession(session);
    service_ = std::make_shared<ULMService>(client_, client_->Settings(), device);
  }
  std::string Path() const override { return "/optimize/v3/assignments"; }
  HttpAnswer Sound() const override {
    return {200, {{"Content-Type", "application/json"}}, R"({"data":[{"experiment":"x","variant":"v1"}]})", {}};
  }
  int TimeOutSeconds() const override { return 1; }

  void Call() override {
    task_ = service_->Assignments(std::vector<std::string>{"x"}, std::nullopt, std::nullopt, std::nullopt);
  }
  std::optional<Outcome> Ended() const override {
    // There is no outcome before Call, after Reset or while the request is running; the result is
    // read once the task has completed.
    if (!task_ || !task_->IsCompleted()) return std::nullopt;
    const AssignmentsResult& result = task_->Result();
    if (result.IsSuccessful()) return Outcome{true, {}};
    // The error enum is written as its number, so a value of -2 becomes "error -2", the form
    // ExpectedError uses.
    return Outcome{false, "error " + std::to_string(static_cast<int>(result.ErrorValue()))};
  }
  void Reset() override { task_.reset(); }

  // Without the back end's error category nothing in the error table matches, so every fault, a transport
  // failure as much as an error status or an unreadable answer, is the service's internal error.
  std::string ExpectedError(Fault) const override { return "error -2"; }

 private:
  // Made with the probe, so it is there when Start hands it out. Being declared first, it is also
  // destroyed after the client, service and task below.
  std::shared_ptr<Qalvi::Core::Threading::ThreadDispatcherBase> dispatcher_ =
      std::make_shared<Qalvi::Core::StavoUtil::StavoThreadDispatcher>();
  std::shared_ptr<Qdk::Services::Common::ServiceClient> client_;
  std::shared_ptr<ULMService> service_;
  std::optional<sys::Task<AssignmentsResult>> task_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeUlmProbe() { return std::make_unique<UlmProbe>(); }

}  // namespace stavo::testing::network_faults

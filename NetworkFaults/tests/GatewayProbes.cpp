/*
 * Sends three operations of the gateway client, location, e-mail messaging and event tracking, to
 * the test server. The base class puts the server's origin into the shared context, builds the
 * service and turns its callbacks into an outcome. Each derived probe adds its path, sound answer,
 * time-out and call. Start must run before Call, which uses the service without checking it.
 */
#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/UnifiedRestErrors.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"
#include "Source/Framework/Services/QApi/QApiService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::Network::URApiError;
using Framework::Services::QApi::QApiService;

// The gateway client over its own unified REST adapter; each call is one operation of the gateway.
class GatewayProbe : public CallbackProbe {
 public:
  // The context is process-wide, so the base URL stored by Start must not outlast the probe.
  ~GatewayProbe() override { Framework::Core::Context::Destroy(); }

  void Start(const std::string& origin) override {
    Framework::Core::Context::GetInstance().CreateContext("ctx/pavix");
    // The gateway's base URL is handed over through the context and not as an argument, so it is
    // stored before the service is built.
    Framework::Core::Context::GetInstance().PutData("ctx/pavix", "QApiBaseUrl", sys::Object(origin));
    service_ = std::make_unique<QApiService>(Framework::Core::Network::Testing::NewRestAdapter());
  }

  // The expected text must be worded as UnifiedRestErrorText words the actual error in Failed,
  // since the matrix compares the two as strings.
  std::string ExpectedError(Fault fault) const override { return ExpectedUnifiedRestError(fault); }

 protected:
  // The response type has to be named at the call, as it cannot be deduced without arguments. The
  // response's content is dropped: reaching this callback is what counts as answered.
  template <class TResponse>
  Framework::Services::QApi::IQApiService::OnSuccess<TResponse> Answered() {
    return [this](const std::shared_ptr<TResponse>&) { outcome_ = Outcome{true, {}}; };
  }
  // The callback captures this, so the probe must live until the call has ended.
  Framework::Services::QApi::IQApiService::OnFail Failed() {
    return [this](const URApiError& error) { outcome_ = Outcome{false, UnifiedRestErrorText(error)}; };
  }

  std::unique_ptr<QApiService> service_;
};

// The short location call, whose time-out is 3 seconds.
class GatewayLocationProbe final : public GatewayProbe {
 public:
  std::string Path() const override { return "/location/ip"; }
  HttpAnswer Sound() const override {
    return {200, {}, R"({"countryCode":"DE","region":"BE","isEEA":true,"isEU":true,"ip":"1.2.3.4"})", {}};
  }
  int TimeOutSeconds() const override { return 3; }
  void Call() override {
    service_->GetLocation(Answered<Framework::Services::QApi::QGetLocationResponse>(), Failed());
  }
};

// The e-mail messaging channel (a 20-second time-out).
class GatewayMessagingProbe final : public GatewayProbe {
 public:
  // "A" and "Q" are the first two arguments of the call below. They must change together, or the
  // request misses the path that the server answers and the matrix counts.
  std::string Path() const override { return "/messaging/v1/app/A/channel/email/id/Q"; }
  HttpAnswer Sound() const override {
    return {200, {}, R"({"status_code":0,"data":{"email":"e@x","locale":"de_DE","qid":123456789012}})", {}};
  }
  int TimeOutSeconds() const override { return 20; }
  void Call() override {
    // The optional fields of the request stay empty; only the address is given. The token is
    // stamped with the current time on each call, so the call after recovery carries a new one.
    service_->PutMessagingChannelEmail(
        "A", "Q",
        std::make_shared<Framework::Services::QApi::QMessagingChannelEmailRequestData>("e@x", std::nullopt,
                                                                                       std::nullopt, std::nullopt),
        std::make_shared<const Framework::Services::Common::QJwtToken>("q-token",
                                                                        Framework::Core::Time::TDateTime::UtcNow()),
        Answered<Framework::Services::QApi::QPutMessagingChannelEmailResponse>(), Failed());
  }
};

// The event tracking's one batch of records, with the gateway's 20-second time-out.
class GatewayTrackingProbe final : public GatewayProbe {
 public:
  // Joined to the origin, this is the address whose requests are counted, so it must match the
  // operation's route exactly.
  std::string Path() const override { return "/track/events"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"batches":1})", {}}; }
  int TimeOutSeconds() const override {
    // Taken from the client's own constant, so the probe's wait follows when that changes. The
    // cast gives the whole seconds that the matrix works with.
    return static_cast<int>(Framework::Services::Common::TPavixCommonConsts::QApi::HttpTimeout);
  }
  void Call() override {
    // The batch is a default-constructed record: the probe tests the exchange, not the events in
    // it.
    service_->PostTrackEvents(
        std::make_shared<Framework::Services::QApi::QLogEventsRequestData>(
            std::make_shared<const Framework::Services::QApi::QLogEventBatchRecord>(), "Q", "3"),
        std::make_shared<const Framework::Services::Common::QJwtToken>("q-token",
                                                                        Framework::Core::Time::TDateTime::UtcNow()),
        Answered<Framework::Services::QApi::QPostTrackEventsResponse>(), Failed());
  }
};

}  // namespace

std::unique_ptr<ClientProbe> MakeGatewayTrackingProbe() { return std::make_unique<GatewayTrackingProbe>(); }
std::unique_ptr<ClientProbe> MakeGatewayLocationProbe() { return std::make_unique<GatewayLocationProbe>(); }
std::unique_ptr<ClientProbe> MakeGatewayMessagingProbe() { return std::make_unique<GatewayMessagingProbe>(); }

}  // namespace stavo::testing::network_faults

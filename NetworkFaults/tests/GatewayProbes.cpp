#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/QApi/QApiService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
using Framework::Core::Network::URApiError;
using Framework::Services::QApi::QApiService;

// The gateway client over its own unified REST adapter; each call is one operation of the gateway.
class GatewayProbe : public CallbackProbe {
 public:
  ~GatewayProbe() override { Framework::Core::Context::Destroy(); }

  void Start(const std::string& origin) override {
    Framework::Core::Context::GetInstance().CreateContext("ctx/pavix");
    Framework::Core::Context::GetInstance().PutData("ctx/pavix", "QApiBaseUrl", sys::Object(origin));
    service_ = std::make_unique<QApiService>(Framework::Core::Network::Testing::NewRestAdapter());
  }

  // The REST layer's error kind, with the status when an answer came: an error status is a network
  // error, a body it cannot read an invalid response, a time-out a time-out, and a transfer that never
  // connected, was refused its certificate or broke off a client error.
  std::string ExpectedError(Fault fault) const override {
    if (IsErrorStatus(fault)) return "type 4 status " + std::to_string(StatusOf(fault));
    if (fault == Fault::NotJson) return "type 7 status 200";
    if (fault == Fault::Truncated) return "type 2 status 200";
    if (fault == Fault::TimeOut) return "type 3";
    return "type 2";
  }

 protected:
  template <class TResponse>
  Framework::Services::QApi::IQApiService::OnSuccess<TResponse> Answered() {
    return [this](const std::shared_ptr<TResponse>&) { outcome_ = Outcome{true, {}}; };
  }
  Framework::Services::QApi::IQApiService::OnFail Failed() {
    return [this](const URApiError& error) {
      std::string text = "type " + std::to_string(static_cast<int>(error.ErrorType));
      if (error.StatusCode.value_or(0) != 0) text += " status " + std::to_string(*error.StatusCode);
      outcome_ = Outcome{false, text};
    };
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

// The e-mail messaging channel; its 20-second time-out is too long to provoke here.
class GatewayMessagingProbe final : public GatewayProbe {
 public:
  std::string Path() const override { return "/messaging/v1/app/A/channel/email/id/Q"; }
  HttpAnswer Sound() const override {
    return {200, {}, R"({"status_code":0,"data":{"email":"e@x","locale":"de_DE","qid":123456789012}})", {}};
  }
  int TimeOutSeconds() const override { return 20; }
  void Call() override {
    service_->PutMessagingChannelEmail(
        "A", "Q",
        std::make_shared<Framework::Services::QApi::QMessagingChannelEmailRequestData>("e@x", std::nullopt,
                                                                                       std::nullopt, std::nullopt),
        std::make_shared<const Framework::Services::Common::QJwtToken>("q-token",
                                                                        Framework::Core::Time::TDateTime::UtcNow()),
        Answered<Framework::Services::QApi::QPutMessagingChannelEmailResponse>(), Failed());
  }
};

}  // namespace

std::unique_ptr<ClientProbe> MakeGatewayLocationProbe() { return std::make_unique<GatewayLocationProbe>(); }
std::unique_ptr<ClientProbe> MakeGatewayMessagingProbe() { return std::make_unique<GatewayMessagingProbe>(); }

}  // namespace stavo::testing::network_faults

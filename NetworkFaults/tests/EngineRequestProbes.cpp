#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/GetConfigRequest.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Ads/Engine/TrackingUrlList.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdTypes/OfferImageRequest.h"

namespace stavo::testing::network_faults {
namespace {

namespace QADE = Qalvi::QADE;
using QADE::TrackingUrlList;

// The engine's error text of a request that met the fault; these clients pass it on as it is: an error
// status's line, and for a body cut short the transport's own text.
std::string EngineError(const ClientProbe& probe, Fault fault) {
  switch (fault) {
    case Fault::Status500: return "HTTP/1.1 500 Internal Server Error";
    case Fault::Status503: return "HTTP/1.1 503 Service Unavailable";
    case Fault::TooManyRequests:
    case Fault::TooManyRequestsRetryAfter: return "HTTP/1.1 429 Too Many Requests";
    case Fault::TimeOut: return "Request timeout";
    case Fault::Refused: return "Cannot connect to destination host";
    case Fault::Truncated: {
      const std::size_t missing = probe.Sound().body.size() - BodyUnder(probe, fault).size();
      return "Transferred a partial file (transfer closed with " + std::to_string(missing) + " bytes remaining to read)";
    }
    default: return "Unable to complete SSL connection";
  }
}

// A component of its own to run the pings on.
class PingHost final : public stavo::Component {};

// The ad engine's facade as its requests see it: the object their routines run on, in production.
class StandInFacade final : public stavo::Component, public QADE::IAdEngineFacade {
 public:
  stavo::Component& RoutineHost() override { return *this; }
  QADE::QAPEnvironment GetEnvironment() const override { return QADE::QAPEnvironment::production; }
  std::shared_ptr<QADE::QadeContext> qadeContext() const override { return context_; }

 private:
  std::shared_ptr<QADE::QadeContext> context_ = std::make_shared<QADE::QadeContext>();
};

// The ad engine's server asked for the player's init configuration, the first of its requests, which
// all share one exchange: a failed attempt is sent again after a pause, here once. An answer that is no
// JSON object comes as no configuration, which the start-up takes as none.
class AdEngineRequestProbe final : public CallbackProbe {
 public:
  static constexpr int kSends = 2;

  ~AdEngineRequestProbe() override {
    QADE::IAdEngineFacade::InstallLookup(nullptr);
    QADE::BaseAdEngineRequest::SetServerOrigin("");
    QADE::BaseAdEngineRequest::ResetForNewRun();
    QADE::ClientParameters::Instance() = {};
  }

  void Start(const std::string& origin) override {
    QADE::ClientParameters::Instance().ClientId = 3;
    QADE::BaseAdEngineRequest::ResetForNewRun();
    QADE::BaseAdEngineRequest::SetServerOrigin(origin);
    facade_ = stavo::Engine::Current().CreateObject("QADEManager")->AddComponent<StandInFacade>();
    QADE::IAdEngineFacade::InstallLookup([this]() -> QADE::IAdEngineFacade* { return facade_.Get(); });
  }
  std::string Path() const override { return "/adEngine/" + std::string(QADE::GetConfigRequest::PATH); }
  HttpAnswer Sound() const override { return {200, {{"Content-Type", "application/json"}}, R"({"config":{}})", {}}; }
  int TimeOutSeconds() const override { return QADE::BaseAdEngineRequest::CONNECTION_TIMEOUT_SECONDS; }

  void Call() override {
    request_ = std::make_shared<QADE::GetConfigRequest>(std::string("player-7"), std::string("token-abc"));
    request_->Execute(
        [this](const Qalvi::Core::Util::LooseMapPtr& config) {
          outcome_ = config ? Outcome{true, {}} : Outcome{false, "no configuration"};
        },
        [this](const std::optional<std::string>& error) { outcome_ = Outcome{false, error.value_or("no error")}; },
        kSends);
  }
  std::string ExpectedError(Fault fault) const override {
    return fault == Fault::NotJson ? "no configuration" : EngineError(*this, fault);
  }
  // An answer that came whole is not asked again.
  std::size_t Attempts(Fault fault) const override { return fault == Fault::NotJson ? 1 : kSends; }

 private:
  stavo::Ref<StandInFacade> facade_;
  std::shared_ptr<QADE::GetConfigRequest> request_;
};

constexpr std::string_view kPinged = "TrackingUrlList Pinged tracking url: ";
constexpr std::string_view kFailed = "TrackingUrlList Tracking URL request failed: ";

// The ad engine's tracking pings: a GET per URL whose outcome is only logged, so the log is where the
// probe reads it. A ping needs no body, so a body that is no JSON is no fault to it.
class TrackingPingProbe final : public ClientProbe {
 public:
  void Start(const std::string& origin) override {
    url_ = origin + Path() + "?impression=i1";
    host_ = stavo::Engine::Current().CreateObject("PingHost")->AddComponent<PingHost>();
  }
  std::string Path() const override { return "/track/impression"; }
  HttpAnswer Sound() const override { return {200, {{"Content-Type", "text/plain"}}, "ok", {}}; }
  bool ReadsBody() const override { return false; }
  int TimeOutSeconds() const override { return TrackingUrlList::TIMEOUT; }

  void Call() override {
    console_.Clear();
    TrackingUrlList(std::vector<std::string>{url_}).PingUrls(host_.Get());
  }
  std::optional<Outcome> Ended() const override {
    for (const std::string& text : console_.Texts()) {
      if (text.find(kPinged) != std::string::npos) return Outcome{true, {}};
      if (const auto at = text.find(kFailed); at != std::string::npos) {
        return Outcome{false, text.substr(at + kFailed.size())};
      }
    }
    return std::nullopt;
  }
  void Reset() override { console_.Clear(); }

  // A ping is not sent again.
  std::string ExpectedError(Fault fault) const override { return EngineError(*this, fault); }

 private:
  std::string url_;
  stavo::Ref<PingHost> host_;
  stavo::ConsoleCapture console_;
};

// The offer image of a full-screen ad, fetched as a texture. The engine answers a body it cannot decode
// with its stand-in texture, so a body that is no JSON is no fault to it either.
class OfferImageProbe final : public CallbackProbe {
 public:
  void Start(const std::string& origin) override { url_ = origin + Path(); }
  std::string Path() const override { return "/offers/image.png"; }
  HttpAnswer Sound() const override { return {200, {{"Content-Type", "image/png"}}, "not decoded", {}}; }
  bool ReadsBody() const override { return false; }
  int TimeOutSeconds() const override { return TovelGames::Framework::Services::Advertising::AdTypes::OfferImageTimeoutSeconds; }

  void Call() override {
    TovelGames::Framework::Services::Advertising::AdTypes::RequestImageTexture(
        logger_, url_, [this](const std::shared_ptr<const stavo::Texture2D>&) { outcome_ = Outcome{true, {}}; },
        [this](const std::string& error) { outcome_ = Outcome{false, error}; });
  }
  std::string ExpectedError(Fault fault) const override { return EngineError(*this, fault); }

 private:
  std::string url_;
  const TovelGames::Framework::Core::Logging::Logger& logger_ =
      TovelGames::Framework::Core::Logging::Logger::Factory::Create("OfferImageProbe");
};

}  // namespace

std::unique_ptr<ClientProbe> MakeAdEngineRequestProbe() { return std::make_unique<AdEngineRequestProbe>(); }
std::unique_ptr<ClientProbe> MakeOfferImageProbe() { return std::make_unique<OfferImageProbe>(); }
std::unique_ptr<ClientProbe> MakeTrackingPingProbe() { return std::make_unique<TrackingPingProbe>(); }

}  // namespace stavo::testing::network_faults

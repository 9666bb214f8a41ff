#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "NetworkFaults/tests/AdEngineStandIn.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/EngineErrors.h"
#include "NetworkFaults/tests/LoggedText.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/GetConfigRequest.h"
#include "Sdk/Ads/Engine/TrackingUrlList.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Advertising/AdTypes/OfferImageRequest.h"

namespace stavo::testing::network_faults {
namespace {

namespace QADE = Qalvi::QADE;
using QADE::TrackingUrlList;

// A component of its own to run the pings on.
class PingHost final : public stavo::Component {};

// The ad engine's server asked for the player's init configuration, the first of its requests, which
// all share one exchange: a failed attempt is sent again after a pause, here once. An answer that is no
// JSON object comes as no configuration, which the start-up takes as none.
class AdEngineRequestProbe final : public CallbackProbe {
 public:
  static constexpr int kSends = 2;

  void Start(const std::string& origin) override { engine_.emplace(origin); }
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
  std::optional<AdEngineStandIn> engine_;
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
    if (LoggedAfter(console_, kPinged)) return Outcome{true, {}};
    if (const std::optional<std::string> error = LoggedAfter(console_, kFailed)) return Outcome{false, *error};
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

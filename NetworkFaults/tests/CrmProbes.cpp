#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/LogRedaction.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/SignedRestProbe.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CRM/CRMService.h"
#include "Source/Framework/Services/CRM/CRMServiceConsts.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemGift.h"
#include "Source/Framework/Services/CRM/QalviULM/Adapters/QalviULMAdapter.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviULMAdapterConsts.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/TovelCRMUserSegmentationServiceApiAdapter.h"
#include "Source/Framework/Services/CRM/UserSegmentation/Adapters/UserSegmentsMessages.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;
namespace CRM = Framework::Services::CRM;
using CRM::CRMServiceConsts;
using Framework::Core::Network::RestErrorResponse;

constexpr const char* kCrmSecret = "crmFaultsSecret0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";

std::string Stamped(const std::string& parts, const std::string& secret) {
  return std::to_string(kSignedAnswerTimestamp) + "-" + parts + "-" + secret;
}

// Grants what it is handed, as the game's gift handler does, and keeps the ids.
class GrantingGiftHandler final : public CRM::Interfaces::ICRMServiceRedeemGift {
 public:
  bool CompleteRedeem(const std::vector<CRM::Data::RedeemGiftData>& gifts) override {
    for (const CRM::Data::RedeemGiftData& gift : gifts) granted.push_back(gift.id);
    return true;
  }
  std::vector<std::string> granted;
};

// The CRM service collecting the player's waiting gifts: a signed answer whose gifts, each with its
// payload, the game's handler grants. A gift must reach the player exactly once, and only from a sound
// answer.
class CrmGiftsProbe final : public CallbackProbe {
 public:
  ~CrmGiftsProbe() override {
    Framework::Core::ServiceLocator::Instance().Destroy();
    Framework::Core::Context::Destroy();
  }

  void Start(const std::string& origin) override {
    using Keys = CRMServiceConsts::Context;
    // The service's base URLs are per environment; this build's is production.
    Framework::Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(
        std::make_unique<Framework::Core::Infra::Testing::EnvironmentApplicationInfo>(
            Framework::Core::Infra::Environment::Production));
    Framework::Core::ServiceLocator::Instance().Destroy();
    auto& context = Framework::Core::Context::GetInstance();
    context.CreateContext(Keys::Name);
    context.PutData(Keys::Name, Keys::KeySharedSecret, sys::Object(std::string(kCrmSecret)));
    context.PutData(Keys::Name, Keys::KeyProductionBaseUrl, sys::Object(origin));
    context.PutData(Keys::Name, Keys::KeySandboxBaseUrl, sys::Object(origin));
    context.PutData(Keys::Name, Keys::KeyRedeemCodeImplementations, sys::Object(CRM::RedeemCodeImplementations()));
    context.PutData(Keys::Name, Keys::KeyRedeemGiftImplementation,
                    sys::Object(std::shared_ptr<CRM::Interfaces::ICRMServiceRedeemGift>(handler_)));
    Framework::Core::ServiceLocator::Instance().LoadServices(
        Framework::Core::ServiceBatch()
            .Add<Framework::Services::User::IUserService>(
                std::make_shared<Framework::Services::User::Testing::FixedUserService>())
            .Add<CRM::ICRMService>(std::make_shared<CRM::CRMService>()));
    service_ = Framework::Core::ServiceLocator::Instance().GetService<CRM::ICRMService>();
  }
  // Production's base URL carries the back end's path prefix.
  std::string Path() const override {
    return std::string(CRMServiceConsts::Api::ProductionPathPrefix) + std::string(CRMServiceConsts::Api::EndpointRedeemGift);
  }
  HttpAnswer Sound() const override { return Gifts(kCrmSecret); }
  std::optional<HttpAnswer> BadlySigned() const override { return Gifts("another secret"); }
  int TimeOutSeconds() const override { return static_cast<int>(CRMServiceConsts::Api::HttpTimeout); }

  void Call() override {
    service_->RedeemGift([this] { outcome_ = Outcome{true, {}}; }, [this] { outcome_ = Outcome{false, "failed"}; },
                         std::vector<std::string>{std::string(CRMServiceConsts::SourceType::WebStore)});
  }
  std::string ExpectedError(Fault) const override { return "failed"; }
  // No faulty answer granted anything: only the sound one's gift reached the player.
  void ExpectNothingLost(const std::vector<std::string>& /*soundlyAnswered*/) const override {
    EXPECT_EQ(handler_->granted, std::vector<std::string>{"g1"});
  }

 private:
  // One gift of 50 coins with a payload entry, signed over every field the game grants by.
  static HttpAnswer Gifts(const std::string& secret) {
    const nlohmann::ordered_json gift{{"id", "g1"},          {"amount", 50},
                                      {"product", "coins"},  {"status", "WAITING"},
                                      {"redeemNotifType", 0}, {"sourceType", "WEB_STORE"},
                                      {"payload", {{{"id", "p1"}, {"amount", 5}, {"target", "booster"}}}}};
    return SignedAnswer({{"isPayloadSignature", true}, {"gifts", {gift}}},
                        Stamped("g1-coins-50-WEB_STORE-p1-5-booster", secret));
  }

  std::shared_ptr<GrantingGiftHandler> handler_ = std::make_shared<GrantingGiftHandler>();
  std::shared_ptr<CRM::ICRMService> service_;
};

// The player's segments, on the CRM's module, secret and base URLs; its answer is signed by the count.
class UserSegmentationProbe final : public SignedRestProbe {
 public:
  void Start(const std::string& origin) override {
    adapter_ = std::make_shared<CRM::UserSegmentation::Adapters::TovelCRMUserSegmentationServiceApiAdapter>(
        SignedRestAt(origin, std::string(CRMServiceConsts::ServiceModuleName),
                     std::string(CRMServiceConsts::SdkVersion), kCrmSecret));
  }
  std::string Path() const override { return std::string(CRMServiceConsts::Api::EndpointFetchUserSegments); }
  HttpAnswer Sound() const override { return Segments(kCrmSecret); }
  std::optional<HttpAnswer> BadlySigned() const override { return Segments("another secret"); }
  int TimeOutSeconds() const override { return static_cast<int>(CRMServiceConsts::Api::HttpTimeout); }

  void Call() override {
    adapter_->FetchUserSegments(
        CRM::UserSegmentation::Adapters::Request::FetchUserSegmentsRequest("u1"),
        [this](const std::shared_ptr<CRM::UserSegmentation::Adapters::Response::FetchUserSegmentsResponse>&) {
          outcome_ = Outcome{true, {}};
        },
        [this](const std::shared_ptr<RestErrorResponse>& error) { Failed(error); });
  }

 private:
  static HttpAnswer Segments(const std::string& secret) {
    return SignedAnswer({{"userSegments", {"payers"}}}, Stamped("1", secret));
  }

  std::shared_ptr<CRM::UserSegmentation::Adapters::TovelCRMUserSegmentationServiceApiAdapter> adapter_;
};

// The legacy way to the ULM service's assignments: a POST authorised by a token signed for the call,
// whose JSON answer the adapter reads itself. Its answers are not signed.
class LegacyUlmProbe final : public CallbackProbe {
 public:
  ~LegacyUlmProbe() override { Framework::Core::Context::Destroy(); }

  void Start(const std::string& origin) override {
    using Settings = CRM::QalviULM::QalviCRMConstants::Context;
    auto& context = Framework::Core::Context::GetInstance();
    context.CreateContext(Settings::Name);
    context.PutData(Settings::Name, Settings::KeySharedSecret, sys::Object(std::string("ulm-secret")));
    context.PutData(Settings::Name, Settings::KeySeed, sys::Object(std::string("ulm-seed")));
    context.PutData(Settings::Name, Settings::KeyGatewayBaseUrl, sys::Object(origin));
    adapter_ = std::make_unique<CRM::QalviULM::Adapters::QalviULMAdapter>("qapp", "3");
  }
  std::string Path() const override { return "/optimize/v3/assignments"; }
  HttpAnswer Sound() const override {
    return {200, {{"Content-Type", "application/json"}}, R"({"data":[{"experiment":"x","variant":"v1"}]})", {}};
  }
  int TimeOutSeconds() const override { return static_cast<int>(CRM::QalviULM::QalviULMAdapterConsts::Api::HttpTimeout); }

  void Call() override {
    adapter_->GetAssignments(
        "call-1", "q-1", CRM::QalviULM::Adapters::Request::ULMGetAssignmentsRequest(),
        [this](const std::string&, const auto&, const auto&) { outcome_ = Outcome{true, {}}; },
        [this](const std::string&, const std::shared_ptr<CRM::QalviULM::Adapters::Response::ULMErrorResponse>& error,
               const std::optional<std::string>&) {
          outcome_ = Outcome{false, error ? "code " + std::to_string(error->errorCode) + " " + error->errorMessage
                                          : std::string("no error")};
        });
  }
  // Every failure is the generic code: an unreadable success body says so, and any other failure carries
  // the body that came, by its size and fingerprint only.
  std::string ExpectedError(Fault fault) const override {
    if (fault == Fault::NotJson) return "code 10000 INVALID_JSON";
    return "code 10000 " + sys::LogRedaction::SizeAndFingerprint(BodyUnder(*this, fault));
  }

 private:
  std::unique_ptr<CRM::QalviULM::Adapters::QalviULMAdapter> adapter_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeLegacyUlmProbe() { return std::make_unique<LegacyUlmProbe>(); }
std::unique_ptr<ClientProbe> MakeCrmGiftsProbe() { return std::make_unique<CrmGiftsProbe>(); }
std::unique_ptr<ClientProbe> MakeUserSegmentationProbe() { return std::make_unique<UserSegmentationProbe>(); }

}  // namespace stavo::testing::network_faults

// The identity step against the proxy on 127.0.0.1: the Qid, the maker's JWT, the temporary upload with
// its bearer token and exact body, then the parent company's JWT.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/QWebStore/tests/FakePavixProxy.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using Core::Network::Testing::NewRestAdapter;
using Core::ServiceBatch;
using Core::ServiceLocator;

class ScriptedQid final : public Core::AbstractService, public QId::IQidService {
 public:
  explicit ScriptedQid(std::optional<std::string> qid) : qid_(std::move(qid)) {}
  void Get(SuccessCallback onSuccess, ErrorCallback onError) override {
    ++asked;
    if (qid_ && onSuccess) onSuccess(*qid_);
    if (!qid_ && onError) onError();
  }
  sys::Task<std::optional<std::string>> GetAsync() override {
    ++asked;
    return sys::Task<>::FromResult(qid_);
  }
  int asked = 0;

 private:
  std::optional<std::string> qid_;
};

class FixedPlayer final : public IPlayerDataProvider {
 public:
  std::shared_ptr<const PlayerData> GetPlayerData() override {
    ++asked;
    return data;
  }
  std::shared_ptr<const PlayerData> data = std::make_shared<PlayerData>(
      "Ann", std::vector<PlayerVirtualCurrencyData>{PlayerVirtualCurrencyData("coins", 120, "Coins"),
                                                    PlayerVipVirtualCurrencyData(3)});
  int asked = 0;
};

class IdentityStepTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    proxyService = std::make_shared<PavixProxy::PavixProxyService>(
        std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()), nullptr,
        NewRestAdapter());
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
            .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter()))
            .Add<PavixProxy::IPavixProxyService>(proxyService));
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  std::shared_ptr<QWebStoreServiceInternal> Internal(std::optional<std::string> qid) {
    qidService = std::make_shared<ScriptedQid>(std::move(qid));
    auto internal = std::make_shared<QWebStoreServiceInternal>(
        player, std::make_shared<Common::Locale::CountryCodeProvider>(), NewRestAdapter());
    internal->SetQidService(qidService);
    internal->SetPavixProxyService(proxyService);
    internal->SetTorvaneId("u1");
    internal->SetClientDataSource([] {
      return Objects::ClientData("plovix", "com.example.plovix", "2.0", "android", "1.0.0", "4.7.0", "3", "95");
    });
    return internal;
  }

  template <class T>
  sys::Task<T> Finished(sys::Task<T> task) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    return task;
  }

  Testing::FakePavixProxy proxy;
  std::shared_ptr<FixedPlayer> player = std::make_shared<FixedPlayer>();
  std::shared_ptr<ScriptedQid> qidService;
  std::shared_ptr<PavixProxy::PavixProxyService> proxyService;
};

TEST_F(IdentityStepTest, UploadsThePlayerWithTheMakersTokenThenTakesTheParentCompanysToken) {
  auto internal = Internal("q-42");
  const WebstoreUrlParam result = Finished(internal->GetQJwtTokenAndQidAsync()).Result();
  EXPECT_EQ(result.Qid, "q-42");
  ASSERT_TRUE(result.QToken);
  EXPECT_EQ(result.QToken->GetAuthorizationHeaderValue(), std::string("JWT.") + Testing::FakePavixProxy::kQJwt);

  const auto uploads = proxy.BodiesTo("/users");
  ASSERT_EQ(uploads.size(), 1U);
  const auto body = nlohmann::ordered_json::parse(uploads[0]);
  EXPECT_EQ(body["user_data"].dump(),
            R"({"qid":"q-42","suid":"u1","wallet":[{"key":"coins","amount":"120","currency_name":"Coins"},)"
            R"({"key":"vip","amount":"3","currency_name":"vip"}],"player_name":"Ann"})");
  EXPECT_EQ(body["client_data"].dump(),
            R"({"app_id":"plovix","app_bundle_id":"com.example.plovix","app_version":"2.0","platform":"android",)"
            R"("iap_sdk_version":"1.0.0","crm_sdk_version":"4.7.0","session_id":"3","session_time":"95"})");
  EXPECT_EQ(body["target"], nlohmann::ordered_json::array({"generic"}));

  Finished(internal->GetQid());
  EXPECT_EQ(qidService->asked, 1) << "a Qid once had is kept";
}

TEST_F(IdentityStepTest, AnEmptyWalletIsSentAsAnEmptyList) {
  player->data = std::make_shared<PlayerData>("Bo", std::vector<PlayerVirtualCurrencyData>{});
  auto internal = Internal("q-1");
  Finished(internal->GetQJwtTokenAndQidAsync());
  const auto uploads = proxy.BodiesTo("/users");
  ASSERT_EQ(uploads.size(), 1U);
  EXPECT_EQ(nlohmann::ordered_json::parse(uploads[0])["user_data"]["wallet"].dump(), "[]");
}

TEST_F(IdentityStepTest, WithoutQidNothingIsUploadedAndNoTokenGiven) {
  auto internal = Internal(std::nullopt);
  const WebstoreUrlParam result = Finished(internal->GetQJwtTokenAndQidAsync()).Result();
  EXPECT_EQ(result.Qid, "");
  EXPECT_EQ(result.QToken, nullptr);
  EXPECT_THAT(proxy.BodiesTo("/users"), ::testing::IsEmpty());
  Finished(internal->GetQid());
  EXPECT_EQ(qidService->asked, 2) << "no Qid is not kept";
}

TEST_F(IdentityStepTest, WithoutTheMakersTokenNothingIsUploadedAndNoTokenGiven) {
  proxy.issueTJwt = false;
  auto internal = Internal("q-7");
  const WebstoreUrlParam result = Finished(internal->GetQJwtTokenAndQidAsync()).Result();
  EXPECT_EQ(result.Qid, "q-7");
  EXPECT_EQ(result.QToken, nullptr);
  EXPECT_THAT(proxy.BodiesTo("/users"), ::testing::IsEmpty());
  EXPECT_THAT(proxy.BodiesTo("/get-integration-auth-token"), ::testing::IsEmpty());
}

TEST_F(IdentityStepTest, AFailedUploadFaultsTheStepBeforeTheParentCompanysToken) {
  proxy.usersStatus = 500;
  auto internal = Internal("q-9");
  auto step = Finished(internal->GetQJwtTokenAndQidAsync());
  ASSERT_TRUE(step.IsFaulted());
  EXPECT_THROW(step.Result(), Core::Network::URApiException);
  EXPECT_EQ(proxy.BodiesTo("/users").size(), 1U);
  EXPECT_THAT(proxy.BodiesTo("/get-integration-auth-token"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore

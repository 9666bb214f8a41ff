// The identity step against the proxy on 127.0.0.1: the Qid, the maker's JWT, the temporary upload with
// its bearer token and exact body, then the parent company's JWT.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"
#include "Source/Framework/Services/QWebStore/tests/WebStoreTestSupport.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using IdentityStepTest = Testing::WebStoreTest;

// Runs the identity step against the local proxy and checks its order: Qid, first token, upload to
// "/users", then the second token. Each later test breaks one link of that chain and checks that
// the calls after it are not made. Here the whole chain succeeds, and since "/users" answers 401
// without the right bearer token, a result with a QToken also proves that the first token was
// sent.
TEST_F(IdentityStepTest, UploadsThePlayerWithTheMakersTokenThenTakesTheParentCompanysToken) {
  auto internal = Internal("q-42");
  const WebstoreUrlParam result = Finished(internal->GetQJwtTokenAndQidAsync()).Result();
  EXPECT_EQ(result.Qid, "q-42");
  ASSERT_TRUE(result.QToken);
  EXPECT_EQ(result.QToken->GetAuthorizationHeaderValue(), std::string("JWT.") + Testing::FakePavixProxy::kQJwt);

  const auto uploads = proxy.BodiesTo("/users");
  ASSERT_EQ(uploads.size(), 1U);
  // ordered_json keeps the keys as they were sent, so the dumps below check their order too; plain
  // json would sort them.
  const auto body = nlohmann::ordered_json::parse(uploads[0]);
  EXPECT_EQ(body["user_data"].dump(),
            R"({"qid":"q-42","suid":"u1","wallet":[{"key":"coins","amount":"120","currency_name":"Coins"},)"
            R"({"key":"vip","amount":"3","currency_name":"vip"}],"player_name":"Ann"})");
  EXPECT_EQ(body["client_data"].dump(),
            R"({"app_id":"plovix","app_bundle_id":"com.example.plovix","app_version":"2.0","platform":"android",)"
            R"("iap_sdk_version":"1.0.0","crm_sdk_version":"4.7.0","session_id":"3","session_time":"95"})");
  EXPECT_EQ(body["target"], nlohmann::ordered_json::array({"generic"}));

  // The step above has asked for the Qid once, so this call must be served from what was kept.
  Finished(internal->GetQid());
  EXPECT_EQ(qidService->asked, 1) << "a Qid once had is kept";
}

TEST_F(IdentityStepTest, AnEmptyWalletIsSentAsAnEmptyList) {
  player->data = std::make_shared<PlayerData>("Bo", std::vector<PlayerVirtualCurrencyData>{});
  auto internal = Internal("q-1");
  Finished(internal->GetQJwtTokenAndQidAsync());
  const auto uploads = proxy.BodiesTo("/users");
  ASSERT_EQ(uploads.size(), 1U);
  // The key has to be present with an empty array, not null or left out.
  EXPECT_EQ(nlohmann::ordered_json::parse(uploads[0])["user_data"]["wallet"].dump(), "[]");
}

TEST_F(IdentityStepTest, WithoutQidNothingIsUploadedAndNoTokenGiven) {
  auto internal = Internal(std::nullopt);
  const WebstoreUrlParam result = Finished(internal->GetQJwtTokenAndQidAsync()).Result();
  EXPECT_EQ(result.Qid, "");
  EXPECT_EQ(result.QToken, nullptr);
  EXPECT_THAT(proxy.BodiesTo("/users"), ::testing::IsEmpty());
  // The step has asked once in vain. This second request shows that a missing Qid is looked up
  // again and not remembered.
  Finished(internal->GetQid());
  EXPECT_EQ(qidService->asked, 2) << "no Qid is not kept";
}

TEST_F(IdentityStepTest, WithoutTheMakersTokenNothingIsUploadedAndNoTokenGiven) {
  proxy.issueTJwt = false;
  auto internal = Internal("q-7");
  const WebstoreUrlParam result = Finished(internal->GetQJwtTokenAndQidAsync()).Result();
  // The Qid was had before the token call failed, so the result still carries it.
  EXPECT_EQ(result.Qid, "q-7");
  EXPECT_EQ(result.QToken, nullptr);
  EXPECT_THAT(proxy.BodiesTo("/users"), ::testing::IsEmpty());
  EXPECT_THAT(proxy.BodiesTo("/get-integration-auth-token"), ::testing::IsEmpty());
}

TEST_F(IdentityStepTest, AFailedUploadFaultsTheStepBeforeTheParentCompanysToken) {
  proxy.usersStatus = 500;
  auto internal = Internal("q-9");
  auto step = Finished(internal->GetQJwtTokenAndQidAsync());
  // A failed upload is an error of the step, unlike a missing Qid or token, which give a normal
  // result with a null QToken. Result() throws the stored exception.
  ASSERT_TRUE(step.IsFaulted());
  EXPECT_THROW(step.Result(), Core::Network::URApiException);
  EXPECT_EQ(proxy.BodiesTo("/users").size(), 1U);
  EXPECT_THAT(proxy.BodiesTo("/get-integration-auth-token"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore

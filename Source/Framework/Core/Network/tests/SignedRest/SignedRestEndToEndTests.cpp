/*
 * Runs a signed POST through the real web request adapter against a local HTTP server and checks
 * both directions of the signature. The fixture owns the server, the adapter and two vectors that
 * the callbacks append to, so an outcome shows up as growth in one of them. Post sends and then
 * steps the host's frames until a callback has run, while Answer builds the signed body that the
 * server returns. A test must register the server's answer before it posts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"
#include "Source/Framework/Core/Network/tests/RestTesting/SignedRestFixtures.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;
using Testing::kSecret;
using Testing::ScoreAdapter;
using Testing::ScoreRequest;
using Testing::ValueResponse;

class SignedRestEndToEndTest : public stavo::testing::EngineTest {
 protected:
  // Declared before the adapter, whose initialiser reads server.Url; the reverse order would use
  // the server before it is constructed.
  LocalHttpServer server;
  ScoreAdapter adapter{std::make_shared<StavoWebRequestHttpAdapter>(std::make_shared<CoroutineController>(), 15.0F),
                       false,
                       {{Infra::Environment::Production, server.Url("")}}};
  std::vector<std::shared_ptr<ValueResponse>> successes;
  std::vector<std::shared_ptr<RestErrorResponse>> failures;

  // Both vectors must be empty on entry, since any leftover entry ends the wait at once and spoils
  // the count of one. The three extra frames give a wrongly repeated callback time to arrive.
  void Post(const ScoreRequest& request) {
    adapter.Post<ScoreRequest, ValueResponse>(
        request, "/v1/score", [this](std::shared_ptr<ValueResponse> r) { successes.push_back(std::move(r)); },
        [this](std::shared_ptr<RestErrorResponse> e) { failures.push_back(std::move(e)); });
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return successes.size() + failures.size() > 0; }));
    Host().RunFrames(3);
    EXPECT_EQ(successes.size() + failures.size(), 1U);
  }
  // The hash covers the timestamp and signedValue while the body carries value, so passing two
  // different strings yields an answer whose signature does not match. The timestamp must be the
  // same number in both places.
  static std::string Answer(const std::string& value, const std::string& signedValue) {
    const std::string header = *RestUtils::CreateHeaderHash(kSecret, {1700000001, signedValue});
    return R"({"responseTimestamp":1700000001,"header":")" + header + R"(","status":"ok","value":")" + value + "\"}";
  }
};

TEST_F(SignedRestEndToEndTest, TheEnvelopeIsPostedAndOnlyASignedAnswerIsAccepted) {
  ScoreRequest request;
  request.score = 5;
  // The hash is taken over the score, so it has to be computed after the score is set.
  request.header = *RestUtils::CreateHeaderHash(kSecret, {request.userId, request.score});
  server.Answer("/v1/score", HttpAnswer{200, {}, Answer("v", "v"), {}});
  Post(request);
  ASSERT_EQ(successes.size(), 1U);
  EXPECT_EQ(successes[0]->value, "v");
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "POST");
  const nlohmann::json sent = nlohmann::json::parse(received[0].body);
  EXPECT_EQ(sent["score"], 5);
  EXPECT_EQ(sent["header"], request.header);

  // The body says "tampered" but the hash was made for "v", so the 200 status alone does not lead
  // to success.
  server.Answer("/v1/score", HttpAnswer{200, {}, Answer("tampered", "v"), {}});
  successes.clear();
  Post(request);
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0]->errorMessage, "response validation has failed");
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network

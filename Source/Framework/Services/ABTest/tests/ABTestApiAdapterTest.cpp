#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Network/SignedRest/RestErrorResponse.h"
#include "Source/Framework/Services/ABTest/Api/ABTestServiceConsts.h"
#include "Source/Framework/Services/ABTest/Api/MockABTestApiAdapter.h"
#include "Source/Framework/Services/ABTest/Api/TovelABTestApiAdapter.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

using Core::Network::RestAdapterData;
using Core::Network::RestErrorResponse;
using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;

class ABTestApiAdapterTest : public stavo::testing::EngineTest {
 protected:
  LocalHttpServer server;
  TovelABTestApiAdapter adapter{RestAdapterData("AB-API", "4.4.0", "", {{Core::Infra::Environment::Production,
                                                                          server.Url("/v2")}})};
  int answers = 0;
  std::shared_ptr<RestErrorResponse> error;

  template <class TResponse>
  IABTestApiAdapter::SuccessHandler<TResponse> Keep(std::shared_ptr<TResponse>& into) {
    return [this, &into](std::shared_ptr<TResponse> response) {
      into = std::move(response);
      ++answers;
    };
  }
  IABTestApiAdapter::ErrorHandler KeepError() {
    return [this](std::shared_ptr<RestErrorResponse> e) {
      error = std::move(e);
      ++answers;
    };
  }
  void AwaitOneAnswer() {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return answers > 0; }));
    Host().RunFrames(2);
    EXPECT_EQ(answers, 1);
  }
};

TEST_F(ABTestApiAdapterTest, NotifyStatusPostsToTheTestPathWithoutTheKeyInTheBody) {
  server.Answer("/v2/test/t1/notify-status",
                HttpAnswer{200, {}, R"({"status":"ok","testKey":"t1","testInstanceStatus":"ACCEPTED"})", {}});
  std::shared_ptr<NotifyStatusResponse> response;
  adapter.NotifyStatus(NotifyStatusRequest("user-1", "t1", "ACCEPTED", std::nullopt), Keep(response), KeepError());
  AwaitOneAnswer();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->testKey, "t1");
  EXPECT_EQ(response->testInstanceStatus, "ACCEPTED");

  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "POST");
  const auto body = nlohmann::ordered_json::parse(received[0].body);
  EXPECT_EQ(body["testInstanceStatus"], "ACCEPTED");
  EXPECT_TRUE(body.contains("reason") && body["reason"].is_null());
  EXPECT_TRUE(body.contains("header") && body["header"].is_null());
  EXPECT_FALSE(body.contains("testKey"));
  EXPECT_EQ(body["userId"], "user-1");
  EXPECT_EQ(body["sdkVersion"], "4.4.0");
  EXPECT_EQ(body["platform"], "android");
}

TEST_F(ABTestApiAdapterTest, GetTestStatusSendsTheAppVersionInTheQuery) {
  server.Answer("/v2/test/t1", HttpAnswer{200, {}, R"({"status":"ok","testStatus":"ABORTED"})", {}});
  std::shared_ptr<GetTestStatusResponse> response;
  adapter.GetTestStatus(GetTestStatusRequest("user-1", "t1"), Keep(response), KeepError());
  AwaitOneAnswer();
  ASSERT_TRUE(response);
  EXPECT_EQ(response->testStatus, "ABORTED");
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].target, "/v2/test/t1?appVersion=" + Core::Infra::ApplicationInfo::Version());
  EXPECT_TRUE(received[0].body.empty());
}

// The key is one segment of the path: it cannot reach another endpoint or add to the query.
TEST_F(ABTestApiAdapterTest, TheTestKeyIsOneEncodedPathSegment) {
  std::shared_ptr<GetTestStatusResponse> response;
  adapter.GetTestStatus(GetTestStatusRequest("user-1", "../register?x=1#f"), Keep(response), KeepError());
  AwaitOneAnswer();
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].target,
            "/v2/test/..%2Fregister%3Fx=1%23f?appVersion=" + Core::Infra::ApplicationInfo::Version());
}

TEST_F(ABTestApiAdapterTest, RegisterReadsTheInstanceAndAnEmptyAnswerLeavesEveryMemberAbsent) {
  server.Answer("/v2/register", HttpAnswer{200, {}, R"({"status":"ok","testKey":"k1","variantKey":"v1",)"
                                                    R"("variantData":{"speed":2},"startDate":"s","testSlug":"x"})",
                                           {}});
  std::shared_ptr<RegisterResponse> response;
  adapter.Register(RegisterRequest("user-1", "NEW_USER"), Keep(response), KeepError());
  AwaitOneAnswer();
  ASSERT_TRUE(response);
  const ABTestInstanceData data = response->GetData();
  EXPECT_EQ(data.testKey, "k1");
  EXPECT_EQ(data.variantKey, "v1");
  EXPECT_EQ(data.testStartTimestamp, "s");
  EXPECT_EQ(data.testSlug, "x");
  EXPECT_EQ(data.VariantDataAsStr(), R"({"speed":2})");
  ASSERT_TRUE(data.VariantDataAsDict().has_value());
  ASSERT_NE(data.VariantDataAsDict()->Find("speed"), nullptr);
  EXPECT_EQ(*data.VariantDataAsDict()->Find("speed"), 2);
  EXPECT_EQ(nlohmann::ordered_json::parse(server.Requests().at(0).body)["type"], "NEW_USER");

  server.Answer("/v2/register", HttpAnswer{200, {}, "{}", {}});
  answers = 0;
  adapter.Register(RegisterRequest("user-1", "EXISTING_USER"), Keep(response), KeepError());
  AwaitOneAnswer();
  ASSERT_TRUE(response);
  const ABTestInstanceData empty = response->GetData();
  EXPECT_FALSE(empty.testKey || empty.variantKey || empty.variantData || empty.testStatus ||
               empty.registerTimestamp || empty.leaveTimestamp || empty.testStartTimestamp ||
               empty.testEndTimestamp || empty.testInstanceStatus || empty.registerAppVersion ||
               empty.registerBuildNumber || empty.testSlug);
  EXPECT_FALSE(empty.VariantDataAsStr().has_value());
  EXPECT_FALSE(empty.VariantDataAsDict().has_value());
}

TEST_F(ABTestApiAdapterTest, AnErrorAnswerReachesTheErrorHandlerWithItsCode) {
  server.Answer("/v2/register", HttpAnswer{500, {}, R"({"status":"error","errorCode":42,"errorMessage":"no"})", {}});
  std::shared_ptr<RegisterResponse> response;
  adapter.Register(RegisterRequest("user-1", "NEW_USER"), Keep(response), KeepError());
  AwaitOneAnswer();
  EXPECT_FALSE(response);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->errorCode, 42);
  EXPECT_EQ(error->errorMessage, "no");
}

using MockABTestApiAdapterTest = stavo::testing::EngineTest;

TEST_F(MockABTestApiAdapterTest, EveryCallFailsWithAnUnknownError) {
  MockABTestApiAdapter mock;
  int successes = 0;
  int failures = 0;
  const auto fail = [&](std::shared_ptr<RestErrorResponse> e) {
    ASSERT_TRUE(e);
    EXPECT_EQ(e->errorType, Core::Network::HttpError::Unknown);
    EXPECT_EQ(e->errorCode, 0);
    EXPECT_TRUE(e->errorMessage.empty());
    ++failures;
  };
  mock.Register(RegisterRequest("u", "NEW_USER"), [&](auto) { ++successes; }, fail);
  mock.NotifyStatus(NotifyStatusRequest("u", "t", "ACCEPTED", std::nullopt), [&](auto) { ++successes; }, fail);
  mock.GetTestStatus(GetTestStatusRequest("u", std::nullopt), [&](auto) { ++successes; }, fail);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 3);
}

// A deployment points the production host at its own through the context; the environment is the
// running engine's.
class ABTestApiAdapterDataTest : public stavo::testing::EngineTest {};

TEST_F(ABTestApiAdapterDataTest, TheDeploymentsContextReplacesTheProductionHost) {
  EXPECT_EQ(TovelABTestApiAdapter::DefaultAdapterData().ApiUrl(), "https://abtest.tovelgames.com/v2");
  auto& context = Core::Context::GetInstance();
  context.CreateContext("ctx/abservice");
  context.PutData("ctx/abservice", "abserviceapibaseurl", sys::Object(std::string("http://127.0.0.1:1/v2")));
  EXPECT_EQ(TovelABTestApiAdapter::DefaultAdapterData().ApiUrl(), "http://127.0.0.1:1/v2");
  Core::Context::Destroy();
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ABTest

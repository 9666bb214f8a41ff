/*
 * Sends unified REST requests over real HTTP to a local server and checks both what the server
 * received and how its answer is reported. Request fills in a complete request aimed at that
 * server, Get starts it, and the callbacks append to successes or failures. AwaitOneOutcome then
 * steps the host's frames until one of those vectors grows. Each test registers the answer first,
 * then calls Get and AwaitOneOutcome in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/LogRedaction.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Core/Network/UnifiedRest/URCommonConsts.h"
#include "Source/Framework/Core/Network/tests/RestTesting/UnifiedRestFixtures.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;
using Testing::ChannelRequest;
using Testing::ChannelResponse;

// Adds only a public constructor, so the tests exercise the call forms inherited from the base
// class.
class Client : public URApiInternalAbstract {
 public:
  explicit Client(std::shared_ptr<IURApiAdapter> adapter) : URApiInternalAbstract(std::move(adapter)) {}
};

class UnifiedRestEndToEndTest : public stavo::testing::EngineTest {
 protected:
  LocalHttpServer server;
  Client client{std::make_shared<URApiAdapter>(std::make_shared<URWebRequestHttpAdapter>(
      std::make_shared<CoroutineController>(), URCommonConsts::HttpTimeout))};
  std::vector<std::shared_ptr<ChannelResponse>> successes;
  std::vector<URApiError> failures;

  void Get(std::shared_ptr<ChannelRequest> request) {
    client.Get<ChannelRequest, ChannelResponse>(
        std::move(request), [this](std::shared_ptr<ChannelResponse> r) { successes.push_back(std::move(r)); },
        [this](const URApiError& e) { failures.push_back(e); });
  }
  // The vectors accumulate over the whole test, so a second round must clear them first or the
  // wait ends on the old entry. The three further frames let a duplicate callback surface before
  // the count is checked.
  void AwaitOneOutcome() {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return successes.size() + failures.size() > 0; }));
    Host().RunFrames(3);
    EXPECT_EQ(successes.size() + failures.size(), 1U);
  }
  std::shared_ptr<ChannelRequest> Request() {
    auto request = std::make_shared<ChannelRequest>();
    // Replaces the fixture's default base with the local server's, which is what keeps the request
    // on this machine.
    request->Base = server.Url("");
    request->AppId = "plovix";
    request->Qid = "q1";
    request->Page = 2;
    // The token is issued at the current time because no fixed clock is installed here; an old one
    // would be refused before anything is sent.
    request->SetJwtToken(std::make_shared<Testing::DayToken>("tok", Time::TDateTime::UtcNow()));
    return request;
  }
};

TEST_F(UnifiedRestEndToEndTest, FilledRequestReachesTheServerAndItsAnswerIsRead) {
  // The answer is registered under the path alone, while the request arrives with its query
  // appended: Page = 2 becomes "?page=2" in the received target.
  server.Answer("/messaging/v1/app/plovix/channel/email/id/q1", HttpAnswer{200, {}, R"({"channel":"email"})", {}});
  Get(Request());
  AwaitOneOutcome();
  ASSERT_EQ(successes.size(), 1U);
  EXPECT_EQ(successes[0]->channel, "email");
  EXPECT_EQ(successes[0]->StatusCode, 200);

  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].target, "/messaging/v1/app/plovix/channel/email/id/q1?page=2");
  // Header returns a pointer, so each is checked with ASSERT before it is dereferenced on the next
  // line.
  ASSERT_NE(received[0].Header("Authorization"), nullptr);
  EXPECT_EQ(*received[0].Header("Authorization"), "Bearer tok");
  ASSERT_NE(received[0].Header("app-id"), nullptr);
  EXPECT_EQ(*received[0].Header("app-id"), "plovix");
}

TEST_F(UnifiedRestEndToEndTest, ServerErrorAndNon200StatusFailWithTheirKinds) {
  // A 500 is reported with the Network kind, whereas the 202 further down gets InvalidStatusCode:
  // a status outside the error range is still refused unless it is 200.
  server.Answer("/messaging/v1/app/plovix/channel/email/id/q1", HttpAnswer{500, {}, "boom", {}});
  Get(Request());
  AwaitOneOutcome();
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].ErrorType, HttpError::Network);
  EXPECT_EQ(failures[0].StatusCode, 500);

  // Without this the failure from the 500 would satisfy the next wait before the 202 arrives.
  failures.clear();
  server.Answer("/messaging/v1/app/plovix/channel/email/id/q1", HttpAnswer{202, {}, "later", {}});
  Get(Request());
  AwaitOneOutcome();
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].ErrorType, HttpError::InvalidStatusCode);
  // The body may carry the player's ids or tokens: the text names its size and fingerprint.
  EXPECT_EQ(failures[0].ErrorMessage, "Server invalid status code returned from server. StatusCode=202, Data=5 bytes #" +
                                          sys::LogRedaction::Fingerprint("later"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network

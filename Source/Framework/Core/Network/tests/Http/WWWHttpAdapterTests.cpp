#include "Source/Framework/Core/Network/Http/WWWHttpAdapter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/tests/Http/HttpAnswersTest.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Services::Compliance::SunsetState;
using Services::Compliance::Testing::SunsetActivationTesting;

class WWWHttpAdapterTest : public Testing::HttpAnswersTest {
 protected:
  WWWHttpAdapter adapter_{std::make_shared<CoroutineController>()};
};

TEST_F(WWWHttpAdapterTest, AnswersCarryHeadersAlwaysAndNoStatusCode) {
  server_.Answer("/w", {200, {{"X-Kind", "www"}}, "body", {}});
  adapter_.Get(server_.Url("/w"), Collect());
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::None);
  EXPECT_EQ(answer.StatusCode, 0);
  EXPECT_EQ(answer.Body, "body");
  EXPECT_EQ(answer.RawBody, (HttpBytes{'b', 'o', 'd', 'y'}));
  ASSERT_TRUE(answer.Headers.has_value());
  EXPECT_EQ(*answer.Headers->Find("STATUS"), "HTTP/1.1 200 OK");
  EXPECT_EQ(*answer.Headers->Find("X-Kind"), "www");
}

TEST_F(WWWHttpAdapterTest, BodyMakesAPostAndErrorsAreClientErrors) {
  server_.Answer("/gone", {404, {}, "missing", {}});
  adapter_.Post(server_.Url("/gone"), std::optional<std::string>("data"), Collect());
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::Client);
  EXPECT_EQ(answer.ErrorMessage, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(answer.Body, "missing");
  EXPECT_EQ(answer.StatusCode, 0);
  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].body, "data");
}

TEST_F(WWWHttpAdapterTest, PutGoesThroughTheEngineRequestAndKeepsHeadersOnlyWhenAsked) {
  server_.Answer("/put", {200, {{"X-Kind", "put"}}, "stored", {}});
  adapter_.Put(server_.Url("/put"), std::optional<std::string>("value"), Collect());
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::None);
  EXPECT_EQ(answer.Body, "stored");
  EXPECT_EQ(answer.StatusCode, 0);
  EXPECT_FALSE(answer.Headers.has_value());
  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "PUT");
  EXPECT_EQ(received[0].body, "value");
}

TEST_F(WWWHttpAdapterTest, TimesOutBySummedGameTimeButNeverWhileTimeStands) {
  server_.Answer("/slow", {200, {}, "late", std::chrono::seconds(60)});
  Host().SetFrameDelta(1.0);

  stavo::Time::SetTimeScale(0);
  adapter_.Get(server_.Url("/slow"), Collect());
  Host().RunFrames(20);
  EXPECT_TRUE(answers_.empty());

  stavo::Time::SetTimeScale(1);
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::Timeout);
  EXPECT_EQ(answer.ErrorMessage, "Timeout");
  EXPECT_EQ(answer.Body, "Timeout");
}

TEST_F(WWWHttpAdapterTest, SunsetPhase2RefusesOnTheNextFrameWithoutSending) {
  const SunsetActivationTesting sunset(SunsetState::Phase2);
  adapter_.Get(server_.Url("/any"), Collect());
  EXPECT_TRUE(answers_.empty());
  Host().Step();
  ASSERT_EQ(answers_.size(), 1U);
  EXPECT_EQ(answers_[0].ErrorType, HttpError::Client);
  EXPECT_EQ(answers_[0].ErrorMessage, "Sunset");
  Host().RunFrames(3);
  EXPECT_EQ(answers_.size(), 1U);
  EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network

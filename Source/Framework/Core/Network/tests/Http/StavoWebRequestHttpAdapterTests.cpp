/*
 * Sends requests through a web request adapter to a local HTTP server and checks the answer given
 * to the callback. The fixture drives a URWebRequestHttpAdapter, and the time-out test also calls
 * StavoWebRequestHttpAdapter::CreateStavoWebRequest directly. A call returns before its answer
 * exists; the tests then step frames until it arrives. A test that sends more than once clears
 * answers_ in between, because AwaitOneAnswer expects a single entry. Failures arrive as answers
 * with an ErrorType: Network for an error status, Timeout, or Client for a request that was
 * refused before sending.
 */
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Network/tests/Http/HttpAnswersTest.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Services::Compliance::SunsetState;
using Services::Compliance::Testing::SunsetActivationTesting;
using stavo::testing::HttpAnswer;

HttpBytes Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class HttpAdapterTest : public Testing::HttpAnswersTest {
 protected:
  // The 30 seconds are the default for calls that give no time-out of their own.
  URWebRequestHttpAdapter adapter_{std::make_shared<CoroutineController>(), 30.0F};
};

TEST_F(HttpAdapterTest, CompletedExchangeCarriesBodyBytesStatusAndAskedForHeaders) {
  server_.Answer("/ok", {200, {{"X-Served-By", "local"}}, "{\"v\":1}", {}});
  HttpHeaders headers;
  headers.Add("X-B", "2");
  headers.Add("X-A", "1");

  adapter_.Get(server_.Url("/ok?q=1"), Collect(), false, true, headers);
  // The callback must not run inside the call itself, so a caller can finish its own setup first.
  EXPECT_TRUE(answers_.empty());
  // The reference points into answers_, so it holds only until that vector is changed.
  const ResponseData& answer = AwaitOneAnswer();

  EXPECT_EQ(answer.ErrorType, HttpError::None);
  EXPECT_EQ(answer.StatusCode, 200);
  EXPECT_EQ(answer.Body, "{\"v\":1}");
  EXPECT_EQ(answer.RawBody, Bytes("{\"v\":1}"));
  EXPECT_FALSE(answer.ErrorMessage.has_value());
  ASSERT_TRUE(answer.Headers.has_value());
  ASSERT_NE(answer.Headers->Find("X-Served-By"), nullptr);
  EXPECT_EQ(*answer.Headers->Find("X-Served-By"), "local");

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].target, "/ok?q=1");
  // Only the test's own X- names are compared, since the transport adds headers such as Host.
  // Sorting makes the check independent of the order in which they arrive.
  std::vector<std::string> custom;
  for (const auto& [name, value] : received[0].headers) {
    if (name.starts_with("X-")) custom.push_back(name);
  }
  std::sort(custom.begin(), custom.end());
  EXPECT_EQ(custom, (std::vector<std::string>{"X-A", "X-B"}));
  EXPECT_EQ(received[0].Header("Content-Type"), nullptr);
}

TEST_F(HttpAdapterTest, StatusAloneNeverFailsACompletedExchangeBelow400) {
  for (const int status : {200, 201, 204}) {
    SCOPED_TRACE(status);
    // Without this, the second round would find the first round's answer and stop waiting at once.
    answers_.clear();
    // A 204 answer has no body by definition, so the server is given an empty one for it.
    server_.Answer("/s", {status, {}, status == 204 ? "" : "created", {}});
    adapter_.Post(server_.Url("/s"), std::optional<std::string>("x"), Collect());
    const ResponseData& answer = AwaitOneAnswer();
    EXPECT_EQ(answer.ErrorType, HttpError::None);
    EXPECT_EQ(answer.StatusCode, status);
  }
}

TEST_F(HttpAdapterTest, ErrorStatusIsNetworkWithTheErrorBodyAndEngineText) {
  server_.Answer("/missing", {404, {{"X-Reason", "gone"}}, "{\"error\":\"nope\"}", {}});
  // The third argument asks for bytes only, and the headers are not asked for, so the server's
  // X-Reason must not show up in the answer.
  adapter_.Get(server_.Url("/missing"), Collect(), true);
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::Network);
  EXPECT_EQ(answer.StatusCode, 404);
  // The text even though only bytes were asked for: the REST layers parse error bodies.
  EXPECT_EQ(answer.Body, "{\"error\":\"nope\"}");
  EXPECT_EQ(answer.RawBody, Bytes("{\"error\":\"nope\"}"));
  // The message is the status line of the reply, not the error text from its body.
  EXPECT_EQ(answer.ErrorMessage, "HTTP/1.1 404 Not Found");
  EXPECT_FALSE(answer.Headers.has_value());
}

TEST_F(HttpAdapterTest, OnlyBytesEmptiesTheTextOfASuccess) {
  // The byte 0xFF is never valid in UTF-8, so this body only survives if the raw bytes are kept
  // apart from the text.
  server_.Answer("/bin", {200, {{"X-Kind", "bin"}}, std::string("\x01\x02\xFF", 3), {}});
  adapter_.Get(server_.Url("/bin"), Collect(), true);
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::None);
  // The text is present but empty, unlike the sunset answer, which has no Body at all.
  EXPECT_EQ(answer.Body, "");
  EXPECT_EQ(answer.RawBody, (HttpBytes{0x01, 0x02, 0xFF}));
  EXPECT_FALSE(answer.Headers.has_value());
}

TEST_F(HttpAdapterTest, PayloadsReachTheServerAsGiven) {
  server_.Answer("/p", {200, {}, "ok", {}});
  struct Case {
    std::string name;
    // The call is stored and made later, so that each request goes out in its own round, after the
    // requests so far have been counted.
    std::function<void()> call;
    std::string method;
    std::string body;
  };
  const std::string url = server_.Url("/p");
  // The optionals are spelled out with their types to pick the text or the byte overload; an empty
  // and an absent text must both arrive as an empty body.
  const std::vector<Case> cases = {
      {"empty text", [&] { adapter_.Post(url, std::optional<std::string>(""), Collect()); }, "POST", ""},
      {"absent text", [&] { adapter_.Post(url, std::optional<std::string>(), Collect()); }, "POST", ""},
      {"utf-8 text", [&] { adapter_.Post(url, std::optional<std::string>("h\xC3\xA9"), Collect()); }, "POST",
       "h\xC3\xA9"},
      {"bytes", [&] { adapter_.Post(url, std::optional<HttpBytes>(Bytes("raw")), Collect()); }, "POST", "raw"},
      {"put text", [&] { adapter_.Put(url, std::optional<std::string>("put"), Collect()); }, "PUT", "put"},
      {"put bytes", [&] { adapter_.Put(url, std::optional<HttpBytes>(Bytes("pb")), Collect()); }, "PUT", "pb"},
  };
  for (const Case& current : cases) {
    SCOPED_TRACE(current.name);
    answers_.clear();
    // The server's list grows over all rounds, so each round compares with the count from before
    // its own call.
    const std::size_t before = server_.Requests().size();
    current.call();
    EXPECT_EQ(AwaitOneAnswer().ErrorType, HttpError::None);
    const auto received = server_.Requests();
    // Fatal, because back() on an empty list would be undefined.
    ASSERT_EQ(received.size(), before + 1);
    EXPECT_EQ(received.back().method, current.method);
    EXPECT_EQ(received.back().body, current.body);
    // No content type is made up for a body, neither for text nor for bytes.
    EXPECT_EQ(received.back().Header("Content-Type"), nullptr);
  }
}

TEST_F(HttpAdapterTest, TimeOutIsTheOverrideRoundedUpToWholeSeconds) {
  RequestData request;
  request.Method = HttpMethod::POST;
  request.Url = server_.Url("/t");
  request.Timeout = 2.5F;
  // The request's time-out is in whole seconds: 2.5 becomes 3, and 3.0 below stays 3 instead of
  // going up to 4.
  EXPECT_EQ(StavoWebRequestHttpAdapter::CreateStavoWebRequest(request)->timeout(), 3);
  request.Timeout = 3.0F;
  EXPECT_EQ(StavoWebRequestHttpAdapter::CreateStavoWebRequest(request)->timeout(), 3);

  // The override travels with a text payload; the engine's time-out text makes it a Timeout.
  server_.Answer("/slow", {200, {}, "late", std::chrono::seconds(10)});
  // The 0.5 is rounded up to one second, well below the server's delay of ten and the fixture's
  // default of 30, so a Timeout shows that the override was used.
  adapter_.Post(server_.Url("/slow"), std::optional<std::string>("x"), Collect(), false, std::nullopt, 0.5F);
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::Timeout);
  ASSERT_TRUE(answer.ErrorMessage.has_value());
  // Only the phrase is looked for, which leaves the rest of the engine's message open.
  EXPECT_NE(answer.ErrorMessage->find("Request timeout"), std::string::npos);
}

TEST_F(HttpAdapterTest, CallWithoutCallbackIsStillSent) {
  server_.Answer("/fire", {200, {}, "ok", {}});
  adapter_.Get(server_.Url("/fire"), nullptr);
  // There is no answer to wait for, so the server's own list has to show that the request arrived.
  EXPECT_TRUE(stavo::testing::StepUntil(Host(), [this] { return server_.Requests().size() == 1; }));
  // These frames let the exchange finish, which is when a missing callback would matter.
  Host().RunFrames(3);
}

TEST_F(HttpAdapterTest, UnusableUrlOrHeaderEndsInOneClientAnswer) {
  adapter_.Get("this is not a url", Collect());
  // Even a URL that can be refused at once is reported later, never inside the call.
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(AwaitOneAnswer().ErrorType, HttpError::Client);

  answers_.clear();
  HttpHeaders injected;
  // The CR LF in the value would add a second header line to the request.
  injected.Add("X-Ok", "a\r\nX-Injected: 1");
  adapter_.Get(server_.Url("/never"), Collect(), false, false, injected);
  EXPECT_TRUE(answers_.empty());
  const ResponseData& answer = AwaitOneAnswer();
  EXPECT_EQ(answer.ErrorType, HttpError::Client);
  EXPECT_TRUE(answer.ErrorMessage.has_value());
  // The refusal has to come before sending, so the server must have seen nothing.
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(HttpAdapterTest, SunsetPhase2RefusesOnTheNextFrameWithoutSending) {
  const SunsetActivationTesting sunset(SunsetState::Phase2);
  server_.Answer("/any", {200, {}, "ok", {}});
  adapter_.Put(server_.Url("/any"), std::optional<std::string>("x"), Collect());
  EXPECT_TRUE(answers_.empty());
  // One single step instead of AwaitOneAnswer, which would also accept an answer that came several
  // frames later.
  Host().Step();
  // Fatal, because front() on an empty vector would be undefined.
  ASSERT_EQ(answers_.size(), 1U);
  const ResponseData& answer = answers_.front();
  EXPECT_EQ(answer.ErrorType, HttpError::Client);
  EXPECT_EQ(answer.ErrorMessage, "Sunset");
  // No exchange took place, so the status is 0, and body, bytes and headers are absent, not empty.
  EXPECT_EQ(answer.StatusCode, 0);
  EXPECT_FALSE(answer.Body.has_value());
  EXPECT_FALSE(answer.RawBody.has_value());
  EXPECT_FALSE(answer.Headers.has_value());
  // More frames would bring out a second answer or a request sent late.
  Host().RunFrames(5);
  EXPECT_EQ(answers_.size(), 1U);
  EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network

/*
 * Drives the whole unified REST call path over a scripted transport, from filling and validating a
 * request to the callbacks, the cache and the task forms. A call either is refused on the spot,
 * leaving transport->sent empty, or is recorded there and stays open until the test calls
 * transport->Answer. Outcomes collects what reaches the caller, and Lifecycle records its hooks
 * and can refuse a response. The fixed clock makes token ages exact. No frames need stepping,
 * because an answer is delivered within the Answer call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/LogRedaction.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiInternalAbstract.h"
#include "Source/Framework/Core/Network/tests/RestTesting/ScriptedHttpAdapter.h"
#include "Source/Framework/Core/Network/tests/RestTesting/UnifiedRestFixtures.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Testing::ChannelRequest;
using Testing::ChannelResponse;
using Testing::DayToken;
using Testing::ScriptedHttpAdapter;
using Testing::SubscribeData;

// The fixed current time; TokenAged subtracts from it, so ages do not depend on when the tests
// run.
const sys::DateTime kNow(2024, 5, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);

class Client : public URApiInternalAbstract {
 public:
  explicit Client(std::shared_ptr<IURApiAdapter> adapter) : URApiInternalAbstract(std::move(adapter)) {}
};

// What reached the caller: each callback appends, so a test sees a second call as well as none.
struct Outcomes {
  std::vector<std::shared_ptr<ChannelResponse>> successes;
  std::vector<URApiError> failures;

  // The returned callback captures this, so the Outcomes object must stay in place and outlive any
  // call still waiting for its answer.
  URApiInternalAbstract::OnSuccess<ChannelResponse> OnSuccess() {
    return [this](std::shared_ptr<ChannelResponse> response) { successes.push_back(std::move(response)); };
  }
  URApiInternalAbstract::OnFail OnFail() {
    return [this](const URApiError& error) { failures.push_back(error); };
  }
  // Checks that there was no success and exactly one failure. EXPECT does not stop the test, so
  // at(0) is used: with no failure it throws, which fails the test, instead of reading past the
  // end.
  const URApiError& OnlyFailure() const {
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(failures.size(), 1U);
    return failures.at(0);
  }
};

// Records the order of the hooks and leaves a visible mark on the body, so a test can tell both
// that a hook ran and when.
class Lifecycle : public IURApiLifecycle {
 public:
  std::vector<std::string> calls;
  // While this is empty, ValidateResponse accepts; a text makes it refuse with that text as the
  // message.
  std::optional<std::string> refusal;

  void OnSetBody(URBaseObject& body) override {
    calls.push_back("OnSetBody");
    // The cast is unchecked, so this lifecycle may only be used in calls whose body is a
    // SubscribeData, or that have no body. The suffix shows up in the sent JSON only if the hook
    // runs before the body is serialised.
    static_cast<SubscribeData&>(body).address += ".signed";
  }
  void OnSentRequest(URBaseRequest&) override { calls.push_back("OnSentRequest"); }
  void OnReceiveResponse(URBaseResponse&) override { calls.push_back("OnReceiveResponse"); }
  bool ValidateResponse(const URBaseResponse&, std::optional<std::string>& errorMessage) override {
    calls.push_back("ValidateResponse");
    errorMessage = refusal;
    return !refusal;
  }
};

class UnifiedRestPipelineTest : public ::testing::Test {
 protected:
  // The members are initialised in declaration order, and the adapter needs the transport just as
  // the client needs the adapter, so these three must keep their order.
  std::shared_ptr<ScriptedHttpAdapter> transport = std::make_shared<ScriptedHttpAdapter>();
  std::shared_ptr<URApiAdapter> adapter = std::make_shared<URApiAdapter>(transport);
  Client client{adapter};
  Outcomes outcomes;
  Core::Testing::FixedClock clock{kNow};

  // Fills both placeholders of the path, app-id and qid, since a request with an unfilled one is
  // refused before it is sent.
  std::shared_ptr<ChannelRequest> Request(URRequestOptionsFlags options = URRequestOptionsFlags::Default) {
    auto request = std::make_shared<ChannelRequest>();
    request->AppId = "plovix";
    request->Qid = "q1";
    request->SetOptions(options);
    return request;
  }
  void Get(std::shared_ptr<ChannelRequest> request) {
    client.Get<ChannelRequest, ChannelResponse>(std::move(request), outcomes.OnSuccess(), outcomes.OnFail());
  }
  // Takes the age in seconds: TokenAged(100) was issued 100 seconds before kNow.
  static std::shared_ptr<DayToken> TokenAged(double seconds) {
    return std::make_shared<DayToken>("tok", Time::TDateTime(kNow + sys::TimeSpan::FromSeconds(-seconds)));
  }
};

TEST_F(UnifiedRestPipelineTest, A200AnswerIsReadIntoTheResponseAndReachesOnSuccessOnce) {
  auto request = Request(URRequestOptionsFlags::IncludeHeadersInResponse);
  request->SetJwtToken(TokenAged(100));
  request->SetTimeout(2.5F);
  Get(request);
  ASSERT_EQ(transport->sent.size(), 1U);
  const Testing::SentRequest& sent = transport->sent[0];
  EXPECT_EQ(sent.method, HttpMethod::GET);
  EXPECT_EQ(sent.url, "https://api.example.test/messaging/v1/app/plovix/channel/email/id/q1");
  // ElementsAre compares order as well as content, so a change in how headers are ordered fails
  // here too.
  EXPECT_THAT(std::vector(sent.headers->begin(), sent.headers->end()),
              ElementsAre(Pair("app-id", "plovix"), Pair("Authorization", "Bearer tok")));
  EXPECT_TRUE(sent.includeHeaders);
  EXPECT_EQ(sent.timeout, 2.5F);
  // The request is on its way but unanswered, so neither callback may have run yet.
  EXPECT_TRUE(outcomes.successes.empty() && outcomes.failures.empty());

  // The body's responseCode of 7 differs from the HTTP status of 200 on purpose, to show that
  // ResponseCode is read from the JSON and StatusCode from the transport.
  ResponseData answer = ScriptedHttpAdapter::Completed(200, R"({"channel":"email","responseCode":7})");
  answer.Headers = HttpHeaders();
  answer.Headers->Set("ETag", "x");
  transport->Answer(answer);
  ASSERT_EQ(outcomes.successes.size(), 1U);
  EXPECT_TRUE(outcomes.failures.empty());
  const ChannelResponse& response = *outcomes.successes[0];
  EXPECT_EQ(response.channel, "email");
  EXPECT_EQ(response.ResponseCode, 7);
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(response.Request(), request);
  EXPECT_EQ(response.RawResponse(), answer.RawBody);
  EXPECT_EQ(response.Headers->Find("ETag") != nullptr, true);
}

TEST_F(UnifiedRestPipelineTest, AnExpiredTokenIsRefusedInsideTheCallAndNothingIsSent) {
  auto request = Request();
  // One second beyond 24 hours under the fixed clock.
  request->SetJwtToken(TokenAged(86401));
  stavo::ConsoleCapture console;
  Get(request);
  EXPECT_TRUE(transport->sent.empty());
  // Read straight after Get with no answer scripted, which shows that the failure callback runs
  // before Get returns. StatusCode is empty because no server was involved.
  const URApiError& error = outcomes.OnlyFailure();
  EXPECT_EQ(error.ErrorType, HttpError::InvalidRequest);
  EXPECT_EQ(error.ErrorMessage, "Request cannot be validated.");
  EXPECT_EQ(error.StatusCode, std::nullopt);
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_THAT(console.Texts()[0], HasSubstr("JWT Token has expired."));
}

TEST_F(UnifiedRestPipelineTest, AnUnfilledPlaceholderIsRefusedInsideTheCall) {
  auto request = Request();
  // AppId and Qid are filled, but nothing supplies a value for region, so one placeholder survives
  // in the URL and the request is refused.
  request->Base = "https://api.example.test/${region}";
  stavo::ConsoleCapture console;
  Get(request);
  EXPECT_TRUE(transport->sent.empty());
  EXPECT_EQ(outcomes.OnlyFailure().ErrorMessage,
            "URL variable injection has failed. No need to make a request at this point.");
}

// One failing answer and the error it should produce. The name becomes the test's suffix, so it
// has to be unique and made of characters that gtest accepts in names.
struct AnswerCase {
  const char* name;
  ResponseData answer;
  std::optional<std::string> lifecycleRefusal;
  HttpError kind;
  std::string message;
  std::int64_t status;
};

class UnifiedRestAnswerTest : public UnifiedRestPipelineTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UnifiedRestAnswerTest, EveryFailedAnswerReachesOnFailOnceWithItsKindMessageAndStatus) {
  auto lifecycle = std::make_shared<Lifecycle>();
  lifecycle->refusal = GetParam().lifecycleRefusal;
  // The lifecycle is passed in every case, and its refusal is empty except in LifecycleRefusal, so
  // the other failures come from elsewhere in the pipeline.
  client.Get<ChannelRequest, ChannelResponse>(Request(), outcomes.OnSuccess(), outcomes.OnFail(), lifecycle);
  stavo::ConsoleCapture console;
  transport->Answer(GetParam().answer);
  const URApiError& error = outcomes.OnlyFailure();
  EXPECT_EQ(error.ErrorType, GetParam().kind);
  EXPECT_EQ(error.ErrorMessage, GetParam().message);
  EXPECT_EQ(error.StatusCode, GetParam().status);
}

// The cases fail at successive points: the status check, the transport, reading the JSON, the
// response's own validation, and the lifecycle. "{}" is readable but lacks a channel, while the
// "sms" body passes everything up to the lifecycle. For the transport failure the expected message
// is "HTTP/1.1 404" and not the "gone" given beside it. The status is kept in every case, even
// where a 200 ends as InvalidResponse.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnifiedRestAnswerTest,
    ::testing::Values(
        AnswerCase{"Status201", ScriptedHttpAdapter::Completed(201, R"({"channel":"email"})"), std::nullopt,
                   HttpError::InvalidStatusCode,
                   "Server invalid status code returned from server. StatusCode=201, Data=" +
                       sys::LogRedaction::SizeAndFingerprint(R"({"channel":"email"})"),
                   201},
        AnswerCase{"TransportFailure", ScriptedHttpAdapter::Failed(HttpError::Network, 404, "gone", "HTTP/1.1 404"),
                   std::nullopt, HttpError::Network, "HTTP/1.1 404", 404},
        AnswerCase{"UnreadableBody", ScriptedHttpAdapter::Completed(200, "<html>"), std::nullopt,
                   HttpError::InvalidResponse,
                   "Response could not be deserialized. Data='" + sys::LogRedaction::SizeAndFingerprint("<html>") + "'", 200},
        AnswerCase{"InvalidResponse", ScriptedHttpAdapter::Completed(200, "{}"), std::nullopt,
                   HttpError::InvalidResponse, "Response could not be validated. Message='channel missing'", 200},
        AnswerCase{"LifecycleRefusal", ScriptedHttpAdapter::Completed(200, R"({"channel":"sms"})"), "bad signature",
                   HttpError::InvalidResponse,
                   "Response could not be validated trough the Lifecycle. Message='bad signature'", 200}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// A request whose URL has no placeholders, for the forms that create the request themselves.
class PlainRequest : public URBaseRequest {
 public:
  std::string BaseUrl() const override { return "https://api.example.test"; }
  std::string UrlPath() const override { return "/subscribe"; }
};

TEST_F(UnifiedRestPipelineTest, CreatedRequestCarriesTheSignedBodyContentTypeAndToken) {
  auto lifecycle = std::make_shared<Lifecycle>();
  auto data = std::make_shared<SubscribeData>();
  data->address = "a@b";
  client.Post<PlainRequest, ChannelResponse>(data, outcomes.OnSuccess(), outcomes.OnFail(),
                                             URRequestOptionsFlags::Default, TokenAged(0), 4.0F, lifecycle);
  ASSERT_EQ(transport->sent.size(), 1U);
  const Testing::SentRequest& sent = transport->sent[0];
  const std::string json = R"({"address":"a@b.signed"})";
  EXPECT_EQ(sent.method, HttpMethod::POST);
  EXPECT_EQ(sent.bytes, HttpBytes(json.begin(), json.end()));
  // Content-Type was never set by the test; it comes from attaching a data object as the body.
  EXPECT_THAT(std::vector(sent.headers->begin(), sent.headers->end()),
              ElementsAre(Pair("Authorization", "Bearer tok"), Pair("Content-Type", "application/json")));
  EXPECT_EQ(sent.timeout, 4.0F);
  transport->Answer(ScriptedHttpAdapter::Completed(200, R"({"channel":"email"})"));
  EXPECT_EQ(outcomes.successes.size(), 1U);
  // The order is a contract: the body is changed before sending, and OnReceiveResponse runs before
  // ValidateResponse, so a lifecycle can work on the response before judging it.
  EXPECT_EQ(lifecycle->calls,
            (std::vector<std::string>{"OnSetBody", "OnSentRequest", "OnReceiveResponse", "ValidateResponse"}));
}

TEST_F(UnifiedRestPipelineTest, AnInvalidDataObjectFailsTheCallAndNothingIsSent) {
  stavo::ConsoleCapture console;
  // The default SubscribeData has an empty address and fails its own validation; that message
  // becomes the error's text, and the log names the data type.
  client.Put<PlainRequest, ChannelResponse>(std::make_shared<SubscribeData>(), outcomes.OnSuccess(), outcomes.OnFail());
  EXPECT_TRUE(transport->sent.empty());
  const URApiError& error = outcomes.OnlyFailure();
  EXPECT_EQ(error.ErrorType, HttpError::InvalidRequest);
  EXPECT_EQ(error.ErrorMessage, "address is empty");
  ASSERT_EQ(console.Lines().size(), 1U);
  EXPECT_THAT(console.Texts()[0],
              HasSubstr("BaseObject of 'SubscribeData' request data could NOT validated with following error: "
                        "address is empty"));
}

// The cache is looked up by response type and not by URL, so a request with another Qid gets the
// first one's answer. Requests that share a response type but expect different data should not use
// this option without flushing.
TEST_F(UnifiedRestPipelineTest, CachedAnswersServeEveryRequestOfTheResponseTypeUntilFlushed) {
  Get(Request(URRequestOptionsFlags::CacheInMemory));
  transport->Answer(ScriptedHttpAdapter::Completed(200, R"({"channel":"email"})"));

  auto other = Request(URRequestOptionsFlags::CacheInMemory);
  other->Qid = "another";
  Get(other);
  EXPECT_EQ(transport->sent.size(), 1U);
  ASSERT_EQ(outcomes.successes.size(), 2U);
  EXPECT_EQ(outcomes.successes[1]->channel, "email");
  // The cached answer is handed out with the request that asked for it now, not the one that first
  // fetched it.
  EXPECT_EQ(outcomes.successes[1]->Request(), other);

  Get(Request());  // without the option the cache is not asked
  EXPECT_EQ(transport->sent.size(), 2U);
  // An entry for this response type still exists at this point, so the third send below can only
  // be due to the flush.
  client.FlushInMemoryCache();
  Get(Request(URRequestOptionsFlags::CacheInMemory));
  EXPECT_EQ(transport->sent.size(), 3U);
}

// An accepted status whose body cannot be read is a failure, and a failure is never kept.
TEST_F(UnifiedRestPipelineTest, AnUnreadableAnswerIsNotKeptAndTheNextRequestIsSent) {
  Get(Request(URRequestOptionsFlags::CacheInMemory));
  transport->Answer(ScriptedHttpAdapter::Completed(200, "<html>gateway error</html>"));
  ASSERT_EQ(outcomes.failures.size(), 1U);
  EXPECT_EQ(outcomes.failures[0].ErrorType, HttpError::InvalidResponse);

  // The second request must reach the transport; had the unreadable body been kept, it would have
  // failed again from the cache with nothing sent.
  Get(Request(URRequestOptionsFlags::CacheInMemory));
  ASSERT_EQ(transport->sent.size(), 2U);
  transport->Answer(ScriptedHttpAdapter::Completed(200, R"({"channel":"email"})"));
  ASSERT_EQ(outcomes.successes.size(), 1U);
  EXPECT_EQ(outcomes.successes[0]->channel, "email");
}

// ForcedCache widens what is kept to answers that arrived with a refused status. The 404 is
// scripted as a transport failure, so the second request is sent; the 201 is kept, so the third
// fails from the cache and the count stays at 2.
TEST_F(UnifiedRestPipelineTest, ForcedCacheKeepsARefusedStatusButNeverATransportFailure) {
  const auto forced = URRequestOptionsFlags::CacheInMemory | URRequestOptionsFlags::ForcedCache;
  Get(Request(forced));
  transport->Answer(ScriptedHttpAdapter::Failed(HttpError::Network, 404, "", "HTTP/1.1 404"));
  Get(Request(forced));
  ASSERT_EQ(transport->sent.size(), 2U);
  transport->Answer(ScriptedHttpAdapter::Completed(201, "created"));
  Get(Request(forced));
  EXPECT_EQ(transport->sent.size(), 2U);
  // One transport failure, one refused 201, and the same 201 served again from the cache with its
  // kind and status intact.
  ASSERT_EQ(outcomes.failures.size(), 3U);
  EXPECT_EQ(outcomes.failures[2].ErrorType, HttpError::InvalidStatusCode);
  EXPECT_EQ(outcomes.failures[2].StatusCode, 201);

  // CacheInMemory alone never keeps a refused status.
  client.FlushInMemoryCache();
  // Sent as the third request. Its 201 is not kept, so the one after it goes out as the fourth.
  Get(Request(URRequestOptionsFlags::CacheInMemory));
  transport->Answer(ScriptedHttpAdapter::Completed(201, "created"));
  Get(Request(URRequestOptionsFlags::CacheInMemory));
  EXPECT_EQ(transport->sent.size(), 4U);
}

TEST_F(UnifiedRestPipelineTest, TaskFormsEndWithTheResponseOrAUrApiException) {
  auto request = Request();
  request->SetJwtToken(TokenAged(90000));
  stavo::ConsoleCapture console;
  const auto refused = client.GetAsync<ChannelRequest, ChannelResponse>(request);
  // The task is already faulted when GetAsync returns, because validation refuses the 90000 second
  // old token before anything is sent.
  ASSERT_TRUE(refused.IsFaulted());
  try {
    // Always throws, so the checks in the handler cannot be skipped silently; an exception of
    // another type leaves the test body and fails it.
    std::rethrow_exception(refused.FirstException());
  } catch (const URApiException& exception) {
    ASSERT_TRUE(exception.ApiError());
    EXPECT_EQ(exception.ApiError()->ErrorType, HttpError::InvalidRequest);
    EXPECT_EQ(exception.Message(), "InvalidRequest - Request cannot be validated.");
  }

  const auto answered = client.GetAsync<ChannelRequest, ChannelResponse>(Request());
  // Unlike the refused call, this one stays pending until the transport answers, and then
  // completes inside Answer.
  EXPECT_FALSE(answered.IsCompleted());
  transport->Answer(ScriptedHttpAdapter::Completed(200, R"({"channel":"push"})"));
  ASSERT_TRUE(answered.IsCompletedSuccessfully());
  EXPECT_EQ(answered.Result()->channel, "push");

  // A null data pointer also ends in a faulted task and is not thrown from PostAsync itself, so
  // callers can handle every failure shown here through the task.
  const auto misuse = client.PostAsync<PlainRequest, ChannelResponse>(std::shared_ptr<SubscribeData>());
  ASSERT_TRUE(misuse.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(misuse.FirstException()), URApiException);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network

/*
 * Checks StavoWebClient from creating a request to its WebResult, including events, retries,
 * timeouts and the sorting of errors. Part of the tests talk to a local HTTP server; the others
 * replace the proxy factory with a fake that plays a script of failures and records what it was
 * asked. Requests make progress only while the host is stepped, so a test sends, steps until the
 * task completes and then reads the result. Tests about elapsed time move the host's clock instead
 * of waiting, which keeps their numbers exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Core/Net/NetStatus.h"
#include "Sdk/Core/Net/StavoWebClient.h"
#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebErrors.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"

namespace Qalvi::Core::Net {
namespace {

using namespace StavoWebRequestImplementation;
using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;

// Attempts that end at once with a scripted error text, each after the given wall-clock seconds.
struct FakeAttempt {
  std::string error;
  double seconds = 0;
};

// Shared by a test and the proxies its factory creates. The test fills in the behaviour beforehand
// and reads sent and timeouts afterwards; because the counter lives here and not in a proxy, it
// runs on across attempts.
struct FakeScript {
  // Not owned, and must be set before the first Send, which dereferences it.
  stavo::HeadlessHost* host = nullptr;
  std::vector<FakeAttempt> attempts;
  // The timeout in force at each Send, in order, which shows how much time the client allowed that
  // attempt.
  std::vector<int> timeouts;
  std::size_t sent = 0;
  // Every attempt's answer headers; a stalled attempt never ends on its own.
  StringMap headers;
  bool stalls = false;
  float downloadProgress = 0;
};

// Stands in for the engine's request. Send returns at once: it moves the clock by the scripted
// seconds, sets the scripted error and, unless the script stalls, reports itself done.
class FakeProxy final : public IStavoWebRequestProxy {
 public:
  explicit FakeProxy(std::shared_ptr<FakeScript> script) : script_(std::move(script)) {}
  void InitializeStavoWebRequestProxy(const std::string&, const std::string&) override {}
  void SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw>) override {}
  void SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) override { download_ = std::move(handler); }
  const stavo::DownloadHandlerBuffer* downloadHandler() const override { return download_.get(); }
  float uploadProgress() const override { return 0; }
  float downloadProgress() const override { return script_->downloadProgress; }
  // No status code is reported, so the client has to find one in the headers or the error text, or
  // treat the failure as low-level.
  std::int64_t responseCode() const override { return 0; }
  std::optional<std::string> error() const override { return error_; }
  // The engine's error kind stays unknown, so the outcome depends on the error text alone.
  stavo::WebRequestError requestError() override { return stavo::WebRequestError::Unknown; }
  bool isDone() const override { return done_; }
  void Dispose() override {}
  StringMap GetResponseHeaders() const override { return script_->headers; }
  void Send() override {
    // Once the script runs out, its last entry repeats: with two entries, four sends use entries
    // 0, 1, 1, 1. The script needs at least one entry, otherwise at() throws.
    const FakeAttempt& attempt = script_->attempts.at(std::min(script_->sent++, script_->attempts.size() - 1));
    script_->timeouts.push_back(timeout_);
    // Makes the attempt appear to have taken that long without the test waiting.
    script_->host->AdvanceWallClock(sys::TimeSpan::FromSeconds(attempt.seconds));
    error_ = attempt.error;
    done_ = !script_->stalls;
  }
  void SetRequestHeader(const std::string&, const std::string&) override {}
  std::int32_t timeout() const override { return timeout_; }
  void SetTimeout(std::int32_t seconds) override { timeout_ = seconds; }
  bool IsTimedOut() const override { return false; }

 private:
  std::shared_ptr<FakeScript> script_;
  std::unique_ptr<stavo::DownloadHandlerBuffer> download_;
  std::optional<std::string> error_;
  bool done_ = false;
  std::int32_t timeout_ = 0;
};

class StavoWebClientTest : public stavo::testing::EngineTest {
 protected:
  // Runs before the members and the engine base are destroyed, so the task helper is cleaned up
  // while the client, the server and the host still exist.
  ~StavoWebClientTest() override { Tasks::StavoTaskUtil::Cleanup(); }

  // Steps the host until the task completes, since the answer is not processed without frames. It
  // uses EXPECT because ASSERT does not compile in a function that returns a value.
  WebResult Finish(const sys::Task<WebResult>& task) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  std::shared_ptr<StavoWebClient> client_ =
      std::make_shared<StavoWebClient>(NetSettings::Builder().Build(), nullptr);
  LocalHttpServer server_;
};

TEST_F(StavoWebClientTest, AnAnswerOf200SucceedsWithBodyAndHeadersAndRaisesOnSuccessOnce) {
  server_.Answer("/hello", HttpAnswer{200, {{"X-Answer", "yes"}}, "hi there"});
  int successes = 0;
  int starts = 0;
  client_->OnSuccess().Subscribe([&](WebClientBase& sender, const WebRequestEventArgs& args) {
    EXPECT_EQ(&sender, client_.get());
    EXPECT_TRUE(args.Result().has_value());
    ++successes;
  });
  // The start event comes before there is an answer, so it carries no result, unlike the success
  // event above.
  client_->OnRequestStarted().Subscribe([&](WebClientBase&, const WebRequestEventArgs& args) {
    EXPECT_FALSE(args.Result().has_value());
    ++starts;
  });
  const auto request = client_->CreateRequest(WebMethod::Get, server_.Url("/hello"), std::nullopt);
  request->Headers().Set("X-Asked", "1");
  const WebResult result = Finish(request->Send());
  ASSERT_TRUE(result.IsSuccessful()) << result.ToString();
  EXPECT_EQ(result.Response()->Status(), 200);
  EXPECT_EQ(result.Response()->Text(), "hi there");
  // The server sent "X-Answer": response headers are looked up without regard to case.
  EXPECT_EQ(result.Response()->GetHeader("x-answer"), "yes");
  EXPECT_EQ(result.Request(), request);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].method, "GET");
  ASSERT_NE(server_.Requests()[0].Header("X-Asked"), nullptr);
  request->Dispose();
}

TEST_F(StavoWebClientTest, ErrorStatusesFailWithTheBodyAndRetryOnlyGatewayErrors) {
  // Being retryable is a hint to the caller in the result. Of these three only 503 has it; 404 and
  // 500 count as final.
  const std::pair<int, bool> cases[] = {{404, false}, {500, false}, {503, true}};
  for (const auto& [status, retryable] : cases) {
    const std::string path = "/status" + std::to_string(status);
    server_.Answer(path, HttpAnswer{status, {}, "body " + std::to_string(status)});
    int errors = 0;
    const auto request = client_->CreateRequest(WebMethod::Get, server_.Url(path), std::nullopt);
    // Subscribing on the request and not on the shared client keeps the count to this one case.
    request->OnError().Subscribe([&](WebRequestBase&, const WebRequestEventArgs&) { ++errors; });
    const WebResult result = Finish(request->Send());
    ASSERT_FALSE(result.IsSuccessful()) << status;
    EXPECT_EQ(result.ErrorInfo()->Error().ErrorType(), WebError::Status) << status;
    EXPECT_EQ(result.IsRetryable(), retryable) << status;
    EXPECT_EQ(result.Response()->Status(), status);
    // A failed result still carries the response, so a caller can read the server's explanation.
    EXPECT_EQ(result.Response()->Text(), "body " + std::to_string(status));
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(StavoWebClientTest, AFormRequestPostsTheEncodedParameters) {
  server_.Answer("/form", HttpAnswer{200, {}, "ok"});
  StringMap parameters;
  // Covers the two kinds of escaping: a space becomes a plus sign, and an ampersand becomes %26 so
  // that it cannot be taken for the separator between parameters.
  parameters.Set("a", "1 2");
  parameters.Set("b", "&");
  const auto request = client_->CreateRequest(server_.Url("/form"), parameters);
  EXPECT_EQ(request->Method(), WebMethod::Post);
  // The body is already encoded before sending, and the server must receive exactly the same text.
  EXPECT_EQ(request->Text(), "a=1+2&b=%26");
  ASSERT_TRUE(Finish(request->Send()).IsSuccessful());
  const auto received = server_.Requests().at(0);
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.body, "a=1+2&b=%26");
  ASSERT_NE(received.Header("Content-Type"), nullptr);
  EXPECT_EQ(*received.Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(StavoWebClientTest, RefusedSendsCompleteAtOnceWithoutEvents) {
  server_.Answer("/once", HttpAnswer{200, {}, ""});
  int events = 0;
  // One counter serves both events, as a refused send may raise neither a start nor an error.
  const auto count = [&](WebClientBase&, const WebRequestEventArgs&) { ++events; };
  client_->OnRequestStarted().Subscribe(count);
  client_->OnError().Subscribe(count);

  const auto empty = client_->CreateRequest(WebMethod::Get, "", std::nullopt);
  const auto noUrl = empty->Send();
  // No frame has been stepped, so the refusal happened inside Send itself.
  ASSERT_TRUE(noUrl.IsCompleted());
  EXPECT_TRUE(noUrl.Result().ErrorInfo()->Message().ends_with(" No URL specified for web request."));
  EXPECT_TRUE(noUrl.Result().IsRetryable());

  const auto relative = client_->CreateRequest(WebMethod::Get, "not a url", std::nullopt);
  const auto invalid = relative->Send();
  ASSERT_TRUE(invalid.IsCompleted());
  EXPECT_EQ(invalid.Result().ErrorInfo()->Error().ErrorType(), WebError::UnknownError);
  EXPECT_TRUE(invalid.Result().ErrorInfo()->Message().starts_with("The URL given was not valid: not a url.  Exception: "))
      << invalid.Result().ErrorInfo()->Message();
  // Has to be checked before the next request, whose regular start would raise the counter.
  EXPECT_EQ(events, 0);

  const auto request = client_->CreateRequest(WebMethod::Get, server_.Url("/once"), std::nullopt);
  const auto first = request->Send();
  // A request can be sent once. The second call gets a failed task of its own, while the first
  // goes on and succeeds.
  const auto second = request->Send();
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_TRUE(second.Result().ErrorInfo()->Message().ends_with(" sent"));
  EXPECT_TRUE(Finish(first).IsSuccessful());
}

TEST_F(StavoWebClientTest, AHeldRequestCompletesOnlyOnceReleased) {
  server_.Answer("/held", HttpAnswer{200, {}, "late"});
  // Set before the request is created, because the request takes the flag over from its client, as
  // the next check shows.
  client_->SetHoldCompletion(true);
  const auto request = client_->CreateRequest(WebMethod::Get, server_.Url("/held"), std::nullopt);
  ASSERT_TRUE(request->HoldCompletion());
  const auto task = request->Send();
  // Full progress shows that the answer has arrived. The three frames after it give the request
  // the chance to complete, so an open task proves the hold and not a slow server.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return request->Progress() == 1.0f; }));
  Host().RunFrames(3);
  EXPECT_FALSE(task.IsCompleted());
  request->SetHoldCompletion(false);
  EXPECT_EQ(Finish(task).Response()->Text(), "late");
}

TEST_F(StavoWebClientTest, ARefusedConnectionIsRetriedThenGivenUp) {
  std::string url;
  {
    // The server lives only for this block. Its URL is kept, but nothing listens there any more,
    // so connecting is refused.
    const LocalHttpServer closed;
    url = closed.Url("/gone");
  }
  // The cast is needed because OnInternalWebError, which reports single attempts, belongs to the
  // concrete request type.
  const auto request = std::static_pointer_cast<StavoWebRequest>(client_->CreateRequest(WebMethod::Get, url, std::nullopt));
  std::vector<bool> willRetry;
  request->OnInternalWebError().Subscribe(
      [&](WebRequestBase&, const InternalWebErrorEventArgs& args) { willRetry.push_back(args.WillRetry()); });
  const WebResult result = Finish(request->Send());
  // One entry per failed attempt: three are followed by a retry, and the fourth is the last.
  EXPECT_EQ(willRetry, (std::vector<bool>{true, true, true, false}));
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_TRUE(result.ErrorInfo()->Message().starts_with("Gave up retrying after low-level network error: "))
      << result.ErrorInfo()->Message();
  EXPECT_TRUE(result.IsRetryable());
}

TEST_F(StavoWebClientTest, LowLevelFailuresAreRetriedWithinTheTotalTimeout) {
  Host().SetWallClock(sys::DateTime::UtcNow());
  auto script = std::make_shared<FakeScript>();
  script->host = &Host();
  // The first attempt uses up 6.5 seconds; the second entry takes no time and serves the three
  // remaining attempts.
  script->attempts = {{"-1005, The network connection was lost.", 6.5}, {"-1005, The network connection was lost.", 0}};
  client_->CreateStavoWebRequestProxy = [script] { return std::make_unique<FakeProxy>(script); };
  int errors = 0;
  client_->OnError().Subscribe([&](WebClientBase&, const WebRequestEventArgs&) { ++errors; });
  const auto request = client_->CreateRequest(WebMethod::Get, "http://127.0.0.1:1/", std::nullopt);
  const WebResult result = Finish(request->Send());
  // The timeout covers the whole request and not a single attempt. It starts at 15 seconds, and
  // after 6.5 of them 8.5 remain, passed on as 9 because it is rounded up to whole seconds. The
  // later attempts take no time, so 9 stays.
  EXPECT_EQ(script->timeouts, (std::vector<int>{15, 9, 9, 9}));
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_EQ(result.ErrorInfo()->Error().ErrorType(), WebError::NoInternet);
  EXPECT_EQ(result.ErrorInfo()->Message(),
            "Gave up retrying after low-level network error: -1005, The network connection was lost.");
  EXPECT_TRUE(result.IsRetryable());
  // Four attempts failed, yet the client raises its error event once, for the final result.
  EXPECT_EQ(errors, 1);
}

TEST_F(StavoWebClientTest, ARequestOutOfTimeBeforeItsNextAttemptRaisesItsErrorAndLeavesNoLag) {
  Host().SetWallClock(sys::DateTime::UtcNow());
  auto script = std::make_shared<FakeScript>();
  script->host = &Host();
  // 16 seconds exceed the total of 15, so the time is gone before a retry can begin, although this
  // error would otherwise be retried.
  script->attempts = {{"-1005, The network connection was lost.", 16}};
  client_->CreateStavoWebRequestProxy = [script] { return std::make_unique<FakeProxy>(script); };
  // Watches the same client, so it sees requests begin and end. If the request ended without its
  // event, the status would keep showing lag.
  const auto status = std::make_shared<NetStatus>(client_, std::make_shared<Threading::ImmediateThreadDispatcher>(),
                                                  std::make_shared<const NetSettings>(NetSettings::Builder().Build()));
  std::vector<WebError> errors;
  client_->OnError().Subscribe(
      [&](WebClientBase&, const WebRequestEventArgs& args) { errors.push_back(args.Result()->PeekError()); });

  const WebResult result = Finish(client_->CreateRequest(WebMethod::Get, "http://127.0.0.1:1/", std::nullopt)->Send());
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_EQ(result.ErrorInfo()->Error().ErrorType(), WebError::Timeout);
  EXPECT_EQ(result.ErrorInfo()->Message(), "Request timed out after 15 seconds.");
  EXPECT_TRUE(result.IsRetryable());
  EXPECT_EQ(script->sent, 1u) << "no time was left for a second attempt";
  // The request ends between two attempts here, and that path must raise the event too, exactly
  // once.
  EXPECT_EQ(errors, std::vector<WebError>{WebError::Timeout});
  EXPECT_FALSE(status->IsLagging()) << "the request's end was seen";
  status->Dispose();
}

TEST_F(StavoWebClientTest, ARequestWhoseProgressStallsForTheProgressTimeOutFailsRetryablyWithoutARetry) {
  auto script = std::make_shared<FakeScript>();
  script->host = &Host();
  script->attempts = {{"", 0}};
  // The attempt never reports itself done, so only the progress timeout can end the request.
  script->stalls = true;
  // The shorter progress timeout of 5 seconds comes from the settings, so this test needs a client
  // of its own.
  const auto client = std::make_shared<StavoWebClient>(
      NetSettings::Builder().DefaultProgressTimeoutTimeSpan(sys::TimeSpan::FromSeconds(5)).Build(), nullptr);
  client->CreateStavoWebRequestProxy = [script] { return std::make_unique<FakeProxy>(script); };
  const auto request = client->CreateRequest(WebMethod::Get, "http://127.0.0.1:1/", std::nullopt);
  const sys::Task<WebResult> sending = request->Send();

  // Progress last changes in the second round, when it goes from 0 to 0.2. After the third round
  // that is 3 seconds ago, below the limit of 5, although 9 seconds have passed since sending.
  for (const float progress : {0.0f, 0.2f, 0.2f}) {
    script->downloadProgress = progress;
    Host().Step(3);
  }
  EXPECT_FALSE(sending.IsCompleted()) << "progress 3 seconds ago keeps the request alive";
  // Now 6 seconds have gone by without progress, which is over the limit.
  Host().Step(3);

  const WebResult result = Finish(sending);
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_EQ(result.ErrorInfo()->Error().ErrorType(), WebError::ProgressTimeout);
  EXPECT_EQ(result.ErrorInfo()->Message(), "Request made no progress for 5 seconds and timed out.");
  EXPECT_TRUE(result.IsRetryable());
  // Retryable again means a hint to the caller: the client itself does not start a second attempt.
  EXPECT_EQ(script->sent, 1u);
}

TEST_F(StavoWebClientTest, AnAnswerWithoutAStatusCodeTakesItFromTheStatusHeaderOrTheErrorText) {
  struct Case {
    std::optional<std::string> statusHeader;
    std::string error;
    std::int32_t status;
    bool retryable;
  };
  // The code is read from a full status line, from a bare number, or, without the header, from the
  // number at the start of the error text.
  const Case cases[] = {{"HTTP/1.1 503 Service Unavailable", "Generic error", 503, true},
                        {"404", "Generic error", 404, false},
                        {std::nullopt, "500: Internal Server Error", 500, false}};
  for (const Case& one : cases) {
    auto script = std::make_shared<FakeScript>();
    script->host = &Host();
    script->attempts = {{one.error, 0}};
    if (one.statusHeader) script->headers.Add("STATUS", *one.statusHeader);
    client_->CreateStavoWebRequestProxy = [script] { return std::make_unique<FakeProxy>(script); };
    // The temporary request lives until the end of the full expression, so it still exists while
    // Finish steps the host.
    const WebResult result = Finish(client_->CreateRequest(WebMethod::Get, "http://127.0.0.1:1/", std::nullopt)->Send());

    ASSERT_FALSE(result.IsSuccessful()) << one.status;
    EXPECT_EQ(result.ErrorInfo()->Error().ErrorType(), WebError::Status) << one.status;
    EXPECT_EQ(result.Response()->Status(), one.status);
    EXPECT_EQ(result.IsRetryable(), one.retryable) << one.status;
    // An answer with a status ends the request at the first attempt, even for 503; the automatic
    // retries are for low-level failures.
    EXPECT_EQ(script->sent, 1u) << one.status;
  }
}

TEST_F(StavoWebClientTest, TheTextFormRedactsTheAuthorization) {
  const auto request = client_->CreateRequest(WebMethod::Post, "http://127.0.0.1/x", Utf8Bytes("body"));
  // The request is never sent. Its text form must name the header but hide the value, so that
  // printing a request does not reveal credentials.
  request->Headers().Set("Authorization", "Bearer secret");
  EXPECT_EQ(request->ToString(), "Post http://127.0.0.1/x  Payload: body\nrequest.header: Authorization = [Redacted]\n");
}

// A plain TEST without the engine fixture, as both functions work only on the values passed in.
TEST(StavoWebErrorsTest, ClassifiesTheEngineErrorTexts) {
  // A leading number decides ahead of the words: the lost connection text alone is a
  // NetworkingError, while the same text after -1005 gave NoInternet in the retry test. An HTTP
  // status line is not a network failure and stays UnknownError.
  const std::pair<const char*, WebError> cases[] = {
      {"-1001, timed out", WebError::Timeout},
      {"-1202, bad certificate", WebError::SslError},
      {"-999, cancelled", WebError::UnknownError},
      {"-1003, no host", WebError::NoDns},
      {"java.net.UnknownHostException: nowhere", WebError::NoDns},
      {"Cannot resolve destination host", WebError::NoInternet},
      {"Request timeout", WebError::Timeout},
      {"The network connection was lost.", WebError::NetworkingError},
      {"HTTP/1.1 404 Not Found", WebError::UnknownError},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(GetWebError(std::string(text)), error) << text;
  // No text means that no error occurred, which differs from a text that is not recognised.
  EXPECT_EQ(GetWebError(std::nullopt), WebError::None);
  const auto unknown = stavo::WebRequestError::Unknown;
  // Retrying is decided apart from the error type: the certificate failure is retried, the
  // cancelled request and the unknown host are not.
  EXPECT_TRUE(IsRetryableLowLevelNetworkError("-1202, bad certificate", unknown));
  EXPECT_FALSE(IsRetryableLowLevelNetworkError("-999, cancelled", unknown));
  EXPECT_FALSE(IsRetryableLowLevelNetworkError("java.net.UnknownHostException: nowhere", unknown));
  // The engine's error kind can decide on its own, whatever the text says.
  EXPECT_TRUE(IsRetryableLowLevelNetworkError("anything", stavo::WebRequestError::CannotConnectToHost));
  // Without an error text there is nothing to retry, even if the engine's error kind would call
  // for it.
  EXPECT_FALSE(IsRetryableLowLevelNetworkError(std::nullopt, stavo::WebRequestError::CannotConnectToHost));
}

}  // namespace
}  // namespace Qalvi::Core::Net

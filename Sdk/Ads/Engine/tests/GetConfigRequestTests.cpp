/*
 * Runs GetConfigRequest against a local engine server and checks what is sent, which callback is
 * reached and when a failed attempt is repeated. Send starts a request whose callbacks fill an
 * Outcome, and the tests then step the headless host until that outcome has ended. Pauses between
 * attempts follow the host's clock, so a test waits for the console line that announces a retry
 * and only then advances the time. Answers given through Script are used up first; after them the
 * server falls back to its standing answer, which Answer replaces.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Engine/LocalServer/RefusingPort.h"
#include "Engine/LocalServer/TestCertificateAuthority.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/GetConfigRequest.h"
#include "Sdk/Ads/Engine/StavoWebRequestProxy.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using HttpAnswer = stavo::testing::HttpAnswer;

// Keeps the map's own order, so that the order of the sent keys can be checked too.
std::vector<std::string> Keys(const Core::Util::LooseMap& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

class GetConfigRequestTest : public EngineRequestTest {
 protected:
  // The callbacks hold the outcome by reference, so it must outlive the request. They count
  // instead of setting a flag, which makes a callback that is reached twice visible. The request
  // is returned for tests that cancel it.
  std::shared_ptr<GetConfigRequest> Send(std::shared_ptr<GetConfigRequest> request, Outcome& outcome, int limit) {
    request->Execute(
        [&outcome](const Core::Util::LooseMapPtr& config) {
          ++outcome.successes;
          outcome.config = config;
        },
        [&outcome](const std::optional<std::string>& error) {
          ++outcome.failures;
          outcome.error = error;
        },
        limit);
    return request;
  }
  std::shared_ptr<GetConfigRequest> Send(Outcome& outcome, int limit) {
    return Send(std::make_shared<GetConfigRequest>(std::string("player-7"), std::string("token-abc")), outcome, limit);
  }
  // The info lines that announce a retry, in order.
  std::vector<std::string> RetryLines() const {
    std::vector<std::string> lines;
    for (const std::string& text : console_.Texts()) {
      if (text.find("Request failed! Retrying in") != std::string::npos) lines.push_back(text);
    }
    return lines;
  }
};

TEST_F(GetConfigRequestTest, PostsTheBodyAndHeadersOfTheProtocol) {
  const std::shared_ptr<UserContext> user = facade_->context->UserContext();
  user->SetFacebookId(std::string("fb-1"));
  // Set to a value other than the request's "player-7", so the check below can tell which of the
  // two was sent.
  user->SetPlayerId(std::string("player-of-context"));
  Outcome outcome;
  Send(outcome, 5);
  ASSERT_TRUE(StepUntilEnded(outcome));

  ASSERT_EQ(server_.Requests().size(), 1U);
  const EngineServerRequest sent = server_.Requests().front();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.base, "/adEngine");
  EXPECT_EQ(sent.path, "getInitConfig");
  ASSERT_NE(sent.Header("Content-Type"), nullptr);
  EXPECT_EQ(*sent.Header("Content-Type"), "application/json");
  ASSERT_NE(sent.Header("Authorization"), nullptr);
  EXPECT_EQ(*sent.Header("Authorization"), "token-abc");
  ASSERT_NE(sent.Header("Client-Id"), nullptr);
  EXPECT_EQ(*sent.Header("Client-Id"), "3");

  const Core::Util::LooseMapPtr body = sent.Json();
  ASSERT_NE(body, nullptr);
  EXPECT_THAT(Keys(*body), ElementsAre("context", "misc", "outputFormat"));
  EXPECT_EQ(body->Find("outputFormat")->ToString(), "json");
  // Compared in the raw text because the type matters: the body carries the client id as the
  // number 3, the header as the text "3".
  EXPECT_NE(sent.body.find(R"("misc":{"clientId":3})"), std::string::npos) << sent.body;
  const Core::Util::LooseMapPtr context = sent.Context();
  ASSERT_NE(context, nullptr);
  // Device keys first, then the user's; the request's player id replaces the context's in place.
  const std::vector<std::string> keys = Keys(*context);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "device.carrier");
  EXPECT_EQ(context->Find("alternateUserId.playerId")->ToString(), "player-7");
  // The Facebook id was set only on the user context, so the merge keeps its other entries when it
  // replaces the player id.
  EXPECT_EQ(context->Find("alternateUserId.facebookId")->ToString(), "fb-1");
  EXPECT_EQ(outcome.successes, 1);
  ASSERT_NE(outcome.config, nullptr);
  // Nothing was scripted, so this is the fake server's standing answer.
  EXPECT_EQ(outcome.config->Find("type")->ToString(), "native");
}

TEST_F(GetConfigRequestTest, ABlankPlayerIdLeavesTheContextsOwnAndTheTokenOverridesTheContexts) {
  const std::shared_ptr<UserContext> user = facade_->context->UserContext();
  user->SetPlayerId(std::string("player-of-context"));
  user->UserAuthInfo(std::string("sn"), std::string("qid"), std::string("context-token"));
  for (const std::optional<std::string>& token : {std::optional<std::string>("override"), std::optional<std::string>()}) {
    // Two spaces count as blank, so the context's player id stays. The body can be read before
    // Execute, which means that it is already filled on construction.
    const auto request = std::make_shared<GetConfigRequest>(std::string("  "), token);
    const sys::Object* playerId = request->Body().Find("context")->As<Core::Util::LooseMapPtr>()->get()->Find(
        "alternateUserId.playerId");
    ASSERT_NE(playerId, nullptr);
    EXPECT_EQ(playerId->ToString(), "player-of-context");
    Outcome outcome;
    Send(request, outcome, 1);
    ASSERT_TRUE(StepUntilEnded(outcome));
    const EngineServerRequest sent = server_.Requests().back();
    if (token) {
      ASSERT_NE(sent.Header("Authorization"), nullptr);
      EXPECT_EQ(*sent.Header("Authorization"), *token);
    } else {
      // An absent token passed to this constructor means no header at all, even though the context
      // holds one. Only the default construction further down falls back to the context's token.
      EXPECT_EQ(sent.Header("Authorization"), nullptr);
    }
  }
  // The parameters' recipe takes the context's token.
  Outcome outcome;
  Send(std::make_shared<GetConfigRequest>(), outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  ASSERT_NE(server_.Requests().back().Header("Authorization"), nullptr);
  EXPECT_EQ(*server_.Requests().back().Header("Authorization"), "context-token");
}

TEST_F(GetConfigRequestTest, AnAnswerThatIsNotAnObjectSucceedsWithNone) {
  // An array, a bare string, invalid JSON and an empty body all count as a successful call with a
  // null config, so a success callback must be ready for null.
  for (const char* body : {"[]", "\"text\"", "not json at all", ""}) {
    server_.Script(FakeEngineServer::GetInitConfig, {FakeEngineServer::Json(body)});
    Outcome outcome;
    Send(outcome, 1);
    ASSERT_TRUE(StepUntilEnded(outcome)) << body;
    EXPECT_EQ(outcome.successes, 1) << body;
    EXPECT_EQ(outcome.config, nullptr) << body;
  }
  EXPECT_THAT(console_.Texts(), Contains(HasSubstr("get config call completed successfully")));
}

// The engine's web request that keeps no download buffer, so that a success comes without a text.
class WithoutDownloadBuffer final : public IStavoWebRequestProxy {
 public:
  bool IsDone() const override { return inner_.IsDone(); }
  int Timeout() const override { return inner_.Timeout(); }
  void SetTimeout(int seconds) override { inner_.SetTimeout(seconds); }
  stavo::UploadHandlerRaw* UploadHandler() const override { return inner_.UploadHandler(); }
  void SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) override {
    inner_.SetUploadHandler(std::move(handler));
  }
  // The request looks here for the answer's text; null makes a finished success unreadable while
  // the rest of the exchange runs as usual.
  stavo::DownloadHandlerBuffer* DownloadHandler() const override { return nullptr; }
  // The offered handler is dropped and never reaches the inner request, in keeping with the null
  // returned above.
  void SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer>) override {}
  stavo::WebRequestResult Result() const override { return inner_.Result(); }
  std::optional<std::string> Error() const override { return inner_.Error(); }
  void Initialize(const std::string& url, const std::string& method) override { inner_.Initialize(url, method); }
  void SetRequestHeader(const std::string& name, const std::string& value) override {
    inner_.SetRequestHeader(name, value);
  }
  void SendWebRequest() override { inner_.SendWebRequest(); }
  void Abort() override { inner_.Abort(); }
  void Dispose() override { inner_.Dispose(); }

 private:
  StavoWebRequestProxy inner_;
};

TEST_F(GetConfigRequestTest, ASuccessWithoutATextToReadReachesTheFailureCallback) {
  // A valid answer with a success status, so the missing buffer is the one thing that can lead to
  // the failure.
  server_.Script(FakeEngineServer::GetInitConfig, {FakeEngineServer::Json(R"({"type":"stv"})")});
  AdEngineRequestParameters parameters;
  parameters.WebRequest = std::make_unique<WithoutDownloadBuffer>();
  Outcome outcome;
  Send(std::make_shared<GetConfigRequest>(std::move(parameters)), outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_EQ(outcome.failures, 1);
  // The outcome is a failure with a fixed text, not a success with an empty config as for an
  // unparsable answer.
  EXPECT_EQ(outcome.error, std::optional<std::string>(GetConfigRequest::NO_ANSWER_TEXT));
}

TEST_F(GetConfigRequestTest, AFailingServerIsAskedFiveTimesWithGrowingPauses) {
  server_.Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Status(503));
  Outcome outcome;
  const auto request = Send(outcome, 5);
  // Five attempts have four pauses between them, in seconds.
  const std::vector<double> pauses{1, 2, 3, 5};
  for (std::size_t pause = 0; pause < pauses.size(); ++pause) {
    // The retry line shows that the pause has begun. Advancing the time earlier would not count
    // towards it.
    ASSERT_TRUE(StepUntil([&] { return RetryLines().size() == pause + 1; }));
    EXPECT_EQ(Sent(), pause + 1);
    // Frames add a sixtieth of a second each: just short of the pause, no new send.
    Host().AdvanceRealTime(pauses[pause] - 0.1);
    Host().RunFrames(3);
    EXPECT_EQ(Sent(), pause + 1) << "pause " << pauses[pause];
    Host().AdvanceRealTime(0.1);
    ASSERT_TRUE(StepUntil([&] { return Sent() == pause + 2; }));
  }
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(Sent(), 5U);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  // The text is the status line of the failed answer, and it arrives once, after the last attempt,
  // not once per attempt.
  EXPECT_EQ(outcome.error, std::optional<std::string>("HTTP/1.1 503 Service Unavailable"));
  EXPECT_THAT(RetryLines(), ElementsAre(HasSubstr("BaseAdEngineRequest: Request failed! Retrying in 1 seconds..."),
                                        HasSubstr("Retrying in 2 seconds..."), HasSubstr("Retrying in 3 seconds..."),
                                        HasSubstr("Retrying in 5 seconds...")));
}

TEST_F(GetConfigRequestTest, LimitOneSendsOnce) {
  server_.Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Status(500));
  // Zero and negative limits act like 1: the first attempt is always made and never repeated.
  for (const int limit : {1, 0, -3}) {
    // The server counts over the whole test, so each row compares with its own starting point.
    const std::size_t before = Sent();
    Outcome outcome;
    Send(outcome, limit);
    ASSERT_TRUE(StepUntilEnded(outcome));
    EXPECT_EQ(Sent(), before + 1) << limit;
    EXPECT_EQ(outcome.failures, 1) << limit;
  }
  EXPECT_TRUE(RetryLines().empty());
}

// Each kind of failed attempt is sent again; the second answer is the standing one.
TEST_F(GetConfigRequestTest, EveryKindOfFailedAttemptIsRetried) {
  struct Case {
    const char* name;
    std::vector<HttpAnswer> script;
  };
  const std::vector<Case> cases{
      {"server error", {FakeEngineServer::Status(500)}},
      {"client error", {FakeEngineServer::Status(404)}},
      {"dropped connection", {FakeEngineServer::Dropped()}},
  };
  for (const Case& test : cases) {
    // Only the first attempt is scripted to fail; the retry then meets the standing answer and
    // succeeds.
    server_.Script(FakeEngineServer::GetInitConfig, test.script);
    const std::size_t before = Sent();
    Outcome outcome;
    Send(outcome, 2);
    ASSERT_TRUE(StepUntil([&] { return RetryLines().size() == 1; })) << test.name;
    // The first pause lasts one second, so a limit of 2 needs no more than this.
    Host().AdvanceRealTime(1);
    ASSERT_TRUE(StepUntilEnded(outcome)) << test.name;
    EXPECT_EQ(Sent(), before + 2) << test.name;
    EXPECT_EQ(outcome.successes, 1) << test.name;
    // The next row again waits for exactly one retry line, and the old line would satisfy that
    // wait too soon.
    console_.Clear();
  }
}

TEST_F(GetConfigRequestTest, ARejectedSuccessIsRetriedAndFailsWithoutAnErrorText) {
  AdEngineRequestParameters parameters;
  parameters.AuthToken = "token";
  int asked = 0;
  // Returning true asks for another attempt. The standing answer contains "native", so both
  // attempts are turned down although the server reported success.
  parameters.Retry = [&asked](const std::optional<std::string>& response) {
    ++asked;
    return response && response->find("native") != std::string::npos;
  };
  Outcome outcome;
  Send(std::make_shared<GetConfigRequest>(std::move(parameters)), outcome, 2);
  ASSERT_TRUE(StepUntil([&] { return RetryLines().size() == 1; }));
  Host().AdvanceRealTime(1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(Sent(), 2U);
  // The predicate is consulted on the last attempt as well, which is why a final answer can still
  // be rejected.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(outcome.failures, 1);
  // There was no transport or status error to report, so a failure callback must cope with an
  // absent text.
  EXPECT_EQ(outcome.error, std::nullopt);
}

TEST_F(GetConfigRequestTest, ARefusedConnectionIsRetried) {
  const stavo::testing::RefusingPort refusing;
  // Points the requests away from the fake server to a port that accepts no connection. It has to
  // happen before Send builds the request.
  BaseAdEngineRequest::SetServerOrigin(refusing.Url(""));
  Outcome outcome;
  Send(outcome, 2);
  ASSERT_TRUE(StepUntil([&] { return RetryLines().size() == 1; }));
  Host().AdvanceRealTime(1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.failures, 1);
  // Only the presence of a text is checked, as its wording is left open here.
  EXPECT_TRUE(outcome.error.has_value());
  EXPECT_EQ(RetryLines().size(), 1U);
}

// Waits out the client's ten seconds once.
TEST_F(GetConfigRequestTest, ATimedOutAttemptIsRetried) {
  // The delay of 12 seconds outlasts the client's ten, so the first attempt ends by timeout. The
  // second gets the standing answer at once.
  server_.Script(FakeEngineServer::GetInitConfig,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json("{}"), std::chrono::seconds(12))});
  Outcome outcome;
  Send(outcome, 2);
  // Given its own limit of 20 seconds because the timeout passes in real time and cannot be
  // skipped by advancing the host's clock.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return RetryLines().size() == 1; }, std::chrono::seconds(20)));
  Host().AdvanceRealTime(1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(Sent(), 2U);
  EXPECT_EQ(outcome.successes, 1);
}

TEST_F(GetConfigRequestTest, ACancelDuringThePauseRefusesTheRetry) {
  server_.Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Status(500));
  Outcome outcome;
  const auto request = Send(outcome, 5);
  ASSERT_TRUE(StepUntil([&] { return RetryLines().size() == 1; }));
  // No attempt is in flight at this point. The cancel takes effect when the pause ends and the
  // request refuses to start again.
  request->Cancel();
  Host().AdvanceRealTime(1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  // The retry was announced but never sent, and the failure callback is still reached, with the
  // refusal as its text.
  EXPECT_EQ(Sent(), 1U);
  EXPECT_EQ(outcome.error,
            std::optional<std::string>("Cannot reuse canceled request object. Create a new request object"));
  EXPECT_THAT(console_.Texts(), Contains(HasSubstr("BaseAdEngineRequest: Cannot reuse canceled request object")));
}

TEST_F(GetConfigRequestTest, ACancelDuringAnAttemptFailsWithTheAbortAndNoRetry) {
  server_.Answer(FakeEngineServer::GetInitConfig,
                 FakeEngineServer::Delayed(FakeEngineServer::Json("{}"), std::chrono::seconds(5)));
  Outcome outcome;
  const auto request = Send(outcome, 5);
  // Waits until the server has the request, so that the cancel meets a running attempt. The
  // answer's delay of five seconds keeps it open.
  ASSERT_TRUE(StepUntil([&] { return Sent() == 1; }));
  request->Cancel();
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.error, std::optional<std::string>("Request aborted"));
  // An abort is final: four attempts were left, yet no retry is announced.
  EXPECT_TRUE(RetryLines().empty());
}

TEST_F(GetConfigRequestTest, WithoutASeamOrAFacadeNothingIsSent) {
  AdEngineRequestParameters parameters;
  // Replaces the web request that default parameters bring along; other tests here leave that
  // member alone and do send.
  parameters.WebRequest = nullptr;
  Outcome outcome;
  Send(std::make_shared<GetConfigRequest>(std::move(parameters)), outcome, 5);
  // Checked without stepping the host, so the failure is reported from within Execute itself.
  EXPECT_EQ(outcome.error, std::optional<std::string>("WebRequest is null"));

  IAdEngineFacade::InstallLookup(nullptr);
  Outcome withoutFacade;
  Send(std::make_shared<GetConfigRequest>(), withoutFacade, 5);
  EXPECT_EQ(withoutFacade.failures, 1);
  // Gives a send that was merely put off a chance to show up before the count is checked.
  Host().RunFrames(5);
  EXPECT_EQ(Sent(), 0U);
}

// A token the engine cannot put in a header (a line break would start a header of its own).
TEST_F(GetConfigRequestTest, ATokenThatCannotBeAHeaderFailsUnsent) {
  Outcome outcome;
  // The line break would end the Authorization header and begin a second one. The request fails
  // inside Execute, before anything is sent, and a limit of 5 does not lead to a retry.
  Send(std::make_shared<GetConfigRequest>(std::string("player-7"), std::string("token\r\nX-Injected: 1")), outcome, 5);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_TRUE(outcome.error.has_value());
  Host().RunFrames(5);
  EXPECT_EQ(Sent(), 0U);
  EXPECT_TRUE(RetryLines().empty());
  // The rejected value is a token, so the error must not repeat it in the log either.
  for (const std::string& line : console_.Texts()) EXPECT_THAT(line, Not(HasSubstr("X-Injected"))) << line;
}

TEST(BackoffDelayTest, GrowsLikeFibonacci) {
  // Each delay is the sum of the two before it: attempt 5 waits 3 + 5 = 8 seconds, attempt 10
  // waits 34 + 55 = 89. Attempts below 1 give the shortest delay, 1.
  const std::vector<std::pair<int, float>> delays{{-4, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 5},
                                                  {5, 8},  {6, 13}, {7, 21}, {8, 34}, {10, 89}};
  for (const auto& [attempt, seconds] : delays) {
    EXPECT_EQ(BaseAdEngineRequest::GetFibonacciBackoffDelay(attempt), seconds) << attempt;
  }
}

TEST_F(GetConfigRequestTest, TheEnvironmentIsTakenOnceARun) {
  // The first request fixes the environment for those that follow, so the switch to production
  // after it has no effect on the second one.
  facade_->environment = QAPEnvironment::staging;
  const auto first = std::make_shared<GetConfigRequest>();
  facade_->environment = QAPEnvironment::production;
  const auto second = std::make_shared<GetConfigRequest>();
  EXPECT_EQ(first->Url(), server_.Origin() + "/adEngine-staging/getInitConfig");
  EXPECT_EQ(second->Url(), first->Url());
  Outcome outcome;
  Send(second, outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.successes, 1);
  // The URL is also checked at the server, which sees the staging base in the request it received.
  EXPECT_EQ(server_.Requests().back().base, "/adEngine-staging");

  // Without a facade at the first request: staging for the rest of the run.
  BaseAdEngineRequest::ResetForNewRun();
  IAdEngineFacade::InstallLookup(nullptr);
  const auto withoutFacade = std::make_shared<GetConfigRequest>();
  IAdEngineFacade::InstallLookup([this]() -> IAdEngineFacade* { return facade_.Get(); });
  EXPECT_EQ(withoutFacade->Url(), server_.Origin() + "/adEngine-staging/getInitConfig");
  // The facade is back and says production, but the fallback was fixed by the request made without
  // it and stays in force.
  EXPECT_EQ(std::make_shared<GetConfigRequest>()->Url(), withoutFacade->Url());
}

TEST_F(GetConfigRequestTest, ABodyTheWriterCannotProduceIsASingleSpace) {
  const auto request = std::make_shared<GetConfigRequest>();
  auto deep = std::make_shared<Core::Util::LooseMap>();
  Core::Util::LooseMapPtr level = deep;
  // Builds a chain of 300 maps, each holding the next under "n", which nests deeper than the
  // writer will go.
  for (int depth = 0; depth < 300; ++depth) {
    auto next = std::make_shared<Core::Util::LooseMap>();
    level->Set("n", next);
    level = next;
  }
  request->AddExtraParameterToRequest("deep", deep);
  // The writer's failure does not surface as an exception or an empty text; the body becomes one
  // space.
  EXPECT_EQ(request->SerializedBody(), " ");
}

// The request carries the player's tokens: it stays on the configured host.
TEST_F(GetConfigRequestTest, ARedirectIsNotFollowed) {
  stavo::testing::LocalHttpServer elsewhere;
  elsewhere.Answer("/collect", {200, {}, "{}", {}});
  // Status 307 asks the client to repeat the same method and body at the new address, so following
  // it would hand over the player's data.
  server_.Answer(FakeEngineServer::GetInitConfig, {307, {{"Location", elsewhere.Url("/collect")}}, "", {}});
  Outcome outcome;
  Send(outcome, 1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  EXPECT_EQ(outcome.failures, 1);
  // The redirect is reported as an error of its own kind, and with a limit of 1 it ends the
  // request.
  EXPECT_EQ(outcome.error, std::optional<std::string>("Redirect limit exceeded"));
  // The decisive check: the other server was never contacted.
  EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(GetConfigRequestTest, OverTlsTheServerIsVerified) {
  const stavo::testing::TestCertificateAuthority authority("Engine server tests");
  // Takes over as the target of the requests made from here on, with a certificate for the
  // loopback address issued by the test's own authority.
  FakeEngineServer secure(authority.Issue("127.0.0.1"));
  for (const bool trusted : {false, true}) {
    const std::filesystem::path trust = folder_.Path() / "authority.pem";
    authority.WriteCertificate(trust);
    // The variable names the file of accepted authorities. The first round points it at a file
    // that is never written, so the server's certificate cannot be verified; the second names the
    // authority's certificate. It is scoped to one round.
    const stavo::testing::ScopedVariable variable(
        "SSL_CERT_FILE", trusted ? std::optional<std::string>(trust.string()) : std::optional<std::string>(
                                                                                    (folder_.Path() / "none.pem").string()));
    Outcome outcome;
    Send(outcome, 1);
    ASSERT_TRUE(StepUntilEnded(outcome)) << trusted;
    EXPECT_EQ(outcome.successes, trusted ? 1 : 0) << outcome.error.value_or("");
  }
  // Two requests were made but one arrived: the first failed during the handshake, before any
  // header or body was sent.
  EXPECT_EQ(secure.Requests().size(), 1U);
}

TEST_F(GetConfigRequestTest, NothingOfTheBodyOrHeadersIsLogged) {
  // The most detailed level, so that lines which are normally held back are checked too. It is
  // static state and is set to Info again below.
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);
  facade_->context->UserContext()->UserAuthInfo(std::string("sn-1"), std::string("qid-1"), std::string("secret-sn-token"));
  // One failure followed by a success takes the request through its error, retry and success
  // paths, each of which may write to the log.
  server_.Script(FakeEngineServer::GetInitConfig, {FakeEngineServer::Status(500)});
  Outcome outcome;
  Send(std::make_shared<GetConfigRequest>(std::string("player-7"), std::string("secret-token")), outcome, 2);
  ASSERT_TRUE(StepUntil([&] { return RetryLines().size() == 1; }));
  Host().AdvanceRealTime(1);
  ASSERT_TRUE(StepUntilEnded(outcome));
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Info);
  // Makes sure that the token really was part of the body. Otherwise its absence from the log
  // would show nothing.
  ASSERT_NE(server_.Requests().back().body.find("secret-sn-token"), std::string::npos);
  for (const std::string& line : console_.Texts()) {
    // The shared word "secret" covers both the context's token in the body and the request's own
    // token in the header.
    EXPECT_THAT(line, Not(HasSubstr("secret"))) << line;
    EXPECT_THAT(line, Not(HasSubstr("player-7"))) << line;
  }
}

}  // namespace
}  // namespace Qalvi::QADE::testing

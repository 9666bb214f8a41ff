#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Base/LogRedaction.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Services/Common/Client/ServiceClientDecorator.h"
#include "Sdk/Services/Common/Utils/JsonText.h"
#include "ServiceClientFixture.h"

namespace Qalvi::Qdk::Services::Common::testing {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;
using ::Qalvi::Core::QLogger::testing::LogLine;
using Core::Net::WebMethod;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using stavo::testing::HttpAnswer;

const std::vector<std::pair<std::string, std::string>> kJson{{"Content-Type", "application/json"}};

std::string HeaderOf(const stavo::testing::ReceivedRequest& request, const std::string& name) {
  const std::string* value = request.Header(name);
  return value ? *value : "<absent>";
}

std::string Gunzip(const std::string& compressed) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  std::string plain(64 * 1024, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(plain.data());
  stream.avail_out = static_cast<uInt>(plain.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  plain.resize(stream.total_out);
  inflateEnd(&stream);
  return plain;
}

// {"pad": "aaa…"} of exactly `length` bytes.
std::string PaddedJson(std::size_t length) { return R"({"pad":")" + std::string(length - 10, 'a') + R"("})"; }

TEST_F(ServiceClientTest, AnAuthorizedJsonPostCarriesTheGatewayHeadersAndAnswersTheParsedMap) {
  server_.Answer("/optimize/v3/assignments", HttpAnswer{200, kJson, R"({"count":7,"ratio":1.5,"name":"x"})"});
  client_->SetSession(SessionWithToken("JWT.head.claims.sig"));
  auto params = std::make_shared<LooseMap>();
  params->Set("experiments", sys::Object(std::string("onboarding")));

  const ServiceClientJsonResult result =
      Finish(client_->RequestJson("optimize/v3/assignments", WebMethod::Post, params));

  ASSERT_TRUE(result.IsSuccessful()) << result.ToString();
  const LooseMap& answer = *result.ResponseValue();
  ASSERT_NE(answer.Find("count")->As<std::int64_t>(), nullptr);
  EXPECT_EQ(*answer.Find("count")->As<std::int64_t>(), 7);
  EXPECT_EQ(*answer.Find("ratio")->As<double>(), 1.5);
  ASSERT_EQ(server_.Requests().size(), 1u);
  const auto sent = server_.Requests()[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, "/optimize/v3/assignments");
  EXPECT_EQ(HeaderOf(sent, "Content-Type"), "application/json");
  EXPECT_EQ(HeaderOf(sent, "app-id"), kAppId);
  EXPECT_EQ(HeaderOf(sent, "Authorization"), "token JWT.head.claims.sig");
  EXPECT_EQ(HeaderOf(sent, "client-id"), "3");
  EXPECT_EQ(sent.body, R"({"experiments":"onboarding"})");
}

TEST_F(ServiceClientTest, APathWithOrWithoutItsLeadingSlashReachesTheSameUrlAndAGetSendsNoBody) {
  server_.Answer("/session", HttpAnswer{200, {}, "plain"});
  for (const char* uri : {"/session", "session"}) {
    const auto result = Finish(client_->RequestString(uri, WebMethod::Get, RequestText(R"({"ignored":true})")));
    ASSERT_TRUE(result.IsSuccessful()) << uri;
    EXPECT_EQ(result.ResponseValue(), "plain");
  }
  ASSERT_EQ(server_.Requests().size(), 2u);
  for (const auto& sent : server_.Requests()) {
    EXPECT_EQ(sent.target, "/session");
    EXPECT_EQ(sent.body, "");
    EXPECT_EQ(sent.Header("Content-Type"), nullptr);
    EXPECT_EQ(sent.Header("Authorization"), nullptr);
  }
}

TEST_F(ServiceClientTest, BodiesFromTheThresholdOnGoOutGzippedWhenThatSavesBytes) {
  struct Case {
    std::size_t length;
    bool callerEncoding;
    bool compressed;
  };
  const Case cases[] = {{600, false, true}, {511, false, false}, {512, true, true}};
  server_.Answer("/upload", HttpAnswer{200, {}, "ok"});
  LogCapture log;
  for (const Case& c : cases) {
    const std::string body = PaddedJson(c.length);
    ASSERT_EQ(body.size(), c.length);
    Core::Net::StringMap headers;
    if (c.callerEncoding) headers.Set("Content-Encoding", "br");
    const auto result = Finish(client_->RequestString("upload", WebMethod::Post, RequestText(body), ServiceSessionPtr(),
                                                      ServicesSettingsPtr(), headers));
    ASSERT_TRUE(result.IsSuccessful());
    const auto sent = server_.Requests().back();
    EXPECT_EQ(HeaderOf(sent, "Content-Encoding"), c.compressed ? "gzip" : "<absent>") << c.length;
    EXPECT_EQ(c.compressed ? Gunzip(sent.body) : sent.body, body) << c.length;
  }
  EXPECT_EQ(log.Containing("Overwriting the provided Content-Encoding headers with gzip.").size(), 1u);
}

TEST_F(ServiceClientTest, TheClientsOwnTimeOutEndsTheRequestAsARetryableTimeout) {
  server_.Answer("/slow", HttpAnswer{200, {}, "late", std::chrono::seconds(8)});
  client_ = NewClient(Settings().ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(0.5)));
  const auto result = Finish(client_->RequestString("slow", WebMethod::Get));
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_EQ(result.PeekError(), TransportError::Timeout);
  EXPECT_TRUE(result.IsRetryable());
  EXPECT_EQ(result.Response(), nullptr);
  EXPECT_NE(result.Request(), nullptr);
}

TEST_F(ServiceClientTest, FailedAnswersBecomeTransportErrors) {
  server_.Answer("/broken", HttpAnswer{500, kJson, R"({"error":"boom"})"});
  server_.Answer("/text", HttpAnswer{200, {}, "not json"});
  server_.Answer("/list", HttpAnswer{200, kJson, "[1,2]"});
  struct Case {
    const char* path;
    TransportError error;
    std::string message;
  };
  const Case cases[] = {{"broken", TransportError::InternalError, "Web request error."},
                        {"text", TransportError::CouldNotDeserializeResponse, ""},
                        {"list", TransportError::CouldNotDeserializeResponse, ""}};
  for (const Case& c : cases) {
    const ServiceClientJsonResult result = Finish(client_->RequestJson(c.path, WebMethod::Get));
    ASSERT_FALSE(result.IsSuccessful()) << c.path;
    EXPECT_EQ(result.PeekError(), c.error) << c.path;
    EXPECT_NE(result.Response(), nullptr) << c.path;
    if (!c.message.empty()) {
      EXPECT_EQ(result.ErrorInfo()->Message(), c.message);
    }
  }
  const auto broken = Finish(client_->RequestString("broken", WebMethod::Get));
  EXPECT_EQ(broken.Response()->Status(), 500);
  ASSERT_NE(broken.ErrorInfo()->InnerError(), nullptr);
}

TEST_F(ServiceClientTest, ADisposedClientOrAMissingPathAnswersAtOnceWithoutSending) {
  const auto noPath = client_->RequestString(ServiceUri(), WebMethod::Get);
  ASSERT_TRUE(noPath.IsCompleted());
  EXPECT_EQ(noPath.Result().PeekError(), TransportError::PreconditionFailed);
  EXPECT_EQ(noPath.Result().ErrorInfo()->Message(), "Service Client is disposed or uri is null");

  client_->Dispose();
  const auto json = client_->RequestJson("anything", WebMethod::Get);
  const auto simple = client_->SimpleRequestJson("anything", WebMethod::Get, RequestParams(), RequestHeaders());
  ASSERT_TRUE(json.IsCompleted() && simple.IsCompleted());
  EXPECT_EQ(json.Result().ErrorInfo()->Message(), "Service Client is disposed or uri is null");
  EXPECT_EQ(simple.Result().ErrorInfo()->Message(), "Service Client is disposed");
  EXPECT_EQ(client_->Settings(), nullptr);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ServiceClientTest, AnswersTheGatewayCallsSessionEndingReportTheExpiryOncePerReadySession) {
  struct Case {
    int status;
    const char* category;
    const char* message;
    bool expires;
  };
  const Case cases[] = {
      {403, "PBR.AUTH.EXPIRED", "", true},
      {403, "pbr.auth.invalidated", "", true},
      {403, "pbr.auth.networktokeninvalid", "", true},
      {403, "pbr.auth.exception", "QIS.ACCOUNT.accountNotFound", true},
      {403, "pbr.auth.exception", "qis.account.locked", false},
      {403, "pbr.auth.userunknown", "", false},
      {401, "pbr.auth.expired", "", false},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string path = "/denied" + std::to_string(index++);
    server_.Answer(path, HttpAnswer{c.status, {{"ERROR-CATEGORY", c.category}, {"ERROR-MESSAGE", c.message}}, "{}"});
    client_ = NewClient(Settings());
    client_->SetSession(SessionWithToken("JWT.a.b.c"));
    int expiries = 0;
    client_->SessionExpired().Subscribe([&](ServiceClientBase&) { ++expiries; });
    for (int attempt = 0; attempt < 2; ++attempt) {
      const auto result = Finish(client_->RequestString(path, WebMethod::Get));
      EXPECT_EQ(result.PeekError(), TransportError::InternalError) << path;
    }
    EXPECT_EQ(expiries, c.expires ? 1 : 0) << c.category << " " << c.message;
    client_->Dispose();
  }
}

TEST_F(ServiceClientTest, OnlyAnswersToRequestsOfTheNewestSessionCanEndIt) {
  server_.Answer("/expired", HttpAnswer{403, {{"ERROR-CATEGORY", "pbr.auth.expired"}}, "{}"});
  client_->SetSession(SessionWithToken("JWT.first.session.token"));
  int expiries = 0;
  client_->SessionExpired().Subscribe([&](ServiceClientBase&) { ++expiries; });

  const auto beforeNewSession = client_->RequestString("expired", WebMethod::Get);
  client_->SetSession(SessionWithToken("JWT.second.session.token"));
  Finish(beforeNewSession);
  EXPECT_EQ(expiries, 0);

  Finish(client_->RequestString("expired", WebMethod::Get));
  EXPECT_EQ(expiries, 1);
  client_->SetSession(SessionWithToken("JWT.third.session.token"));
  Finish(client_->RequestString("expired", WebMethod::Get));
  EXPECT_EQ(expiries, 2);
}

TEST_F(ServiceClientTest, TheLogShowsRequestsWithoutAuthorizationOrSecretsWhileTheBodyGoesOutWhole) {
  std::vector<std::pair<std::string, std::string>> answerHeaders = kJson;
  answerHeaders.emplace_back("Set-Cookie", "gw-session=cookie-secret; HttpOnly");
  server_.Answer("/profile",
                 HttpAnswer{200, answerHeaders, R"({"sso_token":"answer-secret","items":[{"token":"list-secret"}]})"});
  client_->SetSession(SessionWithToken("JWT.session.secret.token"));
  auto inner = std::make_shared<LooseMap>();
  inner->Set("token", sys::Object(std::string("deep-secret")));
  auto middle = std::make_shared<LooseMap>();
  middle->Set("inner", sys::Object(inner));
  auto params = std::make_shared<LooseMap>();
  params->Set("middle", sys::Object(middle));
  params->Set("secret", sys::Object(std::string("top-secret")));
  params->Set("visible", sys::Object(std::string("shown")));

  LogCapture log;
  ASSERT_TRUE(Finish(client_->RequestJson("profile", WebMethod::Post, params)).IsSuccessful());

  EXPECT_NE(server_.Requests().at(0).body.find("deep-secret"), std::string::npos);
  const auto requestLines = log.Containing("Request #0 - Service Call to profile: ");
  ASSERT_EQ(requestLines.size(), 1u);
  EXPECT_NE(requestLines[0].message.find(R"("Authorization":"[Redacted]")"), std::string::npos);
  EXPECT_NE(requestLines[0].message.find("shown"), std::string::npos);
  const auto answerLines = log.Containing("Response #0 - Service Call to profile completed: ");
  ASSERT_EQ(answerLines.size(), 1u);
  EXPECT_NE(answerLines[0].message.find(R"("Body":")" + sys::LogRedaction::SizeAndFingerprint(
                                            R"({"sso_token":"answer-secret","items":[{"token":"list-secret"}]})")),
            std::string::npos)
      << answerLines[0].message;
  for (const char* secret :
       {"deep-secret", "top-secret", "session.secret", "answer-secret", "list-secret", "cookie-secret"}) {
    for (const LogLine& line : log.Containing(secret)) {
      EXPECT_FALSE(line.category.starts_with("Qalvi.Qdk.")) << secret << " in " << line.message;
    }
  }
}

TEST_F(ServiceClientTest, ADecoratorSendsThroughTheDecoratedClientWithItsOwnSettings) {
  server_.Answer("/decorated/ping", HttpAnswer{200, {}, "pong"});
  const auto own =
      std::make_shared<const ServicesSettings>(Settings().QalviServiceUrl(server_.Url("/decorated/")).Build());
  const auto decorator = std::make_shared<ServiceClientDecorator>(client_, own);
  decorator->SetSession(SessionWithToken("JWT.decorated.session.token"));
  EXPECT_EQ(client_->Session(), decorator->Session());
  EXPECT_EQ(decorator->Settings(), own);

  ASSERT_TRUE(Finish(decorator->RequestString("ping", WebMethod::Get)).IsSuccessful());
  EXPECT_EQ(HeaderOf(server_.Requests().at(0), "Authorization"), "token JWT.decorated.session.token");
  decorator->Dispose();
  EXPECT_EQ(client_->Settings(), nullptr);
}

TEST_F(ServiceClientTest, ACurlCallRendersMethodHeadersBodyAndUrlWithoutTheSecrets) {
  const auto request = webClient_->CreateRequest(WebMethod::Post, "http://127.0.0.1:1/x", std::nullopt);
  request->Headers().Set("app-id", "a");
  request->Headers().Set("Authorization", "token JWT.session");
  EXPECT_EQ(ServiceClient::CurlCall(*request, std::string(R"({"k":1,"sso_token":"s1"})"), true),
            R"(curl -i -X POST -H 'app-id:a' -H 'Authorization:[Redacted]' -d '{"k":1,"sso_token":"[Redacted]"}' )"
            "http://127.0.0.1:1/x");
  EXPECT_EQ(ServiceClient::CurlCall(*request, std::nullopt, false),
            "-i -X POST -H 'app-id:a' -H 'Authorization:[Redacted]' http://127.0.0.1:1/x");
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common::testing

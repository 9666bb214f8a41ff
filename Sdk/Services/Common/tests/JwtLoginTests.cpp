#include <gtest/gtest.h>

#include <string>

#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Services/Common/Session/JwtLoginProvider.h"
#include "ServiceClientFixture.h"
#include "TestJwt.h"

namespace Qalvi::Qdk::Services::Common::testing {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;
using ::Qalvi::Core::QLogger::testing::LogLine;
using Core::Net::WebMethod;
using stavo::testing::HttpAnswer;

constexpr std::int64_t kExpiry = 4'102'444'800;  // 2100-01-01

TEST_F(ServiceClientTest, AJwtLogInAsksTheExternalHostForThePlayerAndInstallsTheSession) {
  server_.Answer("/external/session",
                 HttpAnswer{200, {{"Content-Type", "application/json"}}, R"({"playerId":123456})"});
  server_.Answer("/ping", HttpAnswer{200, {}, "pong"});
  const std::string jwt = JwtExpiringAt(kExpiry);
  const sys::Task<bool> ready = client_->WaitForReady();
  int readyEvents = 0;
  client_->AddReadyHandler([&](ServiceClientBase&) { ++readyEvents; });
  LogCapture log;

  const JwtLoginResult outcome = Finish(client_->SetSessionFromJwt(jwt));

  ASSERT_TRUE(outcome.IsSuccessful()) << outcome.ToString();
  const ServiceSessionPtr session = client_->Session();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->Qid(), Qid(123456));
  EXPECT_EQ(session->PlayerId(), Pid(123456));
  EXPECT_EQ(session->Snid(), Core::Util::Snid::QisGameAccount);
  EXPECT_EQ(session->Snuid().ToString(), "123456");
  EXPECT_EQ(session->Token(), jwt);
  EXPECT_EQ(session->Expires(), sys::DateTime::FromUnixMilliseconds(kExpiry * 1000));
  EXPECT_TRUE(session->HasToken() && session->HasPlayerId() && client_->HasUserAuth());
  ASSERT_TRUE(ready.IsCompleted());
  EXPECT_TRUE(ready.Result());
  EXPECT_EQ(readyEvents, 1);

  const auto asked = server_.Requests().at(0);
  EXPECT_EQ(asked.method, "GET");
  EXPECT_EQ(asked.target, "/external/session");
  ASSERT_NE(asked.Header("Authorization"), nullptr);
  EXPECT_EQ(*asked.Header("Authorization"), jwt);
  EXPECT_EQ(*asked.Header("app-id"), kAppId);
  EXPECT_EQ(*asked.Header("client-id"), "3");
  EXPECT_EQ(asked.body, "");

  ASSERT_TRUE(Finish(client_->RequestString("ping", WebMethod::Get)).IsSuccessful());
  EXPECT_EQ(*server_.Requests().at(1).Header("Authorization"), "token " + jwt);
  const std::string claims = jwt.substr(4);
  for (const LogLine& line : log.Lines()) {
    if (line.category.starts_with("Qalvi.Qdk.")) {
      EXPECT_EQ(line.message.find(claims), std::string::npos) << line.message;
    }
  }
}

TEST_F(ServiceClientTest, ARefusedLogInNamesItsReasonAndKeepsThePreviousSession) {
  struct Case {
    std::string jwt;
    HttpAnswer answer;
    ServiceClientJwtError error;
    std::string message;
    bool asks;
  };
  const std::string jwt = JwtExpiringAt(kExpiry);
  const HttpAnswer unused{200, {}, "{}"};
  const Case cases[] = {
      {"JWT.", unused, ServiceClientJwtError::Invalid, "Invalid JWT", false},
      {"Bearer abc.def.ghi", unused, ServiceClientJwtError::Invalid, "Invalid JWT", false},
      {JwtWithClaims(R"({"sub":"player"})"), unused, ServiceClientJwtError::Invalid, "Invalid JWT", false},
      {JwtWithClaims(R"({"exp":"soon"})"), unused, ServiceClientJwtError::Invalid, "Invalid JWT", false},
      {jwt, HttpAnswer{200, {}, R"({"playerId":0})"}, ServiceClientJwtError::Internal, "Invalid Player ID", true},
      {jwt, HttpAnswer{200, {}, R"({"playerId":"123"})"}, ServiceClientJwtError::Internal, "Invalid Player ID", true},
      {jwt, HttpAnswer{200, {}, "{}"}, ServiceClientJwtError::Internal, "Invalid Player ID", true},
      {jwt, HttpAnswer{401, {{"Error-Message", "player banned"}}, "{}"}, ServiceClientJwtError::Internal,
       "player banned", true},
      {jwt, HttpAnswer{500, {}, "{}"}, ServiceClientJwtError::Internal, "Invalid Player ID", true},
  };
  const ServiceSessionPtr previous = SessionWithToken("JWT.previous.session.token");
  client_->SetSession(previous);
  for (const Case& c : cases) {
    server_.Answer("/external/session", c.answer);
    const std::size_t before = server_.Requests().size();
    const JwtLoginResult outcome = Finish(client_->SetSessionFromJwt(c.jwt));
    ASSERT_FALSE(outcome.IsSuccessful()) << c.jwt;
    EXPECT_EQ(outcome.ErrorValue(), c.error) << c.jwt;
    EXPECT_EQ(outcome.ErrorInfo()->Message(), c.message) << c.jwt;
    EXPECT_EQ(server_.Requests().size() - before, c.asks ? 1u : 0u) << c.jwt;
    EXPECT_EQ(client_->Session(), previous);
  }
}

TEST_F(ServiceClientTest, AJwtWithoutAClaimsSegmentFailsInternallyWithTheDecodingError) {
  for (const char* jwt : {"JWT.onlyonesegment", "JWT.head.%%%%.sig"}) {
    const JwtLoginResult outcome = Finish(client_->SetSessionFromJwt(std::string(jwt)));
    ASSERT_FALSE(outcome.IsSuccessful()) << jwt;
    EXPECT_EQ(outcome.ErrorValue(), ServiceClientJwtError::Internal) << jwt;
    EXPECT_NE(outcome.ErrorInfo()->Exception(), nullptr) << jwt;
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ServiceClientTest, AnUnreachableExternalHostGivesTheTransportReason) {
  std::string closedUrl;
  {
    const stavo::testing::LocalHttpServer closed;
    closedUrl = closed.Url("/");
  }
  client_ =
      NewClient(Settings().QalviExternalServiceUrl(closedUrl).ServiceTimeoutTimeSpan(sys::TimeSpan::FromSeconds(30)));
  const JwtLoginResult outcome = Finish(client_->SetSessionFromJwt(JwtExpiringAt(kExpiry)));
  ASSERT_FALSE(outcome.IsSuccessful());
  EXPECT_EQ(outcome.ErrorValue(), ServiceClientJwtError::Internal);
  EXPECT_EQ(outcome.ErrorInfo()->Message(), "Web request error.");
}

TEST_F(ServiceClientTest, TheLogInProviderPassesTheClientsExpiryOnAndLogsOut) {
  server_.Answer("/external/session", HttpAnswer{200, {}, R"({"playerId":77})"});
  const auto provider = std::make_shared<JwtLoginProvider>(client_);
  int expiries = 0;
  provider->SessionExpired().Subscribe([&](JwtLoginProviderBase&) { ++expiries; });

  ASSERT_TRUE(Finish(provider->LoginWithJwt(JwtExpiringAt(kExpiry))).IsSuccessful());
  EXPECT_EQ(client_->Session()->Qid(), Qid(77));
  client_->RaiseSessionExpired();
  EXPECT_EQ(expiries, 1);

  provider->Logout();
  EXPECT_EQ(client_->Session(), nullptr);
  client_->RaiseSessionExpired();
  EXPECT_EQ(expiries, 1);

  provider->Dispose();
  const auto refused = Finish(provider->LoginWithJwt(JwtExpiringAt(kExpiry)));
  EXPECT_EQ(refused.ErrorInfo()->Message(), "Initialization Error");
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common::testing

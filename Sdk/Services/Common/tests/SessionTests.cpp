#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/Base64.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Sdk/Core/Net/WebClientNoOp.h"
#include "Sdk/Core/Platform/DeviceInfoDefault.h"
#include "Sdk/Services/Common/Client/ServiceClient.h"
#include "Sdk/Services/Common/Session/PlayerIdInfo.h"
#include "Sdk/Services/Common/Session/ServiceClientJwt.h"
#include "Sdk/Services/Common/Utils/JsonText.h"
#include "TestJwt.h"

namespace Qalvi::Qdk::Services::Common {
namespace {

using ::Qalvi::Core::QLogger::testing::LogCapture;

// The engine hosts the logger's console; the capture keeps the expected precondition failures.
class LoggedTest : public stavo::testing::EngineTest {
 protected:
  const LogCapture log_;
};

using PlayerIdsTest = LoggedTest;
using ServiceSessionTest = LoggedTest;

TEST_F(PlayerIdsTest, OnlyPositiveIdsAndUsableSnuidsAreKept) {
  EXPECT_EQ(Qid(7).Value(), 7);
  EXPECT_EQ(Qid(-5), Qid());
  EXPECT_EQ(Qid(0).ToString(), "0");
  EXPECT_EQ(Qid("123456789012").Value(), 123456789012);
  EXPECT_TRUE(Qid("12a").IsDefault());
  EXPECT_TRUE(Pid("-3").IsDefault());
  EXPECT_EQ(Pid(9).ToQid(), Qid(9));
  EXPECT_EQ(Pid::FromQid(Qid(9)), Pid(9));
  EXPECT_FALSE(Qid(9).Equals(sys::Object(Pid(9))));
  EXPECT_TRUE(Qid(9).Equals(sys::Object(Qid(9))));
  EXPECT_LT(Qid(2), Qid(10));

  for (const std::optional<std::string>& refused : {std::optional<std::string>(), std::optional<std::string>(""),
                                                    std::optional<std::string>("0"), std::optional<std::string>("1")}) {
    const Snuid snuid(refused);
    EXPECT_FALSE(snuid.Value().has_value());
    EXPECT_EQ(snuid.ToString(), "not set");
    EXPECT_EQ(snuid.GetHashCode(), 0u);
  }
  EXPECT_EQ(Snuid("10").ToString(), "10");
  EXPECT_LT(Snuid(), Snuid("10"));
  EXPECT_LT(Snuid("10"), Snuid("9"));
  EXPECT_EQ((QidInfo{Core::Util::Snid::QisGameAccount, Qid(5)}).ToString(),
            "snid = " + Core::Util::Snid::QisGameAccount.ToString() + ", qid = 5");
}

TEST_F(ServiceSessionTest, ADefaultQidStoresNothingAndTokensAndPlayerIdsAnnounceThemselves) {
  const ServiceSession refused(std::string("pw"), Qid(), Core::Util::Snid::QisGameAccount, Snuid("5"), 1);
  EXPECT_FALSE(refused.Password().has_value());
  EXPECT_FALSE(refused.Snid().has_value());

  ServiceSession session(std::nullopt, Qid(5), Core::Util::Snid::QisGameAccount, Snuid("5"), std::nullopt);
  int tokens = 0;
  int pids = 0;
  session.TokenSet().Subscribe([&](ServiceSession&) { ++tokens; });
  session.PidChanged().Subscribe([&](ServiceSession&) { ++pids; });
  session.SetToken(std::nullopt, sys::DateTime());
  EXPECT_FALSE(session.HasToken());
  session.SetToken(std::string("t"), sys::DateTime::FromUnixMilliseconds(1000));
  EXPECT_TRUE(session.Ready());
  session.SetPlayerId(Pid(5));
  session.SetPlayerId(Pid(5));
  session.SetPlayerId(Pid(6));
  EXPECT_EQ(tokens, 1);
  EXPECT_EQ(pids, 2);
  EXPECT_TRUE(session.HasPlayerId());
}

TEST(ServiceClientJwtTest, ClaimsSegmentsDecodeWithoutPaddingInEitherAlphabet) {
  // 16, 17 and 18 bytes: 22, 23 and 24 characters unpadded.
  for (const std::string& bytes : {std::string(16, 'x'), std::string(17, 'y'), std::string(18, 'z')}) {
    const std::string unpadded = testing::Base64Url(bytes);
    const auto decoded = ServiceClientJwt::ParseBase64WithoutPadding(unpadded);
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes) << unpadded.size();
  }
  const std::string special = "\xfb\xff\xfe";
  const auto urlSafe = ServiceClientJwt::ParseBase64WithoutPadding("-__-");
  const auto standard = ServiceClientJwt::ParseBase64WithoutPadding("+//+");
  EXPECT_EQ(std::string(urlSafe.begin(), urlSafe.end()), special);
  EXPECT_EQ(urlSafe, standard);
}

TEST(ServiceClientJwtTest, TheExpiryAndThePlayerIdAreReadOnlyFromIntegers) {
  EXPECT_EQ(ServiceClientJwt::GetJwtExpiration(testing::JwtExpiringAt(1'700'000'000)),
            sys::DateTime::FromUnixMilliseconds(1'700'000'000'000));
  EXPECT_FALSE(ServiceClientJwt::GetJwtExpiration(testing::JwtWithClaims(R"({"exp":1.5})")));
  EXPECT_FALSE(ServiceClientJwt::GetJwtExpiration(testing::JwtWithClaims(R"({"exp":99999999999999999})")));
  EXPECT_FALSE(ServiceClientJwt::GetJwtExpiration(testing::JwtWithClaims("[1]")));
  EXPECT_TRUE(ServiceClientJwt::ParseJwt("  ")->Empty());

  const auto playerId = [](const char* json) {
    return ServiceClientJwt::GetPlayerId(*ServiceUtils::ParseJsonObject(json));
  };
  EXPECT_EQ(playerId(R"({"playerId":123456})"), 123456);
  EXPECT_EQ(playerId(R"({"playerId":0})"), std::nullopt);
  EXPECT_EQ(playerId(R"({"playerId":"123"})"), std::nullopt);
  EXPECT_EQ(playerId(R"({"playerId":12.0})"), std::nullopt);
  EXPECT_EQ(playerId("{}"), std::nullopt);
}

class SessionStateTest : public LoggedTest {
 protected:
  std::shared_ptr<ServiceClient> client_ = std::make_shared<ServiceClient>(
      std::make_shared<Core::Net::WebClientNoOp>(),
      std::make_shared<const ServicesSettings>(ServicesSettings::Builder().QalviAppId("app").Build()),
      std::make_shared<Core::Platform::DeviceInfoDefault>());
};

TEST_F(SessionStateTest, ASessionThatGetsItsTokenLaterAnnouncesReadinessThen) {
  int ready = 0;
  client_->AddReadyHandler([&](ServiceClientBase&) { ++ready; });
  const sys::Task<bool> waiting = client_->WaitForReady();
  const ServiceSessionPtr session = ServiceClientJwt::CreateServiceSession(8);
  client_->SetSession(session);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(waiting.IsCompleted());
  EXPECT_FALSE(client_->HasUserAuth());

  session->SetToken(std::string("JWT.t"), sys::DateTime());
  EXPECT_EQ(ready, 1);
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_TRUE(client_->WaitForReady().IsCompleted());

  client_->SetInternalAuth();
  EXPECT_FALSE(client_->HasUserAuth());
  EXPECT_TRUE(client_->HasInternalAuth());
  client_->SetSession(session);
  EXPECT_FALSE(client_->WaitForReady().IsCompleted());
}

TEST_F(SessionStateTest, ADisposedClientAnswersNoneAndIgnoresSessions) {
  client_->Dispose();
  client_->SetSession(ServiceClientJwt::CreateServiceSession(8));
  EXPECT_EQ(client_->Session(), nullptr);
  EXPECT_FALSE(client_->WaitForReady());
  EXPECT_FALSE(client_->HasUserAuth());
  client_->Dispose();
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::Common

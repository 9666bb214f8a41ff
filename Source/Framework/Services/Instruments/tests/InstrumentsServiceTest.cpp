#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Base/Exception.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Services/Instruments/InstrumentsService.h"

namespace TovelGames::Framework::Services::Instruments {
namespace {

using Core::Infra::Environment;
using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;

using EnvironmentInfo = Core::Infra::Testing::EnvironmentApplicationInfo;

class InstrumentsServiceTest : public stavo::testing::EngineTest {
 protected:
  ~InstrumentsServiceTest() override {
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<Core::Infra::DefaultApplicationInfo>());
  }

  void UseEnvironment(Environment environment) {
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<EnvironmentInfo>(environment));
  }

  // Sandbox and production location origins and the server-time origin on one local server.
  InstrumentsServiceSettings LocalSettings() {
    InstrumentsServiceSettings settings = InstrumentsServiceSettings::Default();
    settings.LocationSharedSecret = "test-location-secret";
    settings.LocationUrlMappings = {{Environment::Development, server.Url("/sandbox")},
                                    {Environment::Test, server.Url("/sandbox")},
                                    {Environment::Staging, server.Url("/production")},
                                    {Environment::Production, server.Url("/production")}};
    for (auto& entry : settings.TimeUrlMappings) entry.second = server.Url("/time");
    return settings;
  }

  void AwaitAnswer() {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return successes + failures > 0; }));
    Host().RunFrames(2);
    EXPECT_EQ(successes + failures, 1);
  }

  LocalHttpServer server;
  std::unique_ptr<InstrumentsService> service;
  int successes = 0;
  int failures = 0;
  std::optional<std::string> ip;
  std::optional<std::tuple<std::string, std::string, std::string>> location;
  std::optional<std::int64_t> timestamp;

  void Start(InstrumentsServiceSettings settings) {
    service = std::make_unique<InstrumentsService>(std::move(settings));
    service->Awake();
    service->Start();
  }
  void GetPublicIp() {
    service->GetPublicIp([this](const std::string& address) { ip = address, ++successes; }, [this] { ++failures; });
  }
  void GetPublicIpAndLocation() {
    service->GetPublicIpAndLocation(
        [this](const std::string& address, const std::string& country, const std::string& where) {
          location = std::make_tuple(address, country, where);
          ++successes;
        },
        [this] { ++failures; });
  }
  void GetServerTimestamp() {
    service->GetServerTimestamp([this](std::int64_t value) { timestamp = value, ++successes; },
                                [this] { ++failures; });
  }
};

TEST_F(InstrumentsServiceTest, EachEnvironmentAsksItsOwnOriginAndServerTimeAlwaysTheSame) {
  server.Answer("/production/ip", HttpAnswer{200, {}, R"({"ipAddress":"1.2.3.4"})", {}});
  server.Answer("/sandbox/ip", HttpAnswer{200, {}, R"({"ipAddress":"5.6.7.8"})", {}});
  server.Answer("/time/", HttpAnswer{200, {}, R"({"responseTimestamp":1700000123456})", {}});
  struct Case {
    Environment environment;
    std::string ip;
  };
  for (const Case& c : {Case{Environment::Production, "1.2.3.4"}, Case{Environment::Development, "5.6.7.8"}}) {
    SCOPED_TRACE(static_cast<int>(c.environment));
    UseEnvironment(c.environment);
    Start(LocalSettings());
    successes = failures = 0;
    GetPublicIp();
    AwaitAnswer();
    EXPECT_EQ(ip, c.ip);
    successes = failures = 0;
    GetServerTimestamp();
    AwaitAnswer();
    EXPECT_EQ(timestamp, 1700000123456);
  }
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 4U);
  EXPECT_EQ(received[0].target, "/production/ip");
  EXPECT_EQ(received[1].target, "/time/");
  EXPECT_EQ(received[2].target, "/sandbox/ip");
  EXPECT_EQ(received[3].target, "/time/");
  for (const auto& request : received) EXPECT_EQ(request.method, "GET");
}

// Without the deployed location secret (no "ctx/deployment" in this test) the location calls fail at
// once and send nothing; the server time needs none.
TEST_F(InstrumentsServiceTest, WithoutTheDeployedSecretTheLocationCallsFailAndSendNothing) {
  InstrumentsServiceSettings settings = LocalSettings();
  settings.LocationSharedSecret = InstrumentsServiceSettings::Default().LocationSharedSecret;
  EXPECT_EQ(settings.LocationSharedSecret, "");
  Start(settings);
  GetPublicIp();
  GetPublicIpAndLocation();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(InstrumentsServiceTest, AnUnsignedLocationIsPassedOnWithoutTheCityAndAnEmptyAddressFails) {
  Start(LocalSettings());
  server.Answer("/production/ipAndLocation",
                HttpAnswer{200, {}, R"({"ipAddress":"1.2.3.4","country":"NL","city":"Delft","location":"52,4"})", {}});
  GetPublicIpAndLocation();
  AwaitAnswer();
  ASSERT_TRUE(location.has_value());
  EXPECT_EQ(*location, std::make_tuple(std::string("1.2.3.4"), std::string("NL"), std::string("52,4")));

  struct Case {
    const char* name;
    HttpAnswer answer;
  };
  for (const Case& c : {Case{"empty address", HttpAnswer{200, {}, R"({"ipAddress":"","country":"NL"})", {}}},
                        Case{"error status", HttpAnswer{500, {}, R"({"errorCode":7})", {}}},
                        Case{"not JSON", HttpAnswer{200, {}, "<html>", {}}}}) {
    SCOPED_TRACE(c.name);
    server.Answer("/production/ip", c.answer);
    successes = failures = 0;
    GetPublicIp();
    AwaitAnswer();
    EXPECT_EQ(failures, 1);
  }
}

TEST_F(InstrumentsServiceTest, AServerTimeIsOnlyWhatTheAnswerCarries) {
  Start(LocalSettings());
  struct Case {
    const char* body;
    std::optional<std::int64_t> timestamp;  // none: the error callback
  };
  for (const Case& c : {Case{R"({"responseTimestamp":0})", 0}, Case{R"({"responseTimestamp":-5})", -5},
                        Case{R"({"status":"ok"})", std::nullopt}, Case{R"({"responseTimestamp":null})", std::nullopt},
                        Case{"{}", std::nullopt}}) {
    SCOPED_TRACE(c.body);
    server.Answer("/time/", HttpAnswer{200, {}, c.body, {}});
    successes = failures = 0;
    timestamp.reset();
    GetServerTimestamp();
    AwaitAnswer();
    EXPECT_EQ(timestamp, c.timestamp);
    EXPECT_EQ(failures, c.timestamp ? 0 : 1);
  }
}

TEST_F(InstrumentsServiceTest, AnEnvironmentWithoutOriginAnswersTheErrorCallback) {
  InstrumentsServiceSettings settings = LocalSettings();
  settings.TimeUrlMappings.erase(Environment::Production);
  Start(settings);
  GetServerTimestamp();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(InstrumentsServiceTest, MissingCallbacksAreRefused) {
  Start(LocalSettings());
  EXPECT_THROW(service->GetPublicIp(nullptr, [] {}), sys::ArgumentNullException);
  EXPECT_THROW(service->GetServerTimestamp([](std::int64_t) {}, nullptr), sys::ArgumentNullException);
  EXPECT_TRUE(server.Requests().empty());
}

// A deployment points the production origins at its own hosts through the context; the sandbox stays.
TEST(InstrumentsServiceSettingsTest, TheDeploymentsContextReplacesTheProductionAndServerTimeOrigins) {
  auto& context = Core::Context::GetInstance();
  context.CreateContext("ctx/instrumentsservice");
  context.PutData("ctx/instrumentsservice", "LocationApiBaseUrl", sys::Object(std::string("http://127.0.0.1:1")));
  context.PutData("ctx/instrumentsservice", "TimeApiBaseUrl", sys::Object(std::string("http://127.0.0.1:2")));
  const InstrumentsServiceSettings configured = InstrumentsServiceSettings::Default();
  Core::Context::Destroy();
  EXPECT_EQ(configured.LocationUrlMappings.at(Environment::Production), "http://127.0.0.1:1");
  EXPECT_EQ(configured.LocationUrlMappings.at(Environment::Staging), "http://127.0.0.1:1");
  EXPECT_EQ(configured.LocationUrlMappings.at(Environment::Test), "https://instruments-sandbox.tovelgames.com");
  EXPECT_EQ(configured.TimeUrlMappings.at(Environment::Development), "http://127.0.0.1:2");
  EXPECT_EQ(InstrumentsServiceSettings::Default().LocationUrlMappings.at(Environment::Production),
            "https://instruments.tovelgames.com");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Instruments

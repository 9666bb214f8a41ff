/*
 * Runs AB-test registration and event tracking together and checks what really reaches the
 * collector: the test and variant keys must be in the uploaded payload while the player is in the
 * test and gone once they leave. The constructor prepares the context and the server's answers,
 * Load then builds and starts the services, and UploadedPayload searches the server's request log
 * for a tracked event. Services, context and SDK are global state, so each test clears them on
 * both sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/ABTest/Api/TovelABTestApiAdapter.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"
#include "Source/Framework/Services/ABTest/Legacy/LegacyABTestService.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/BufferType.h"
#include "Source/Framework/Services/Analytics/SDK/TA.h"
#include "Source/Framework/Services/Analytics/Service/AnalyticsService.h"
#include "Source/Framework/Services/Analytics/Service/tests/AnalyticsTestDoubles.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

using AnalyticsKeys = Analytics::AnalyticsServiceConsts::Context;
using stavo::testing::HttpAnswer;

// The legacy AB-test service beside the real analytics service, whose maker's SDK uploads every event
// to a local collector; the AB-test back-end answers from the same server.
class LegacyABTestAnalyticsTest : public stavo::testing::EngineTest {
 protected:
  LegacyABTestAnalyticsTest() {
    // Must come first: it drops whatever an earlier test left behind, and the secrets and settings
    // that follow would be lost if the context were destroyed after them.
    Reset();
    // The tests' own key and IV for the analytics buffer file, in the context just made afresh.
    secrets_.emplace(Core::Testing::ScopedDeploymentSecrets::Secrets{
        {"analyticsFileKey", "00112233445566778899aabbccddeeff"},
        {"analyticsFileIv", "0f0e0d0c0b0a09080706050403020100"}});
    Core::Caching::Cache::SetCacheDirectoryPath((folder_.Path() / "cache").string());
    auto& context = Core::Context::GetInstance();
    context.CreateContext(ABTestServiceSettingsKeys::Context);
    // No test implementation is put into the context, so the Weak policy is what lets k1 be
    // adopted.
    context.PutData(ABTestServiceSettingsKeys::Context, ABTestServiceSettingsKeys::TestImplementationPolicy,
                    sys::Object(TestImplPolicy::Weak), true);
    context.CreateContext(AnalyticsKeys::Name);
    context.PutData(AnalyticsKeys::Name, AnalyticsKeys::KeyApplicationId, sys::Object(std::string("plovix-app")), true);
    context.PutData(AnalyticsKeys::Name, AnalyticsKeys::KeyBufferType,
                    sys::Object(Analytics::SDK::Enums::BufferType::AsyncThreadSqlite), true);
    context.PutData(AnalyticsKeys::Name, AnalyticsKeys::KeyAnalyticsUrlProd, sys::Object(server.Url("/collect/")),
                    true);
    server.Answer("/collect/", HttpAnswer{200, {}, "ok", {}});
    // The instance arrives already ACCEPTED, so adopting it sends no notification. The
    // notify-status answer below serves the forced exit.
    server.Answer("/v2/register", HttpAnswer{200, {},
                                             R"({"status":"ok","testKey":"k1","variantKey":"v1","testStatus":)"
                                             R"("PUBLISHED","variantData":{},"testInstanceStatus":"ACCEPTED"})",
                                             {}});
    server.Answer("/v2/test/k1/notify-status",
                  HttpAnswer{200, {}, R"({"status":"ok","testKey":"k1","testInstanceStatus":"REJECTED"})", {}});
  }
  ~LegacyABTestAnalyticsTest() override { Reset(); }

  // The services go first, while the context and the SDK they were built on still exist.
  static void Reset() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    Analytics::SDK::TA::Release();
  }

  void Load() {
    Analytics::AnalyticsServiceSetup setup = Analytics::AnalyticsServiceSetup::Default();
    setup.whenAgeGateVerified = [](const std::function<void()>&) {};  // no attribution adapter joins
    analytics = std::make_shared<Analytics::AnalyticsService>(std::nullopt, std::move(setup));
    abTest = std::make_shared<LegacyABTestService>(std::make_shared<TovelABTestApiAdapter>(Core::Network::RestAdapterData(
        "AB-API", "4.4.0", "", {{Core::Infra::Environment::Production, server.Url("/v2")}})));
    // The handlers do nothing, but the legacy service refuses to start when none are attached, and
    // LoadServices below starts it.
    abTest->OnRegisterTestSuccess().Subscribe([](IABTestService&, const ABTestEventArgs&) {});
    abTest->OnRegisterTestFail().Subscribe([](IABTestService&, const ABTestErrorArgs&) {});
    abTest->OnExitTest().Subscribe([](IABTestService&, const ABTestEventArgs&) {});
    abTest->OnBootFlowCompleted().Subscribe([](IABTestService&) {});
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(std::make_shared<User::UserService>())
            .Add<CoreCompliance::ITRVNCoreComplianceService>(std::make_shared<Analytics::Testing::FakeCoreCompliance>())
            .Add<Analytics::IAnalyticsService>(analytics)
            .Add<IABTestService>(abTest));
  }

  // The payload of the one uploaded event named `name`, once it has arrived.
  nlohmann::ordered_json UploadedPayload(const std::string& name) {
    // Every pass goes through the whole request log again, since uploads arrive while the host is
    // stepped. If several events carry the name, the last one wins.
    std::optional<nlohmann::ordered_json> payload;
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] {
      for (const auto& request : server.Requests()) {
        // The AB-test calls reach this server too: only an event has both members.
        const auto event = nlohmann::ordered_json::parse(request.body, nullptr, false);
        // With exceptions turned off, a body that isn't JSON parses to a discarded value, which is
        // no object and is skipped here as well.
        if (!event.is_object() || !event.contains("d") || !event.contains("p")) continue;
        // The event's name is under "ev" in the "d" member, while its payload is the separate "p"
        // member.
        if (const auto& head = event.at("d"); head.is_object() && head.value("ev", "") == name) payload = event.at("p");
      }
      return payload.has_value();
    })) << "no upload of " << name;
    // After a timeout the failure is already recorded and a null JSON is returned. It contains no
    // keys, so a check that a key is absent would pass on it; the expectation above is what
    // reports the missing upload.
    return payload.value_or(nlohmann::ordered_json());
  }

  // Optional because it can be filled only after Reset has run, not while the members are being
  // constructed.
  std::optional<Core::Testing::ScopedDeploymentSecrets> secrets_;
  // Declared ahead of the service pointers, so it is destroyed after them.
  stavo::testing::LocalHttpServer server;
  std::shared_ptr<Analytics::AnalyticsService> analytics;
  std::shared_ptr<LegacyABTestService> abTest;
};

TEST_F(LegacyABTestAnalyticsTest, TheAdoptedTestIsOnEveryEventUntilThePlayerLeavesIt) {
  Load();
  // The keys come with the register answer, so an event tracked before loading has ended could
  // miss them.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return abTest->IsABTestLoaded(); }));
  ASSERT_TRUE(abTest->IsInABTest());

  Analytics::AnalyticsStringMap data;
  data.Set("score", "120");
  // Both events carry the same data, which leaves the player's test state as the only difference
  // between the payloads.
  analytics->TrackEvent("in_test", data);
  const nlohmann::ordered_json inTest = UploadedPayload("in_test");
  EXPECT_EQ(inTest.value("test_key", ""), "k1") << inTest.dump();
  EXPECT_EQ(inTest.value("variant_key", ""), "v1");

  ASSERT_TRUE(abTest->ForceToExitCurrentTest());
  // Tracked straight after the exit without stepping the host, so the keys have to be gone at once
  // and not only when the back-end confirms the rejection.
  analytics->TrackEvent("after_test", data);
  const nlohmann::ordered_json afterTest = UploadedPayload("after_test");
  EXPECT_FALSE(afterTest.contains("test_key")) << afterTest.dump();
  EXPECT_FALSE(afterTest.contains("variant_key")) << afterTest.dump();
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ABTest

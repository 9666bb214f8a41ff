/*
 * Runs the real analytics service and its TovelAnalyticsAdapter from a tracked event to the HTTP
 * request received by a local server. The fixture sets the secrets, clock, server answers and
 * context first; Load then registers the service with its neighbours, and tests publish events and
 * step the host until the uploads arrive. Preferences carry the once-only marks over a Relaunch,
 * while the container and the SDK are made anew. Settings must be in the context before Load or
 * Relaunch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/DateTime.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/BufferType.h"
#include "Source/Framework/Services/Analytics/SDK/TA.h"
#include "Engine/Attribution/AppsFlyerPlatform.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/SendAppsFlyerAttributionIdToTorvaneTask.h"
#include "Source/Framework/Services/Analytics/Service/Adapters/TovelAnalyticsAdapter.h"
#include "Source/Framework/Services/Analytics/Service/AnalyticsService.h"
#include "Source/Framework/Services/Analytics/Service/tests/AnalyticsTestDoubles.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using Keys = AnalyticsServiceConsts::Context;
using stavo::testing::HttpAnswer;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The service as the application loads it, its maker's SDK adapter uploading to a local collector.
class TovelAnalyticsAdapterTest : public stavo::testing::EngineTest {
 protected:
  // Resets first, so nothing from an earlier test is alive when the secrets, the clock and the
  // context are set.
  TovelAnalyticsAdapterTest() {
    Reset();
    // A key and IV of the tests' own in place of the deployed ones.
    secrets_.emplace(Core::Testing::ScopedDeploymentSecrets::Secrets{
        {"analyticsFileKey", "00112233445566778899aabbccddeeff"},
        {"analyticsFileIv", "0f0e0d0c0b0a09080706050403020100"}});
    // Fixes the time that events carry. Start is in seconds and the clock is set from
    // milliseconds, hence the factor of 1000.
    Host().SetWallClock(sys::DateTime::FromUnixMilliseconds(Start * 1000));
    server.Answer("/collect/", HttpAnswer{200, {}, "ok", {}});
    // Attribution ids go to an endpoint of their own below the collector's address, so it needs
    // its own answer.
    server.Answer("/collect/id-mapping", HttpAnswer{200, {}, "ok", {}});
    Core::Context::GetInstance().CreateContext(Keys::Name);
    Put(Keys::KeyApplicationId, std::string("plovix-app"));
    Put(Keys::KeyApplicationVersion, std::string("2.4.0"));
    Put(Keys::KeyBufferType, SDK::Enums::BufferType::AsyncThreadSqlite);
    Put(Keys::KeyAnalyticsUrlProd, server.Url("/collect/"));
  }
  ~TovelAnalyticsAdapterTest() override { Reset(); }

  // Clears the state that belongs to the process and not to the fixture. It runs at both ends of a
  // test, so neither the order of tests nor an early failure lets anything through.
  static void Reset() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    SDK::TA::Release();
    stavo::AppsFlyerPlatform::Shared().Reset();
    SendAppsFlyerAttributionIdToTorvaneTask::_sentOnceToken = false;
  }
  // Replaces a value already stored under the key, so a test can override the fixture's settings
  // or change its own between two launches.
  static void Put(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().PutData(Keys::Name, key, std::move(value), true);
  }

  // Optional so that the override starts in the constructor body, after Reset. As a member it also
  // lasts through the destructor's Reset, so the SDK is released while these secrets are still in
  // place.
  std::optional<Core::Testing::ScopedDeploymentSecrets> secrets_;

  // Loads the service in one batch with the three neighbours it is tested with. A test passes a
  // changed setup to alter how the service is put together, as the age gate test does.
  std::shared_ptr<AnalyticsService> Load(AnalyticsServiceSetup setup = AnalyticsServiceSetup::Default()) {
    service = std::make_shared<AnalyticsService>(std::nullopt, std::move(setup));
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<Testing::FixedUserService>())
                                                .Add<CoreCompliance::ITRVNCoreComplianceService>(coreCompliance)
                                                .Add<IAnalyticsService>(service));
    return service;
  }
  // A second launch: a new container and SDK over the same preferences.
  std::shared_ptr<AnalyticsService> Relaunch() {
    // The context stays as it is, so settings put before a relaunch apply to the new service. The
    // server also keeps its requests, so upload counts run across both launches.
    ServiceLocator::Instance().Destroy();
    SDK::TA::Release();
    persistence = Persistence::Testing::NewPreferencesPersistence();
    return Load();
  }
  std::shared_ptr<TovelAnalyticsAdapter> Adapter() const {
    return std::dynamic_pointer_cast<TovelAnalyticsAdapter>(service->GetImplementationById("TovelAnalytics"));
  }

  // The uploaded events whose custom name is `name`.
  std::vector<nlohmann::ordered_json> Uploaded(const std::string& name) const {
    std::vector<nlohmann::ordered_json> events;
    for (const auto& request : server.Requests()) {
      // Parsing with exceptions turned off gives a non-object for a body that is not JSON, and the
      // next test skips it before looking inside.
      const nlohmann::ordered_json event = nlohmann::ordered_json::parse(request.body, nullptr, false);
      if (event.is_object() && event["d"].is_object() && event["d"].value("ev", "") == name) events.push_back(event);
    }
    return events;
  }
  void AwaitUploads(const std::string& name, std::size_t count) {
    // Waits for at least the given count, so too many uploads pass here. A test that needs an
    // exact number has to check it afterwards.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return Uploaded(name).size() >= count; }))
        << "no upload of " << name;
  }

  static constexpr std::int64_t Start = 1'700'000'000;
  stavo::testing::LocalHttpServer server;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<Testing::FakeCoreCompliance> coreCompliance = std::make_shared<Testing::FakeCoreCompliance>();
  std::shared_ptr<AnalyticsService> service;
};

TEST_F(TovelAnalyticsAdapterTest, AnEventTrackedThroughTheServiceIsBufferedAndUploadedToTheCollector) {
  ASSERT_TRUE(Load()->IsReady());
  // The producer's value is merged into events tracked later, which is why variant_key appears in
  // the uploaded game_end although its data lacks it.
  service->AddConfigFromContext("variant_key", [] { return std::string("B"); });
  AnalyticsStringMap data;
  data.Set("score", "120");
  service->TrackEvent("game_end", data);

  AwaitUploads("game_end", 1);
  const nlohmann::ordered_json event = Uploaded("game_end").front();
  EXPECT_EQ(event["e"], "c");
  EXPECT_EQ(event["u"], "user-1");
  EXPECT_EQ(event["a"], "plovix-app");
  EXPECT_EQ(event["d"]["app_version"], "2.4.0");
  // Compares the text, which also fixes the key order: the event's own data, then the config, then
  // "o" and "t". The last is the wall clock set by the fixture, 1700000000, sent as a string.
  EXPECT_EQ(event["p"].dump(), R"({"score":"120","variant_key":"B","o":"1","t":"1700000000"})");
  // The test never tracks post_login itself; it comes from loading the service.
  AwaitUploads("post_login", 1);
  const std::vector<nlohmann::ordered_json> postLogin = Uploaded("post_login");
  EXPECT_EQ(postLogin.front()["p"]["idfa_authorized"], "True");
  EXPECT_EQ(postLogin.front()["p"]["idfa"], "00000000-0000-0000-0000-000000000000")
      << "no personal-data access: the default advertising id";
}

TEST_F(TovelAnalyticsAdapterTest, OnceOnlyRequestsAndTheAttributionIdAreSentOncePerInstall) {
  Load();
  AnalyticsStringMap mapping;
  mapping.Set("appsflyer_id", "af-1");
  // Publishes all three kinds twice. The two once-only kinds should arrive once, and the plain
  // request, marked false, both times.
  for (int i = 0; i < 2; ++i) {
    service->PublishEvent(std::make_shared<TrackEventRequest>("AppsFlyer", "appsflyer_id_mapping", mapping, true));
    service->PublishEvent(std::make_shared<TrackingProviderAttributionEvent>("AppsFlyer", "af-1"));
    service->PublishEvent(std::make_shared<TrackEventRequest>("AppsFlyer", "appsflyer_appopenttribution",
                                                              AnalyticsStringMap{}, false));
  }
  // Waiting for the second plain event shows that the second round has been uploaded too; the
  // extra frames below give a wrong duplicate time to appear before the counts are checked.
  AwaitUploads("appsflyer_appopenttribution", 2);
  AwaitUploads("id_mapping", 1);
  AwaitUploads("appsflyer_id_mapping", 1);
  Host().RunFrames(30);
  EXPECT_EQ(Uploaded("appsflyer_id_mapping").size(), 1u);
  ASSERT_EQ(Uploaded("id_mapping").size(), 1u);
  EXPECT_EQ(Uploaded("id_mapping").front()["p"]["adid"], "af-1");
  EXPECT_THAT(server.Requests(), Contains(::testing::Field(&stavo::testing::ReceivedRequest::target,
                                                           "/collect/id-mapping")));
  // The once-only mark is stored under "EventSent_" plus the event name, so changing that prefix
  // would let installs send such events again.
  EXPECT_TRUE(persistence->GetBool("EventSent_appsflyer_id_mapping", false));
  EXPECT_TRUE(persistence->GetBool("AttributionSent", false));
}

TEST_F(TovelAnalyticsAdapterTest, AReSendDateLetsAOnceOnlyEventGoOnceMoreFromThatDateOn) {
  Load();
  const auto purchase = std::make_shared<TrackEventRequest>("AppsFlyer", "first_purchase", AnalyticsStringMap{}, true);
  // Sent in the first launch, which leaves the mark that the relaunched service finds.
  service->PublishEvent(purchase);

  // The date is 1700000100, 100 seconds after the fixture's clock. At 1700000000 the event is
  // still skipped and no checkpoint is stored, so the lookup gives its default of 0.
  const sys::DateTime resendDate = sys::DateTime::FromUnixMilliseconds((Start + 100) * 1000);
  TovelAnalyticsAdapter::RevokeEventPersistencyMap revoke;
  revoke.Set("first_purchase", resendDate);
  Put(Keys::KeyRevokeEventPersistency, revoke);
  Relaunch();
  Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<TovelAnalyticsAdapter>()});
  const std::string skipped =
      "Event first_purchase sent previously. Skipping resending due to this event is required only one time.";
  service->PublishEvent(purchase);
  EXPECT_THAT(log.Plain(), Contains(skipped)) << "before the date";
  EXPECT_EQ(persistence->GetLong("EventSent_first_purchase_RevokeDate", 0), 0);

  // Without this the skip message from the first attempt would still be in the log and the check
  // for its absence would fail.
  log.Clear();
  // Moves the clock exactly onto the date, so the sending below shows that the date itself already
  // counts.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(100));
  service->PublishEvent(purchase);
  EXPECT_THAT(log.Plain(), Not(Contains(skipped)));
  // The checkpoint holds the date of the revocation that was used, 1700000100. The next publish
  // finds it and is skipped, so one date allows one more sending.
  EXPECT_EQ(persistence->GetLong("EventSent_first_purchase_RevokeDate", 0), Start + 100);
  service->PublishEvent(purchase);
  EXPECT_THAT(log.Plain(), Contains(skipped)) << "the checkpoint holds it back again";
  // One upload from the first launch and one from the re-send.
  AwaitUploads("first_purchase", 2);
}

TEST_F(TovelAnalyticsAdapterTest, TheAttributionSdksIdReachesTheCollectorsMappingEndpointOncePastTheAgeGate) {
  // Needed before Load, because the AppsFlyer adapter does not become ready without a developer
  // key.
  Put("AppsFlyerDevKey", std::string("devkey0123456789abcdef"));
  AnalyticsServiceSetup setup = AnalyticsServiceSetup::Default();
  // Reports the age gate as passed at once, within the call, so the adapter behind it is there as
  // soon as Load returns.
  setup.whenAgeGateVerified = [](std::function<void()> onVerified) { onVerified(); };
  ASSERT_TRUE(Load(std::move(setup))->IsReady());
  ASSERT_NE(service->GetImplementationById("AppsFlyer"), nullptr);
  EXPECT_EQ(stavo::AppsFlyerPlatform::Shared().CustomerUserId(), "user-1");

  // Compliance resolves the SDK's chain; the SDK then knows its id.
  stavo::AppsFlyerPlatform::Shared().SetDeviceId("af-device-9");
  // The test publishes nothing itself. Once the SDK has started, the frames stepped by
  // AwaitUploads let the attribution task find the id and publish both events.
  stavo::AppsFlyerPlatform::Shared().StartSDK();
  AwaitUploads("id_mapping", 1);
  AwaitUploads("appsflyer_id_mapping", 1);
  const nlohmann::ordered_json mapping = Uploaded("id_mapping").front();
  EXPECT_EQ(mapping["p"]["afid"], "af-device-9") << "the attribution adapter chose the field";
  EXPECT_EQ(mapping["p"]["idfa"], "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(Uploaded("appsflyer_id_mapping").front()["p"]["appsflyer_id"], "af-device-9");
}

// Covers three settings: the integer 5 given for a float cooldown is ignored and 3.0 stays, 500 is
// out of range and leaves 120, and 30 is accepted.
TEST_F(TovelAnalyticsAdapterTest, NumericSettingsApplyOnlyWithTheirExactTypeAndRange) {
  Put(Keys::KeyMaxBatchEventCooldownInSeconds, std::int32_t{5});
  Put(Keys::KeyWorkerThreadFpsFrequency, std::int32_t{500});
  Put(Keys::KeyMaxBatchEventCountToSent, std::int32_t{30});
  Load();
  ASSERT_TRUE(service->IsReady()) << "a setting out of range leaves the default and the adapter ready";
  // Refers to the config of the first launch. After Relaunch the adapter is a different one, so
  // the last check fetches its config again.
  const SDK::TAConfig& config = *Adapter()->Config();
  EXPECT_EQ(config.MaxBatchEventCooldownInSeconds, 3.0F) << "an integer cooldown is ignored";
  EXPECT_EQ(config.WorkerThreadFpsFrequency, 120);
  EXPECT_EQ(config.MaxBatchEventCountToSent, 30);

  // The same number as before, now a float, is accepted after the relaunch, so it was the type
  // that ruled it out.
  Put(Keys::KeyMaxBatchEventCooldownInSeconds, 5.0F);
  Relaunch();
  EXPECT_EQ(Adapter()->Config()->MaxBatchEventCooldownInSeconds, 5.0F);
}

TEST_F(TovelAnalyticsAdapterTest, WithoutAnApplicationIdTheAdapterAndSoTheServiceStayNotReady) {
  // Recreating the context drops everything the fixture put there; the version goes back in and
  // the application id stays out.
  Core::Context::GetInstance().CreateContext(Keys::Name, true);
  Put(Keys::KeyApplicationVersion, std::string("2.4.0"));
  EXPECT_FALSE(Load()->IsReady());
  // The adapter gives up before it initialises the SDK, so a missing id leaves no half-started SDK
  // behind.
  EXPECT_FALSE(SDK::TA::IsInitialized());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics

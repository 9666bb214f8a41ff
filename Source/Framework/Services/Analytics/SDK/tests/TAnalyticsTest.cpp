/*
 * Runs TAnalytics against a collector that accepts each event on the spot, so a test can read what
 * was sent right after the call; the TA facade is tested with configurations alone. The fixture
 * sets the wall clock to a fixed start and uses Host() to move time, run frames and inject pauses
 * or a quit. Constructing an SDK already sends its start events, so tests that look at later
 * traffic clear the collector first. A second SDK made in the same test finds the data of the
 * first and counts as a later start of the same install.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Paths/PathProvider.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/TA.h"
#include "Source/Framework/Services/Analytics/SDK/tests/SdkTestSupport.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A collector that accepts every event at once and keeps what it got.
class AcceptingCollector final : public Adapters::IHttpAdapter {
 public:
  // Records first and then reports success before returning, so the SDK sees the event
  // acknowledged within its own send call. The failure callback is never used. Events and urls
  // grow together, so the same index in both belongs to one send.
  void SendEvent(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback,
                 std::int64_t uid) override {
    events.push_back(anEvent);
    urls.push_back(config.GetEventEndPoint(anEvent));
    onSuccess(uid);
  }
  void SendAttribution(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback onFailure,
                       std::int64_t uid) override {
    // Attributions land in the same two lists as other events. The recorded address still tells
    // them apart, because it is worked out from the event itself.
    SendEvent(config, anEvent, std::move(onSuccess), std::move(onFailure), uid);
  }

  // Type letter, and for custom events ":" and the name.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const Event& ev : events) {
      std::string kind = ev.e.value_or("");
      if (ev.d && ev.d->Find("ev")) kind += ":" + ev.d->Find("ev")->value_or("");
      kinds.push_back(kind);
    }
    return kinds;
  }

  void Clear() {
    events.clear();
    urls.clear();
  }

  std::vector<Event> events;
  std::vector<std::string> urls;
};

class TAnalyticsTest : public stavo::testing::EngineTest {
 protected:
  // Set before a test body can create an SDK, so the time stamps in payloads are exact: an event
  // sent without advancing the clock carries t = 1700000000.
  TAnalyticsTest() { Host().SetWallClock(sys::DateTime::FromUnixMilliseconds(Start * 1000)); }
  // The field is static and keeps the first value it is given, so without this reset one test's
  // choice would reach the tests after it.
  ~TAnalyticsTest() override { TAnalytics::ResetAttributionIdField(); }

  std::shared_ptr<TAnalytics> NewSdk() {
    auto config = Testing::TestConfig();
    // ProcessNewIDFA is later measured against this "idfa-1", so changing it here changes which id
    // counts as new.
    config->SetIDFA("idfa-1").SetIDFV("idfv-1");
    return std::make_shared<TAnalytics>(config, stavo::Ref<Adapters::ISceneAdapter>(), collector);
  }
  std::filesystem::path DataFile(const std::string& name) const {
    return std::filesystem::path(Core::PathProvider::persistentDataPath()) / name;
  }

  static constexpr std::int64_t Start = 1'700'000'000;
  Testing::ScopedSystemInfo systemInfo;
  std::shared_ptr<AcceptingCollector> collector = std::make_shared<AcceptingCollector>();
};

TEST_F(TAnalyticsTest, TheFirstStartOfAnInstallTracksInstallLoginAndPostLoginAndLaterStartsNoInstall) {
  auto sdk = NewSdk();
  EXPECT_THAT(collector->Kinds(), ElementsAre("i", "l", "c:post_login"));
  EXPECT_EQ(sdk->GetSessionIndex(), 1);
  const Event& postLogin = collector->events[2];
  ASSERT_TRUE(postLogin.p);
  EXPECT_EQ(postLogin.p->Find("platform")->value_or(""), "android");
  EXPECT_EQ(postLogin.p->Find("sdk_version")->value_or(""), "4.15.0");
  EXPECT_EQ(postLogin.p->Find("idfa")->value_or(""), "idfa-1");
  // A null result means the key is absent altogether, not present without a value.
  EXPECT_EQ(postLogin.p->Find("idfa_authorized"), nullptr) << "no core compliance service in the container";
  // The first SDK is shut down and destroyed before the second is made. The index then goes on to
  // 2 although the object is new, and the install event is not repeated.
  sdk->Terminate();
  sdk.reset();

  collector->Clear();
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(1000));
  auto restarted = NewSdk();
  EXPECT_THAT(collector->Kinds(), ElementsAre("l", "c:post_login"));
  EXPECT_EQ(restarted->GetSessionIndex(), 2);
}

TEST_F(TAnalyticsTest, AResumeWithinFiveMinutesContinuesTheSessionAndALaterOneStartsTheNext) {
  auto sdk = NewSdk();
  std::vector<std::string> sessionEvents;
  // Subscribed after construction, so the creation of the first session is not in the list.
  sdk->OnSessionEnding().Subscribe([&] { sessionEvents.push_back("ending"); });
  sdk->OnSessionEnded().Subscribe([&] { sessionEvents.push_back("ended"); });
  sdk->OnSessionCreated().Subscribe([&] { sessionEvents.push_back("created"); });
  collector->Clear();

  sdk->OnApplicationPause(false);
  EXPECT_THAT(sessionEvents, IsEmpty()) << "a resume without a pause does nothing";

  sdk->OnApplicationPause(true);
  // 299 seconds is the longest whole-second pause that keeps the session: nothing is sent and the
  // index stays 1. At 300 seconds, tested next, the session is already a new one, with another
  // login and index 2.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(299));
  sdk->OnApplicationPause(false);
  EXPECT_THAT(collector->Kinds(), IsEmpty());
  EXPECT_EQ(sdk->GetSessionIndex(), 1);

  sdk->OnApplicationPause(true);
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(300));
  sdk->OnApplicationPause(false);
  EXPECT_THAT(collector->Kinds(), ElementsAre("l", "c:post_login"));
  EXPECT_EQ(sdk->GetSessionIndex(), 2);
  // Each pair of pause and resume raises ending, ended and created, even the short one that keeps
  // the index. Subscribers therefore cannot take "created" to mean a new session index.
  EXPECT_THAT(sessionEvents, ElementsAre("ending", "ended", "created", "ending", "ended", "created"));
}

TEST_F(TAnalyticsTest, TheEnginesPauseAndQuitReachTheSdkThroughItsLifeCycleSubscriber) {
  auto sdk = NewSdk();
  std::vector<std::string> sessionEvents;
  sdk->OnSessionEnded().Subscribe([&] { sessionEvents.push_back("ended"); });
  sdk->OnSessionCreated().Subscribe([&] { sessionEvents.push_back("created"); });
  // The SDK is not called directly here; the host passes the pause on. A frame is run after each
  // injection so that pause and resume arrive separately and in order.
  Host().InjectPause(true);
  Host().RunFrames(1);
  Host().InjectPause(false);
  Host().RunFrames(1);
  EXPECT_THAT(sessionEvents, ElementsAre("ended", "created"));

  Host().InjectQuit();
  Host().RunFrames(1);
  // The list grows by a single "ended": a quit ends the session and creates none.
  EXPECT_THAT(sessionEvents, ElementsAre("ended", "created", "ended")) << "quitting terminates the SDK";
}

TEST_F(TAnalyticsTest, AnEventTrackedOnAnotherThreadIsMadeOnTheMainThreadAtItsNextDispatch) {
  auto sdk = NewSdk();
  collector->Clear();
  AnalyticsStringMap parameters;
  parameters.Set("level", "4");
  std::thread worker([&] { sdk->TrackEvent("game_end", parameters); });
  worker.join();
  // The worker has been joined, so its call is complete, yet no event exists. Only the frames run
  // next on the main thread make it, which also means the collector is not touched by two threads.
  EXPECT_THAT(collector->Kinds(), IsEmpty());
  Host().RunFrames(2);
  ASSERT_THAT(collector->Kinds(), ElementsAre("c:game_end"));
  // The caller's parameters come first in the payload, followed by the SDK's own entries.
  EXPECT_THAT(EventJson::Serialize(collector->events[0]),
              HasSubstr(R"("p":{"level":"4","o":"1","t":"1700000000"})"));
}

// The event line at Info shows the event with its purchase tokens and signatures redacted; the
// collector still gets them.
TEST_F(TAnalyticsTest, TheEventLogLineCarriesNoPurchaseTokenOrSignature) {
  auto& logger = Core::Logging::Logger::Factory::Create<TAnalytics>();
  logger.SetLevel(Core::Logging::LogLevel::Info);
  auto sdk = NewSdk();
  // Begins after the SDK has been built, so the log lines of the start events are not captured.
  stavo::ConsoleCapture console;
  AnalyticsStringMap parameters;
  parameters.Set("purchaseToken", "tok-secret-1");
  parameters.Set("signature", "sig-secret-1");
  parameters.Set("sku", "coins_100");
  sdk->TrackRevenue(199, parameters);
  // The level is taken back before the first ASSERT, which could leave the test early and let the
  // setting reach other tests.
  logger.SetLevel(std::nullopt);
  ASSERT_FALSE(collector->events.empty());
  EXPECT_THAT(EventJson::Serialize(collector->events.back()), HasSubstr("tok-secret-1"));
  // Contains with AllOf asks for one single line that shows the harmless parameter and both
  // redacted ones. The check after it covers every captured line, so a secret printed anywhere
  // else fails too.
  EXPECT_THAT(console.Texts(), Contains(AllOf(HasSubstr("coins_100"), HasSubstr(R"("purchaseToken":"[Redacted]")"),
                                              HasSubstr(R"("signature":"[Redacted]")"))));
  EXPECT_THAT(console.Texts(), Each(AllOf(Not(HasSubstr("tok-secret-1")), Not(HasSubstr("sig-secret-1")))));
}

TEST_F(TAnalyticsTest, AServerRevenueEventIsBuiltButNotSent) {
  auto sdk = NewSdk();
  collector->Clear();
  const std::optional<Event> revenue = sdk->CreateServerRevenueEvent(500, std::nullopt);
  ASSERT_TRUE(revenue);
  EXPECT_EQ(revenue->e, "s");
  EXPECT_EQ(revenue->d->Find("amount")->value_or(""), "500");
  // The full list of keys is compared, so an additional payload entry would fail the test, not
  // just a missing one.
  std::vector<std::string> payloadKeys;
  for (const auto& [key, value] : *revenue->p) payloadKeys.push_back(key);
  EXPECT_THAT(payloadKeys, ElementsAre("o", "t"));
  EXPECT_THAT(collector->events, IsEmpty());
}

TEST_F(TAnalyticsTest, AttributionGoesToTheMappingEndpointUnderTheFieldTheProviderChose) {
  auto sdk = NewSdk();
  // Both calls are made before the tracking, and the payload below must use "afid", the first.
  TAnalytics::SetAttributionIdField("afid");
  TAnalytics::SetAttributionIdField("other");
  EXPECT_EQ(TAnalytics::GetAttributionIdField(), "afid") << "the first field stays";
  collector->Clear();
  sdk->TrackAttribution("af-123", "idfa-1", std::nullopt, "idfv-1");
  ASSERT_THAT(collector->Kinds(), ElementsAre("c:id_mapping"));
  std::vector<std::string> entries;
  // A key without a value would be printed as "none", so "attr_platform=" in the expected list
  // stands for an entry that is present with an empty text.
  for (const auto& [key, value] : *collector->events[0].p) entries.push_back(key + "=" + value.value_or("none"));
  EXPECT_THAT(entries, ElementsAre("afid=af-123", "idfa=idfa-1", "idfv=idfv-1", "platform=android", "attr_platform=",
                                   "o=1", "t=1700000000"));
  EXPECT_TRUE(collector->urls[0].ends_with("/id-mapping"));
}

TEST_F(TAnalyticsTest, ANewAdvertisingIdIsTrackedOnlyWhenItDiffers) {
  auto sdk = NewSdk();
  collector->Clear();
  sdk->ProcessNewIDFA("idfa-1");
  EXPECT_THAT(collector->events, IsEmpty());
  // A differing id is stored in the config and announced with another post_login; the equal one
  // above sent nothing.
  sdk->ProcessNewIDFA("idfa-2");
  EXPECT_THAT(collector->Kinds(), ElementsAre("c:post_login"));
  EXPECT_EQ(sdk->Config()->IDFA, "idfa-2");
}

TEST_F(TAnalyticsTest, DestroyingTheDataRemovesTheFilesAndSilencesTheSdkForTheRun) {
  auto sdk = NewSdk();
  // The session's write is on disk, as its copies or, once they are renamed, as the store itself.
  ASSERT_TRUE(std::filesystem::exists(DataFile("tovel_analytics_store.tmp")) ||
              std::filesystem::exists(DataFile("tovel_analytics_store")));
  // What the SQLite buffer leaves beside its database: the log of the last commits, a damaged copy.
  const std::vector<std::string> databaseFiles = {"tovel_analytics_buffer.db", "tovel_analytics_buffer.db-wal",
                                                  "tovel_analytics_buffer.db-shm", "tovel_analytics_buffer.db.corrupt",
                                                  "tovel_analytics_buffer.db-wal.corrupt"};
  // The files hold plain text rather than a database, so their removal has to go by name.
  for (const std::string& name : databaseFiles) stavo::testing::WriteFile(DataFile(name), "events");
  sdk->DestroyAnalyticsData();
  EXPECT_FALSE(std::filesystem::exists(DataFile("tovel_analytics_store")));
  EXPECT_FALSE(std::filesystem::exists(DataFile("tovel_analytics_store.signature")));
  EXPECT_FALSE(std::filesystem::exists(DataFile("tovel_analytics_store.tmp")));
  EXPECT_FALSE(std::filesystem::exists(DataFile("tovel_analytics_store.signature.tmp")));
  EXPECT_FALSE(std::filesystem::exists(DataFile("tovel_analytics_buffer")));
  for (const std::string& name : databaseFiles) EXPECT_FALSE(std::filesystem::exists(DataFile(name))) << name;
  // The same SDK object stays in use after the removal. Tracking still may be called, but neither
  // it nor a pause and resume may produce an event.
  collector->Clear();
  sdk->TrackEvent("after", std::nullopt);
  sdk->OnApplicationPause(true);
  sdk->OnApplicationPause(false);
  EXPECT_THAT(collector->events, IsEmpty());
}

TEST_F(TAnalyticsTest, InSunsetPhaseTwoNothingIsCreatedQueuedOrSent) {
  // Must exist before the SDK, whose construction would otherwise open a session and send the
  // start events. As it is declared first it is also destroyed last, so the phase holds until the
  // SDK is gone.
  Compliance::Testing::SunsetActivationTesting phase2(Compliance::SunsetState::Phase2);
  auto sdk = NewSdk();
  sdk->TrackEvent("e", std::nullopt);
  sdk->TrackRevenue(100, std::nullopt);
  EXPECT_FALSE(sdk->CreateServerRevenueEvent(100, std::nullopt));
  EXPECT_THAT(collector->events, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(DataFile("tovel_analytics_store"))) << "no session was opened";
}

TEST_F(TAnalyticsTest, TheFacadeRefusesBadConfigurationsAndASecondInit) {
  auto incomplete = std::make_shared<TAConfig>(true);
  incomplete->SetApplicationId("app-1").SetUserId("user-1");
  EXPECT_FALSE(TA::IsValidConfig(*incomplete)) << "no version";
  // Init with an invalid configuration leaves the facade uninitialized instead of throwing, and an
  // event tracked in that state is dropped, not kept for later.
  TA::Init(incomplete);
  EXPECT_FALSE(TA::IsInitialized());
  TA::TrackEvent("before", std::nullopt);
  EXPECT_FALSE(TA::HasPendingEvents());

  auto config = Testing::TestConfig();
  TA::Init(config);
  ASSERT_TRUE(TA::IsInitialized());
  TA::Init(Testing::TestConfig());
  // Both configurations come from TestConfig, so this compares which object is held, not its
  // contents.
  EXPECT_EQ(TA::Config(), config) << "the first instance stays";
  // The facade's state is static; left initialized, it would make the next Init in the same
  // process a refused second one.
  TA::Release();
  EXPECT_FALSE(TA::IsInitialized());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK

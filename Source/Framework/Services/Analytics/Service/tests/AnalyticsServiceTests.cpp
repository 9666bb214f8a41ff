/*
 * Boots the service through the service locator with recording adapters that write their calls
 * into one shared journal, so a test can check the order across adapters as well as the content.
 * The fixture starts each test with an empty locator and a new analytics context, and replaces the
 * attribution factory and the age gate with scripted ones. A test puts its settings in place,
 * calls Load, often clears the journal to drop the boot calls, then acts and compares what was
 * written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/ATTAttributionAdapterRunMode.h"
#include "Source/Framework/Services/Analytics/Events/TrackEventRequest.h"
#include "Source/Framework/Services/Analytics/Events/TrackingProviderEvents.h"
#include "Source/Framework/Services/Analytics/Service/AnalyticsService.h"
#include "Source/Framework/Services/Analytics/Service/tests/AnalyticsTestDoubles.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Analytics {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using Testing::FakeCoreCompliance;
using Testing::FixedUserService;
using Testing::Journal;
using Testing::RecordingAdapter;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Compared as a whole string, so it must match the service's log line to the character.
constexpr const char* NotReady =
    "You cannot use this service, because it is not ready. Please make sure that is properly booted.";

// Holds the doubles that a test and the service share. Settings such as ageGateVerified take
// effect during boot only if they are changed before Load.
class AnalyticsServiceTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The locator and the context are shared by the whole process, so whatever an earlier test
    // left there has to go first. The context must exist before Load, or the service does not wake
    // its adapters.
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    Core::Context::GetInstance().CreateContext(AnalyticsServiceConsts::Context::Name);
  }
  void TearDown() override {
    // Runs while the fixture's members still exist: the scripted setup captures this, so the
    // service should be let go before they are destroyed.
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // Call it before Load, which boots the service in the same call and reads the context on the
  // way.
  static void Put(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().PutData(AnalyticsServiceConsts::Context::Name, key, std::move(value), true);
  }

  // All adapters made here write to the same journal, which is what makes the order between them
  // visible.
  std::shared_ptr<RecordingAdapter> Adapter(std::string id, bool ready = true, bool compliant = false) {
    return std::make_shared<RecordingAdapter>(std::move(id), journal, ready, compliant);
  }

  // The age gate opens when the test says so; the attribution adapter is "AppsFlyer".
  AnalyticsServiceSetup ScriptedSetup() {
    // createDefaultAdapters stays empty, and calling an empty std::function throws. Tests using
    // this setup must therefore hand the service a list, as Load does.
    AnalyticsServiceSetup setup;
    setup.createAttributionAdapter = [this](std::string_view id) -> std::shared_ptr<IAnalyticsAdapter> {
      if (id != "AppsFlyer") return nullptr;
      // Counts the making of an adapter apart from its joining: it can be 1 while the gate is
      // still shut and the list holds no such adapter.
      ++attributionAdaptersMade;
      return Adapter("AppsFlyer", true, true);
    };
    setup.whenAgeGateVerified = [this](std::function<void()> action) {
      // With the gate already open the action runs inside this call, so the adapter can join while
      // the service is still booting. Otherwise it waits for VerifyAgeGate.
      if (ageGateVerified) {
        action();
      } else {
        ageGateWaiters.push_back(std::move(action));
      }
    };
    return setup;
  }
  void VerifyAgeGate() {
    // Set before the waiters run, so an action registered by one of them runs at once instead of
    // joining a queue that nobody empties.
    ageGateVerified = true;
    // Moved out first, so that the loop does not walk a vector that a waiter could change, and a
    // second call does not run the same actions again.
    auto waiters = std::move(ageGateWaiters);
    for (auto& waiter : waiters) waiter();
  }

  // Boots the service together with its three dependencies. The returned pointer is an owner of
  // its own, so the service outlives the locator's Destroy for as long as the test holds it.
  std::shared_ptr<AnalyticsService> Load(AnalyticsAdapters adapters) {
    auto service = std::make_shared<AnalyticsService>(std::move(adapters), ScriptedSetup());
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                                .Add<CoreCompliance::ITRVNCoreComplianceService>(coreCompliance)
                                                .Add<IAnalyticsService>(service));
    return service;
  }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<FakeCoreCompliance> coreCompliance = std::make_shared<FakeCoreCompliance>();
  bool ageGateVerified = false;
  std::vector<std::function<void()>> ageGateWaiters;
  int attributionAdaptersMade = 0;
};

// Boot runs in three passes: SetService with Awake for one adapter after the other, then Start,
// then OnServiceReady. So both adapters are awake before the first one starts.
TEST_F(AnalyticsServiceTest, CallsFanOutToTheAdaptersInListOrderOnceEveryAdapterIsReady) {
  auto service = Load({Adapter("TovelAnalytics"), Adapter("Second")});
  ASSERT_TRUE(service->IsReady());
  EXPECT_THAT(*journal, ElementsAre("TovelAnalytics: SetService", "TovelAnalytics: Awake", "Second: SetService",
                                    "Second: Awake", "TovelAnalytics: Start", "Second: Start",
                                    "TovelAnalytics: OnServiceReady", "Second: OnServiceReady"));
  // ElementsAre matches the whole journal, so the boot calls have to be dropped before the next
  // comparison.
  journal->clear();

  AnalyticsStringMap data;
  data.Set("level", "3");
  // An entry without a value is still passed on; the journal shows it as "none" rather than
  // leaving "mode" out.
  data.Set("mode", std::nullopt);
  service->TrackEvent("game_end", data);
  service->TrackRevenue(199, std::nullopt);
  // The value is passed as a function, and the journal shows what it returned, "B".
  service->AddConfigFromContext("variant_key", [] { return std::string("B"); });
  service->DestroyAnalyticsData();
  EXPECT_THAT(*journal, ElementsAre("TovelAnalytics: TrackEvent game_end level=3 mode=none",
                                    "Second: TrackEvent game_end level=3 mode=none", "TovelAnalytics: TrackRevenue 199",
                                    "Second: TrackRevenue 199", "TovelAnalytics: AddConfigFromContext variant_key=B",
                                    "Second: AddConfigFromContext variant_key=B", "TovelAnalytics: DestroyAnalyticsData",
                                    "Second: DestroyAnalyticsData"));

  // Only the named adapter answers. An empty or unknown id gives a null object, with no fallback
  // to the first adapter in the list.
  EXPECT_EQ(service->CreateServerRevenueEvent("Second", 500, std::nullopt).ToString(), "Second record");
  EXPECT_TRUE(service->CreateServerRevenueEvent("", 500, std::nullopt).IsNull());
  EXPECT_TRUE(service->CreateServerRevenueEvent("Unknown", 500, std::nullopt).IsNull());
  EXPECT_EQ(service->GetImplementationById("Second")->GetImplementationId(), "Second");
  EXPECT_EQ(service->GetImplementationById("second"), nullptr);
}

// The first adapter is started and found not ready, which ends the Start pass there: "Second" is
// awake by then but is not started, and the service stays unready for good.
TEST_F(AnalyticsServiceTest, AnAdapterThatIsNotReadyKeepsTheServiceFromEverSending) {
  Core::Testing::LogCapture log;
  auto service = Load({Adapter("TovelAnalytics", false), Adapter("Second")});
  EXPECT_FALSE(service->IsReady());
  EXPECT_THAT(*journal, Contains("TovelAnalytics: Start"));
  EXPECT_THAT(*journal, Not(Contains("Second: Start"))) << "later adapters are not started";
  EXPECT_THAT(log.Errors(), Contains("'TovelAnalytics' AnalyticsAdapter is not ready. Please check the Config."));
  journal->clear();
  log.Clear();

  // Two calls give exactly two errors: each refused call is reported, not just the first, and
  // neither is kept for later.
  service->TrackEvent("game_end", std::nullopt);
  service->TrackEvent("game_end", std::nullopt);
  EXPECT_THAT(*journal, IsEmpty());
  EXPECT_THAT(log.Errors(), ElementsAre(NotReady, NotReady));
}

TEST_F(AnalyticsServiceTest, WithoutItsContextTheServiceNeverWakesItsAdapters) {
  // Takes away the context that SetUp made, which is the one thing that differs from a normal boot
  // here.
  Core::Context::Destroy();
  Core::Testing::LogCapture log;
  auto service = Load({Adapter("TovelAnalytics")});
  EXPECT_FALSE(service->IsReady());
  EXPECT_THAT(*journal, Not(Contains("TovelAnalytics: Awake")));
  EXPECT_THAT(log.Errors(),
              Contains("The context 'AnalyticsService' is not defined. Analytics Service will not be initialized."));
}

// The first event is published before the service is loaded, the other two after, so "delivered"
// shows just the later two while both payloads can be read.
TEST_F(AnalyticsServiceTest, PayloadsAreKeptEvenBeforeReadinessButOnlyAReadyServiceDeliversEvents) {
  auto service = std::make_shared<AnalyticsService>(AnalyticsAdapters{Adapter("TovelAnalytics")}, ScriptedSetup());
  std::vector<std::string> delivered;
  service->AddImplementationEventDelegate(
      [&](const std::shared_ptr<const AnalyticsImplementationEvent>& ev) { delivered.push_back(ev->Type()); });
  AnalyticsObjectMap payload;
  payload.Set("af_status", std::string("Organic"));
  service->PublishEvent(std::make_shared<TrackingProviderConversionEvent>("AppsFlyer", payload));
  EXPECT_THAT(delivered, IsEmpty());
  ASSERT_TRUE(service->GetTrackingProviderConversionPayload("AppsFlyer"));
  EXPECT_EQ(service->GetTrackingProviderConversionPayload("AppsFlyer")->Find("af_status")->ToString(), "Organic");
  EXPECT_FALSE(service->GetTrackingProviderAppOpenAttributionPayload("AppsFlyer"));

  ServiceLocator::Instance().LoadServices(ServiceBatch()
                                              .Add<Persistence::IPersistencyService>(persistence)
                                              .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                              .Add<CoreCompliance::ITRVNCoreComplianceService>(coreCompliance)
                                              .Add<IAnalyticsService>(service));
  // Reuses the same map with a new value. The conversion payload still reads "Organic" at the end,
  // so the first event's data was copied and the two kinds are stored apart.
  payload.Set("af_status", std::string("Non-organic"));
  service->PublishEvent(std::make_shared<TrackingProviderAppOpenAttributionEvent>("AppsFlyer", payload));
  // Carries no provider payload to keep, yet is delivered to handlers like the others.
  service->PublishEvent(std::make_shared<TrackEventRequest>("AppsFlyer", "x", AnalyticsStringMap{}, true));
  EXPECT_THAT(delivered, ElementsAre("TrackingProviderAppOpenAttribution", "TrackEvent"));
  EXPECT_EQ(service->GetTrackingProviderAppOpenAttributionPayload("AppsFlyer")->Find("af_status")->ToString(),
            "Non-organic");
  EXPECT_EQ(service->GetTrackingProviderConversionPayload("AppsFlyer")->Find("af_status")->ToString(), "Organic");
}

// "Adjust" is requested but "AppsFlyer" is stored, so the id written is the one in use, not the
// one asked for. The factory count is 1 although the gate stays shut: the adapter is made during
// boot and only its joining waits.
TEST_F(AnalyticsServiceTest, TheAttributionBackEndIsStoredOnTheFirstLaunchAndOnlyReadLater) {
  Put(AnalyticsServiceConsts::Context::KeyAttributionImplementationId, std::string("Adjust"));
  Load({Adapter("TovelAnalytics")});
  EXPECT_EQ(persistence->GetString("TrackingAttributionImplId", std::nullopt), "AppsFlyer");
  EXPECT_THAT(Persistence::Testing::PreferencesOnDisk(folder_.Path()), ::testing::HasSubstr("TrackingAttributionImplId"))
      << "written through at once";
  EXPECT_EQ(attributionAdaptersMade, 1) << "an invalid requested id falls back to the only valid one";
}

// The late adapter goes through all four steps alone. No "TovelAnalytics" entry appears in the
// journal, so the adapter already running is not started a second time.
TEST_F(AnalyticsServiceTest, TheAttributionAdapterJoinsTheStartedServiceOnlyOnceTheAgeGateIsVerified) {
  auto service = Load({Adapter("TovelAnalytics")});
  EXPECT_EQ(service->GetImplementationById("AppsFlyer"), nullptr);
  journal->clear();

  VerifyAgeGate();
  EXPECT_THAT(*journal, ElementsAre("AppsFlyer: SetService", "AppsFlyer: Awake", "AppsFlyer: Start",
                                    "AppsFlyer: OnServiceReady"));
  ASSERT_NE(service->GetImplementationById("AppsFlyer"), nullptr);
  journal->clear();

  // If the consent change added the adapter again, the event below would be journaled twice for
  // "AppsFlyer".
  coreCompliance->ChangeStatus(CoreCompliance::AppTrackingAuthorizationStatus::Authorized);
  EXPECT_THAT(*journal, IsEmpty()) << "a consent change after the adapter joined adds nothing";
  service->TrackEvent("e", std::nullopt);
  EXPECT_THAT(*journal, ElementsAre("TovelAnalytics: TrackEvent e", "AppsFlyer: TrackEvent e"));
}

// The gate's action runs during boot, so "AppsFlyer" is in the list before the Start pass and
// shares it: one Start and one OnServiceReady, each after those of "TovelAnalytics".
TEST_F(AnalyticsServiceTest, AnAttributionAdapterVerifiedBeforeAwakeGoesThroughTheServicesOwnLifeCycle) {
  ageGateVerified = true;
  Put(AnalyticsServiceConsts::Context::KeyATTAttributionRunMode, ATTAttributionAdapterRunMode::RunDisabled);
  auto service = Load({Adapter("TovelAnalytics")});
  EXPECT_THAT(*journal, ElementsAre("TovelAnalytics: SetService", "TovelAnalytics: Awake", "AppsFlyer: SetService",
                                    "AppsFlyer: Awake", "TovelAnalytics: Start", "AppsFlyer: Start",
                                    "TovelAnalytics: OnServiceReady", "AppsFlyer: OnServiceReady"))
      << "a disabled run mode still adds the adapter on this platform";
}

// The gate is open from the beginning, which leaves the undetermined consent as the only thing
// that holds the adapter back.
TEST_F(AnalyticsServiceTest, WhileTrackingConsentIsUndeterminedTheAttributionAdapterWaitsForTheStatusChange) {
  coreCompliance->trackingSupported = true;
  ageGateVerified = true;
  auto service = Load({Adapter("TovelAnalytics")});
  EXPECT_EQ(service->GetImplementationById("AppsFlyer"), nullptr);

  // A refusal is enough because the scripted factory makes its adapter with compliant set to true.
  coreCompliance->ChangeStatus(CoreCompliance::AppTrackingAuthorizationStatus::Denied);
  EXPECT_NE(service->GetImplementationById("AppsFlyer"), nullptr) << "any answer lets a compliant adapter join";
}

// The attribution adapter joins after both subscriptions are made, so it serves as the adapter
// they do not cover.
TEST_F(AnalyticsServiceTest, SessionCallbacksReachTheAdaptersPresentWhenSubscribedUntilRemoved) {
  auto first = Adapter("TovelAnalytics");
  auto service = Load({first});
  int created = 0;
  const sys::SubscriptionId id = service->AddOnSessionCreated([&] { ++created; });
  // The handler does nothing; the subscription exists to be removed below, to show that removal by
  // id leaves the other event alone.
  const sys::SubscriptionId ending = service->AddOnSessionEnding([] {});
  VerifyAgeGate();
  // The static cast holds because the scripted factory makes nothing but RecordingAdapter.
  auto late = std::static_pointer_cast<RecordingAdapter>(service->GetImplementationById("AppsFlyer"));

  first->RaiseSessionCreated();
  late->RaiseSessionCreated();
  EXPECT_EQ(created, 1) << "the adapter that joined later has no earlier subscription";

  EXPECT_TRUE(service->RemoveOnSessionEnding(ending));
  first->RaiseSessionCreated();
  EXPECT_EQ(created, 2) << "removing another event's subscription leaves this one";
  EXPECT_TRUE(service->RemoveOnSessionCreated(id));
  first->RaiseSessionCreated();
  EXPECT_EQ(created, 2);
  // The id was used up by the first removal, so a second one reports false instead of failing.
  EXPECT_FALSE(service->RemoveOnSessionCreated(id));
}

// The gate stays shut during boot, so its action is still queued when the service goes away.
TEST_F(AnalyticsServiceTest, DestroyIsForwardedAndALateAgeGateFindsNothingToDo) {
  auto service = Load({Adapter("TovelAnalytics")});
  ServiceLocator::Instance().Destroy();
  EXPECT_THAT(*journal, Contains("TovelAnalytics: Destroy"));
  // Drops the test's own hold after the locator's, so that the waiting action outlives the
  // service. Running it must then neither touch the dead object nor wake an adapter.
  service.reset();
  journal->clear();
  VerifyAgeGate();
  EXPECT_THAT(*journal, IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics

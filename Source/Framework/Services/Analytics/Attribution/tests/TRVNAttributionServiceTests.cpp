/*
 * Runs the attribution service against real preference storage with a fixed user, a mocked
 * analytics service and a controlled clock. The base fixture loads the services and turns each
 * "attr_skan" event into a line of text. A derived fixture builds the conversion-value provider by
 * hand, because the service hosts none on this platform. Global state, namely the service locator,
 * the context and the cached session value, is cleared around each test so that results do not
 * depend on test order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/DateTime.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionManager.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionService.h"
#include "Source/Framework/Services/Analytics/Attribution/Providers/AppleSKANAttributionProvider.h"
#include "Source/Framework/Services/Analytics/Attribution/TRVNAttributionService.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::NiceMock;

// The service reads IsFirstInstall in Awake, so this one answer decides whether a load acts as a
// first launch or a later one.
class FixedUser final : public Core::AbstractService, public User::IUserService {
 public:
  explicit FixedUser(bool firstInstall) : firstInstall_(firstInstall) {}
  std::string GetUserId() override { return "u1"; }
  bool IsFirstInstall() override { return firstInstall_; }
  void Delete() override {}

 private:
  bool firstInstall_;
};

// Off iOS the plug-in says "supported"; a test may say otherwise.
class ScriptedNative final : public IAppleSKANNative {
 public:
  // Keeps a reference to the test's vector, so values stay readable after the provider is gone and
  // several providers can write to the same list. The vector must outlive this object.
  explicit ScriptedNative(bool supported, std::vector<int>& updates) : supported_(supported), updates_(updates) {}
  bool TRVN_AppleSKAN_IsSupported() override { return supported_; }
  void TRVN_AppleSKAN_UpdateConversionValue(std::int32_t cv) override { updates_.push_back(cv); }
  void TRVN_AppleSKAN_RegisterAppForAdNetworkAttribution() override {}
  std::int32_t TRVN_TEST(std::int32_t) override { return 0; }

 private:
  bool supported_;
  std::vector<int>& updates_;
};

// Each load creates a new service over the current persistence member, so a test can swap the
// storage or its content before loading.
class TRVNAttributionServiceTest : public stavo::testing::EngineTest {
 protected:
  TRVNAttributionServiceTest() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    // The constant is in seconds and the clock takes milliseconds. A fixed time lets tests compare
    // install and window times exactly.
    Host().SetWallClock(sys::DateTime::FromUnixMilliseconds(Start * 1000));
    ON_CALL(*analytics, TrackEvent(std::string_view("attr_skan"), _))
        .WillByDefault([this](std::string_view, const std::optional<AnalyticsStringMap>& data) {
          std::string text;
          // Joins the fields in map order as "key=value" with single spaces, so the expected texts
          // below depend on the order in which the helper adds them.
          for (const auto& [key, value] : *data) text += (text.empty() ? "" : " ") + key + "=" + value.value_or("");
          skanEvents.push_back(text);
        });
  }
  ~TRVNAttributionServiceTest() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    // This value is static and outlives the locator, so without the reset a later test would start
    // with a session already counted.
    AttributionService::cachedSessionValue = -1;
  }

  // The returned service has been through Awake and Start, so its install record is ready.
  std::shared_ptr<TRVNAttributionService> Load(bool firstInstall) {
    auto service = std::make_shared<TRVNAttributionService>();
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUser>(firstInstall))
                                                .Add<IAnalyticsService>(analytics)
                                                .Add<ITRVNAttributionService>(service));
    return service;
  }
  nlohmann::json StoredAppData() {
    // The fallback text "null" parses to a JSON null, so an absent record shows up as a failed
    // comparison and not as a parse error.
    return nlohmann::json::parse(persistence->GetString("trvn-attribution-app-data", "null").value());
  }

  static constexpr std::int64_t Start = 1'700'000'000;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::vector<std::string> skanEvents;
};

TEST_F(TRVNAttributionServiceTest, TheFirstLaunchRecordsTheInstallTimeAsTheCurrentSystem) {
  auto service = Load(true);
  EXPECT_TRUE(service->IsFirstInstallSession());
  EXPECT_EQ(service->GetFirstInstallTimestamp(), Start);
  // Compares parsed objects, so the order of the keys in the stored text does not matter.
  EXPECT_EQ(StoredAppData(), (nlohmann::json{{"fit", Start}, {"systemVersion", 2}}));
  // Shows that the service itself got the record to disk, as the test asks for no save.
  EXPECT_THAT(Persistence::Testing::PreferencesOnDisk(folder_.Path()),
              ::testing::HasSubstr("trvn-attribution-app-data"));

  // Nothing is hosted on this platform, so attribution events reach nobody.
  service->SendAttributionEvent("SessionCount_3", std::nullopt);
  EXPECT_THAT(skanEvents, IsEmpty());
}

TEST_F(TRVNAttributionServiceTest, ALaterLaunchKeepsTheStoredDataAndAnOlderInstallGetsTheOldSystem) {
  const struct {
    const char* name;
    std::optional<std::string> stored;
    std::int64_t fit;
    int version;
  } cases[] = {
      {"stored data", R"({"systemVersion":2,"fit":1600000000})", 1600000000, 2},
      {"no data", std::nullopt, 1451606400, 1},
      {"unreadable data", "{fit:", 1451606400, 1},
      {"a member of the wrong kind", R"({"fit":"soon","systemVersion":2})", 1451606400, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Tears down the service of the previous case before its storage is replaced.
    ServiceLocator::Instance().Destroy();
    persistence = Persistence::Testing::NewPreferencesPersistence();
    // Clears any record left by an earlier case or load, so that "no data" really starts without
    // one.
    persistence->Remove("trvn-attribution-app-data");
    if (c.stored) persistence->SetString("trvn-attribution-app-data", *c.stored, false);
    auto service = Load(false);
    EXPECT_EQ(service->GetFirstInstallTimestamp(), c.fit);
    // Checks the stored text and not just the memory: for the three fallback cases the service
    // must have written a Version1 record over whatever was there.
    EXPECT_EQ(StoredAppData()["systemVersion"], c.version);
  }
}

// The owner is a loaded first-install service. It is set up after the base fixture has reset the
// globals, and it puts the storage and analytics used by the provider in place.
class SkanProviderTest : public TRVNAttributionServiceTest {
 protected:
  std::shared_ptr<AppleSKANAttributionProvider> Provider(bool supported = true) {
    Core::Context::GetInstance().CreateContext("ctx/core-attribution");
    Core::Context::GetInstance().PutData("ctx/core-attribution", "skan-custom-event-map",
                                         sys::Object(AttributionManager::Instance().GetAttributionEventMap()));
    auto helper = std::make_shared<TRVNAttributionServiceAnalyticsHelper>();
    // Connected before Awake and Start, otherwise the events sent while starting would be dropped
    // and the tests would miss them.
    helper->Init(analytics);
    auto provider = std::make_shared<AppleSKANAttributionProvider>(
        *owner, persistence, helper, std::make_unique<ScriptedNative>(supported, updates));
    // Repeats the order in which the service starts its own providers. Each call makes a new
    // provider over the same storage, which is how a restart is simulated.
    provider->Awake();
    provider->Start();
    return provider;
  }

  std::shared_ptr<TRVNAttributionService> owner = Load(true);
  std::vector<int> updates;
};

TEST_F(SkanProviderTest, ConversionValuesOnlyRiseWithinTheWindow) {
  auto provider = Provider();
  EXPECT_THAT(updates, ElementsAre(0)) << "the first-install value is sent at start";
  // Before the process starts the four values are -1. Then value 0 is attempted and accepted, and
  // the estimated time is the start plus the window: 1700000000 + 86400 = 1700086400.
  EXPECT_THAT(skanEvents,
              ElementsAre("method=method_init cv=-1 attr_win_left=-1 attr_win_started=-1 est_attr_time=-1",
                          "method=method_updatecv status=attempt crr_cv=-1 new_cv=0",
                          "method=method_updatecv status=success cv=0 attr_win_left=86400 est_attr_time=1700086400"));
  skanEvents.clear();

  // The held value is 0 and this key also maps to 0, so it is refused as not higher.
  // SessionCount_3 maps to 3 and passes once; its repeat is refused because 3 is not above 3.
  EXPECT_FALSE(provider->SendAttributionProviderEvent("f6e0c134-47f3-4b02-b86b-2070fbb126f3", std::nullopt));
  EXPECT_TRUE(provider->SendAttributionProviderEvent("SessionCount_3", std::nullopt));
  EXPECT_FALSE(provider->SendAttributionProviderEvent("SessionCount_3", std::nullopt));
  EXPECT_FALSE(provider->SendAttributionProviderEvent("NotRegistered", std::nullopt));
  EXPECT_THAT(updates, ElementsAre(0, 3));
  // Index 0 is the attempt event, and its failure follows at index 1.
  EXPECT_THAT(skanEvents[1], ::testing::HasSubstr("status=fail reason=cv_lower cv=0"));
  EXPECT_THAT(skanEvents.back(), ::testing::HasSubstr("status=fail reason=cv_lower cv=3"));

  // Reads the saved text through the record's own parser, so this also checks that the accepted
  // value was stored.
  const auto stored = TRVNAppleSKANAppAttributionProviderData::FromJson(
      persistence->GetString("trvn-skan-attr-data", std::nullopt).value());
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->IsSKANAttributionProcessStarted);
  EXPECT_EQ(stored->SKANAttributionProcessStartTimestamp, Start);
  EXPECT_EQ(stored->CurrentConversionValue, 3);

  skanEvents.clear();
  // One second past the 86400-second window.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(86401));
  // 10 is above the held 3, so the closed window is what refuses it. The reported cv stays 3, the
  // value held and not the one asked for.
  EXPECT_FALSE(provider->SendUpdateConversionValue(10));
  EXPECT_THAT(skanEvents.back(), ::testing::HasSubstr("status=fail reason=attr_window_completed cv=3"));
  EXPECT_EQ(provider->ProviderData()->AttributionStatus, TRVNAttributionStatus::Attributed);
}

TEST_F(SkanProviderTest, ARestartContinuesTheStoredRecordAndAnUnsupportedDeviceSendsNothing) {
  // The returned provider is dropped at once; what carries over is the record it saved.
  Provider();
  updates.clear();
  skanEvents.clear();
  auto restarted = Provider();
  EXPECT_THAT(updates, IsEmpty()) << "the process had started already";
  // The init event now shows the stored record: value 0 and the original start time. The full
  // 86400 seconds remain because the clock has not moved.
  EXPECT_THAT(skanEvents, ElementsAre("method=method_init cv=0 attr_win_left=86400 attr_win_started=1700000000 "
                                      "est_attr_time=1700086400"));

  skanEvents.clear();
  auto unsupported = Provider(false);
  // 9 is above the stored 0 and the window is still open, so lack of support is the reason left
  // for the refusal.
  EXPECT_FALSE(unsupported->SendUpdateConversionValue(9));
  EXPECT_THAT(skanEvents.back(), ::testing::HasSubstr("reason=not_supported"));
}

TEST_F(TRVNAttributionServiceTest, SessionsAreCountedOncePerProcessAndExistingUsersNeverCount) {
  ServiceLocator::Instance().Destroy();
  auto trvn = Load(false);
  auto counter = std::make_shared<AttributionService>();
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<AttributionService>(counter));
  // The cached value is still -1, so nothing was counted, and the next check shows that no counter
  // was created either.
  EXPECT_EQ(AttributionService::cachedSessionValue, -1) << "an upgraded install without a counter";
  EXPECT_FALSE(persistence->HasKey("_AttributionSessionValue"));

  ServiceLocator::Instance().Destroy();
  // The new storage is set before Load so that the services pick it up, and it holds a counter of
  // 2 even though this is not a first install.
  persistence = Persistence::Testing::NewPreferencesPersistence();
  persistence->SetInt("_AttributionSessionValue", 2, false);
  Load(false);
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<AttributionService>(std::make_shared<AttributionService>()));
  // The cache was still -1, so this load counts a session: 2 becomes 3, both in memory and in
  // storage.
  EXPECT_EQ(AttributionService::cachedSessionValue, 3);
  EXPECT_EQ(persistence->GetInt("_AttributionSessionValue", 0), 3);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::Attribution

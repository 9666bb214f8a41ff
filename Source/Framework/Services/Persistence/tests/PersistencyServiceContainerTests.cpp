/*
 * Checks PersistencyService as the service locator runs it, with GoogleMock adapters in place of
 * real stores. One test follows its life from loading to destruction, where the adapter is told to
 * persist. The other loads it in one batch with an analytics service and follows a live value that
 * differs from the shadow store's until it comes out as an analytics event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"
#include "Source/Framework/Services/Persistence/tests/InconsistencyReportingAnalytics.h"
#include "Source/Framework/Services/Persistence/tests/PersistenceTestSupport.h"

namespace TovelGames::Framework::Services::Persistence {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::NiceMock;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::Return;
using ::testing::SaveArg;
using Analytics::Testing::EntriesOf;
using Testing::InconsistencyReportingAnalytics;
using Testing::MockDataStoreAdapter;
using Testing::MockDataStoreAdapterFuture;

TEST(PersistencyServiceContainer, LoadsUnderItsInterfaceAndPersistsWhenDestroyed) {
  auto adapter = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto service = std::make_shared<PersistencyService>(std::vector<std::shared_ptr<IDataStoreAdapter>>{adapter});
  Core::ServiceLocator locator;

  locator.LoadServices(Core::ServiceBatch().Add<IPersistencyService>(service));

  EXPECT_EQ(locator.GetService<IPersistencyService>(), service);
  EXPECT_EQ(service->Status(), Core::ServiceStatus::Started);
  // Set just before Destroy and expected exactly once, so the flush has to come from the teardown.
  EXPECT_CALL(*adapter, PersistData());
  locator.Destroy();
  EXPECT_EQ(service->Status(), Core::ServiceStatus::Destroyed);
}

TEST(PersistencyServiceContainer, AMismatchBecomesTheAnalyticsInconsistencyEvent) {
  auto live = std::make_shared<NiceMock<MockDataStoreAdapter>>();
  auto shadow = std::make_shared<NiceMock<MockDataStoreAdapterFuture>>();
  // HasKey must be true on the live store, or its GetInt would be skipped and the caller's default
  // compared with the shadow instead.
  ON_CALL(*live, HasKey(Eq("coins"))).WillByDefault(Return(true));
  ON_CALL(*live, GetInt(Eq("coins"), _)).WillByDefault(Return(120));
  ON_CALL(*shadow, GetInt(Eq("coins"), _)).WillByDefault(Return(80));
  ON_CALL(*shadow, Name()).WillByDefault(Return("SqlitePrefsAdapterFuture"));
  auto persistency =
      std::make_shared<PersistencyService>(std::vector<std::shared_ptr<IDataStoreAdapter>>{live, shadow});
  auto analytics = std::make_shared<NiceMock<InconsistencyReportingAnalytics>>();
  Core::ServiceLocator locator;
  locator.LoadServices(Core::ServiceBatch()
                           .Add<IPersistencyService>(persistency)
                           .Add<Analytics::IAnalyticsService>(analytics));
  std::optional<Analytics::AnalyticsStringMap> sent;
  // WillOnce allows a single event, so the second GetInt below would fail the test if it reported
  // the same key again. It is set before the first read because that read already sends the event.
  EXPECT_CALL(*analytics, TrackEvent(Eq("data_adapter_inconsistency"), _)).WillOnce(SaveArg<1>(&sent));

  EXPECT_EQ(locator.GetService<IPersistencyService>()->GetInt("coins", 0), 120);
  locator.GetService<IPersistencyService>()->GetInt("coins", 0);

  ASSERT_TRUE(sent.has_value());
  // The event carries the value the caller got, 120, and not the shadow's 80. The list ends after
  // four entries because the mocked FillPayloadForKey adds none.
  EXPECT_THAT(EntriesOf(sent), ElementsAre(Pair("adapter", Optional(std::string("SqlitePrefsAdapterFuture"))),
                                           Pair("storage_key", Optional(std::string("coins"))),
                                           Pair("actual_data", Optional(std::string("120"))),
                                           Pair("actual_data_type", Optional(std::string("System.Int32")))));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Persistence

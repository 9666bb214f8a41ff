/*
 * Runs ReportService against a real database file in a temporary folder, a scripted server and
 * timers that fire only when a test says so. An event goes from the service into the store, a
 * cycle sends the waiting rows in one request, and the rows are deleted once they are delivered or
 * have failed too often. Make has to come before any use of the service, and a test calls Start
 * itself. Since storing and sending finish on later frames, tests step the host until an expected
 * count is reached.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/StavoQade/LocalStorageService.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/tests/ManualTimers.h"

namespace Qalvi::QADE::testing {
namespace {

using Names = std::vector<std::string>;
using Batches = std::vector<Names>;

// The name identifies an event in the uploads, so tests can compare plain lists of names.
std::shared_ptr<ReportEvent> NamedEvent(const std::string& name) {
  auto fields = std::make_shared<Core::Util::LooseMap>();
  fields->Add("name", sys::Object(name));
  return std::make_shared<ReportEvent>("test", fields, nullptr);
}

class ReportServiceTest : public EngineRequestTest {
 protected:
  // The store's tasks come back on the engine's main thread.
  ReportServiceTest() { TaskContinuationUtil::Initialize(); }
  ~ReportServiceTest() override {
    // A test that ends before it has made a service leaves the pointer null. Test mode is static
    // and would otherwise carry over into the next test.
    if (service) service->Destroy();
    ReportService::SetTestMode(false);
  }

  std::filesystem::path File() const { return folder / "qap_database.db"; }

  // Builds the store and the service without starting them. With the default interval of -1 no
  // timed flush is armed, so the live timers are re-sends alone.
  void Make(std::int64_t autoFlushInterval = -1, bool shouldReportEvents = true) {
    auto values = std::make_shared<Core::Util::LooseMap>();
    values->Add("autoFlushInterval", sys::Object(autoFlushInterval));
    values->Add("shouldReportEvents", sys::Object(shouldReportEvents));
    auto config = std::make_shared<InitializationConfiguration>("test", InitializationConfiguration::Implementation::StavoQade, values);
    store = std::make_shared<LocalStorageService>(File());
    service = std::make_shared<ReportService>(config, store, timers.Starter());
  }

  // A row left by an earlier run.
  void StoreEarlier(const std::string& name) const {
    // A separate store on the same file plays the earlier run. Wait makes sure the row is written
    // before this store goes away and the service under test opens the file.
    LocalStorageService earlier(File());
    earlier.Start();
    earlier.AddEvent(NamedEvent(name)).Wait();
  }

  void Report(const std::string& name, bool flush) { service->ReportEvent(NamedEvent(name), flush); }

  // The names each report request carried, in order.
  Batches Uploads() const {
    // One inner list per request, so a comparison checks how events were grouped as well as their
    // order.
    Batches batches;
    for (const auto& request : server_.Requests(FakeEngineServer::Report)) {
      Names names;
      const auto body = request.Json();
      const auto events = Util::CollectionUtil::GetList(*body, "events", nullptr);
      for (const auto& entry : *events) {
        const auto* fields = entry.As<Core::Util::LooseMapPtr>();
        names.push_back(Util::CollectionUtil::GetString(**fields, "name", ""));
      }
      batches.push_back(names);
    }
    return batches;
  }

  std::size_t StoredRows() {
    // Counts rows whose upload is still under way too, as they stay in the store until they are
    // answered. A read that yields no list counts as zero.
    return store->GetAllReportEvents().Result().value_or(ReportEvents{}).size();
  }

  bool Logged(const std::string& part) const {
    for (const std::string& text : console_.Texts()) {
      if (text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Waits for at least the count, so an extra request does not stall the test. The later
  // comparison of Uploads reveals it.
  bool StepUntilUploads(std::size_t count) {
    return StepUntil([&] { return server_.Requests(FakeEngineServer::Report).size() >= count; });
  }
  bool StepUntilStored(std::size_t count) {
    // Needs the exact count, because the number of rows both rises and falls during a test.
    return StepUntil([&] { return StoredRows() == count; });
  }
  bool StepUntilTimers(std::size_t count) {
    return StepUntil([&] { return timers.Live().size() >= count; });
  }

  // Declared before the store and the service and so destroyed after them, which lets them release
  // the database file first.
  stavo::testing::TemporaryFolder folder;
  ManualTimers timers;
  std::shared_ptr<LocalStorageService> store;
  std::shared_ptr<ReportService> service;
};

TEST_F(ReportServiceTest, EventsBeforeStartAreStoredInOrderAndOneCycleUploadsThem) {
  Make();
  for (const char* name : {"a", "b", "c"}) Report(name, false);
  // Events reported before the start are held in memory; the file must not exist until Start.
  EXPECT_FALSE(std::filesystem::exists(File()));
  service->Start();

  ASSERT_TRUE(StepUntilUploads(1));
  ASSERT_TRUE(StepUntilStored(0));
  EXPECT_EQ(Uploads(), (Batches{{"a", "b", "c"}}));
  const auto body = server_.Requests(FakeEngineServer::Report).front().Json();
  const auto& first = *Util::CollectionUtil::GetList(*body, "events", nullptr)->front().As<Core::Util::LooseMapPtr>();
  EXPECT_EQ(Util::CollectionUtil::GetString(*first, "type", ""), "test");
  EXPECT_GT(Util::CollectionUtil::GetLong(*first, "timestamp", 0), 0);
}

// Turning reporting off stops new events from being stored, even one that asks for a flush, but
// the start cycle still sends what an earlier run left.
TEST_F(ReportServiceTest, WithReportingOffNothingNewIsStoredButOldRowsStillGoOut) {
  StoreEarlier("old");
  Make(-1, false);
  service->Start();
  Report("new", true);
  ASSERT_TRUE(StepUntilUploads(1));
  ASSERT_TRUE(StepUntilStored(0));
  EXPECT_EQ(Uploads(), (Batches{{"old"}}));
}

TEST_F(ReportServiceTest, FailuresAreResentWithGrowingPausesAndAnEventFailingFiveTimesIsDeleted) {
  // Six failures are scripted: five use up the attempts of "doomed" and the sixth hits "later".
  server_.Script(FakeEngineServer::Report, std::vector<FakeEngineServer::HttpAnswer>(6, FakeEngineServer::Status(500)));
  Make();
  service->Start();
  Report("doomed", true);
  for (std::size_t failures = 1; failures <= 5; ++failures) {
    ASSERT_TRUE(StepUntilUploads(failures));
    ASSERT_TRUE(StepUntilTimers(1)) << failures;
    if (failures == 5) {
      ASSERT_TRUE(StepUntilStored(0));
      // Stored before the fifth timer fires, so that the re-send finds a row once "doomed" is
      // deleted. It asks for no flush, which would start a cycle of its own.
      Report("later", false);
      ASSERT_TRUE(StepUntilStored(1));
    }
    ASSERT_TRUE(timers.FireOldest());
  }
  ASSERT_TRUE(StepUntilUploads(6));
  // "later" has failed just once, so it stays stored even though the cycle has given up.
  ASSERT_TRUE(StepUntilStored(1));
  // The sixth failure in a row ends the cycle: no further re-send is armed.
  for (int frame = 0; frame < 20; ++frame) Host().Step();
  // Six requests need five re-sends: the first pause is 0, the next 1, and from there each doubles
  // up to 8.
  EXPECT_EQ(timers.fired, (std::vector<double>{0, 1, 2, 4, 8}));
  EXPECT_TRUE(timers.Live().empty());
  EXPECT_EQ(Uploads(), (Batches{{"doomed"}, {"doomed"}, {"doomed"}, {"doomed"}, {"doomed"}, {"later"}}));
}

TEST_F(ReportServiceTest, InTestModeStoredEventsAreDeletedAsIfSent) {
  StoreEarlier("old");
  // Set before the start, so that the first cycle already finds it on and deletes the old row
  // without a request.
  ReportService::SetTestMode(true);
  Make();
  service->Start();
  ASSERT_TRUE(StepUntilStored(0));
  EXPECT_TRUE(server_.Requests(FakeEngineServer::Report).empty());
}

TEST_F(ReportServiceTest, OverlappingCyclesDeliverEveryEventExactlyOnce) {
  // The first upload succeeds after 600 ms while the second fails after 1200 ms, so the two cycles
  // overlap and end differently.
  server_.Script(FakeEngineServer::Report,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json("{}"), std::chrono::milliseconds(600)),
                  FakeEngineServer::Delayed(FakeEngineServer::Status(500), std::chrono::milliseconds(1200))});
  Make();
  service->Start();
  Report("first", true);
  ASSERT_TRUE(StepUntilUploads(1));
  Report("second", false);
  // Both rows are present because "first" is still waiting for its answer.
  ASSERT_TRUE(StepUntilStored(2));
  // What the timed flush does while the first upload is still under way.
  service->SendEvents();
  ASSERT_TRUE(StepUntilUploads(2));
  ASSERT_TRUE(StepUntilTimers(1));
  ASSERT_TRUE(timers.FireOldest());
  ASSERT_TRUE(StepUntilUploads(3));
  ASSERT_TRUE(StepUntilStored(0));
  // The second cycle must leave out "first", which is already on its way. "second" appears twice
  // because its first request was answered with 500.
  EXPECT_EQ(Uploads(), (Batches{{"first"}, {"second"}, {"second"}}));
}

TEST_F(ReportServiceTest, TheTimedFlushIsReArmedAtEveryCycleAndCancelledByDestroy) {
  Make(300);
  service->Start();
  EXPECT_EQ(timers.Live(), std::vector<double>{300});
  ASSERT_TRUE(timers.FireOldest());
  // Still a single timer of 300: the cycle replaces the one that fired and does not add another
  // beside it.
  EXPECT_EQ(timers.Live(), std::vector<double>{300});
  service->Destroy();
  EXPECT_TRUE(timers.Live().empty());
}

TEST_F(ReportServiceTest, AServersWholeNumberSetsTheFlushInterval) {
  Make(42);
  EXPECT_EQ(service->AutoFlushInterval(), 42);
}

TEST_F(ReportServiceTest, AnUnusableDataFolderIsLoggedAndOnlyItsEventsAreLost) {
  // A plain file stands where the database's folder would have to be, so the store cannot be
  // opened there.
  std::ofstream(folder / "blocked").close();
  auto config = std::make_shared<InitializationConfiguration>("test", InitializationConfiguration::Implementation::StavoQade,
                                                              std::make_shared<Core::Util::LooseMap>());
  store = std::make_shared<LocalStorageService>(folder / "blocked" / "qap_database.db");
  service = std::make_shared<ReportService>(config, store, timers.Starter());
  service->Start();
  Report("lost", true);
  // Nothing is expected to happen, so there is no count to wait for and a fixed number of frames
  // is stepped instead.
  for (int frame = 0; frame < 10; ++frame) Host().Step();
  EXPECT_TRUE(server_.Requests(FakeEngineServer::Report).empty());
  EXPECT_TRUE(Logged("the report store could not be opened"));
}

}  // namespace
}  // namespace Qalvi::QADE::testing

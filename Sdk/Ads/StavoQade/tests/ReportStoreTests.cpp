/*
 * Runs the report event store against a real database file in a temporary folder. The helpers wait
 * for each asynchronous operation before going on, so that a step sees the effect of the one
 * before it. Rows move between non-pending and pending, and leave by deletion or expiry; the cases
 * read the ids back to see which are left. A second store on the same file, or a killed child
 * process, stands for an earlier run of the program.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Ads/StavoQade/LocalStorageService.h"

namespace Qalvi::QADE {
namespace {

using Ids = std::vector<std::int32_t>;

// Makes a new object at each call. Its Id stays 0 until the store has added it.
std::shared_ptr<ReportEvent> Event(std::string fields = "{\"type\":\"x\"}", std::int32_t attempts = 0) {
  auto event = std::make_shared<ReportEvent>();
  event->CustomFields = std::move(fields);
  event->Attempts = attempts;
  return event;
}

class ReportStoreTest : public ::testing::Test {
 protected:
  ReportStoreTest() { store->Start(); }

  std::filesystem::path File() const { return folder / "qap_database.db"; }

  // Returns the object it was given, because the store writes the new row's id into it. The
  // default argument is evaluated at each call, so two plain Add() calls store two separate
  // events.
  std::shared_ptr<ReportEvent> Add(std::shared_ptr<ReportEvent> event = Event()) {
    store->AddEvent(event).Wait();
    return event;
  }
  // Needs an open store: a closed one yields no list, and value() then throws.
  Ids NonPendingIds() {
    const auto rows = store->GetNonPendingEvents().Result();
    Ids ids;
    for (const auto& row : rows.value()) ids.push_back(row->Id);
    return ids;
  }
  Ids AllIds() {
    const auto rows = store->GetAllReportEvents().Result();
    Ids ids;
    for (const auto& row : rows.value()) ids.push_back(row->Id);
    return ids;
  }
  // The old store ends before the new one starts on the same path, so only what reached the file
  // carries over.
  void Restart() {
    store->Destroy();
    store = std::make_unique<LocalStorageService>(File());
    store->Start();
  }

  // Declared before the store, whose initializer calls File(); the store is then also destroyed
  // before its folder.
  stavo::testing::TemporaryFolder folder;
  std::unique_ptr<LocalStorageService> store = std::make_unique<LocalStorageService>(File());
};

TEST_F(ReportStoreTest, IdsStartAtOneAndKeepRisingAfterDeletes) {
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ(NonPendingIds(), Ids{});
  EXPECT_EQ(Add()->Id, 1);
  EXPECT_EQ(Add()->Id, 2);
  // The table is empty after this, so an id taken from the highest remaining row would be 1 again.
  // The expected 3 shows that ids of deleted rows are not given out anew.
  store->ClearStorage().Wait();
  EXPECT_EQ(Add()->Id, 3);
  Restart();
  EXPECT_EQ(Add()->Id, 4);
  EXPECT_EQ(store->GetAllReportEvents().Result().value().front()->CustomFields, "{\"type\":\"x\"}");
}

TEST_F(ReportStoreTest, PendingRowsLeaveTheReadsAndOnlyTheyAreDeleted) {
  const auto first = Add();
  const auto second = Add();
  store->SetEventsPending({first}).Wait();
  EXPECT_TRUE(first->Pending);
  // Added after the marking, so it is non-pending and outlives the deletion of the pending rows
  // below.
  const auto added = Add();
  EXPECT_EQ(NonPendingIds(), (Ids{second->Id, added->Id}));

  store->DeletePendingEvents().Wait();
  EXPECT_EQ(AllIds(), (Ids{second->Id, added->Id}));

  store->SetEventsPending({second, added}).Wait();
  // Deletes by event, whatever the flag: both rows are pending here and just the named one goes.
  store->DeleteEvents({second}).Wait();
  EXPECT_EQ(AllIds(), (Ids{added->Id}));
  store->ResetPendingOnEvents({added}).Wait();
  EXPECT_EQ(NonPendingIds(), (Ids{added->Id}));
}

TEST_F(ReportStoreTest, RowsThatFailedFiveUploadsExpireAndFourStay) {
  // The counts start one short of the result: the update makes 3 into 4, which stays, and 4 into
  // 5, which expires.
  const auto four = Add(Event("{}", 3));
  const auto five = Add(Event("{}", 4));
  store->SetEventsPending({four, five}).Wait();
  store->UpdateEventsAttemptCount({four, five}).Wait();
  store->DeleteExpiredEvents().Wait();

  const auto rows = store->GetAllReportEvents().Result().value();
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0]->Id, four->Id);
  EXPECT_EQ(rows[0]->Attempts, 4);
  EXPECT_TRUE(rows[0]->Pending);
}

TEST_F(ReportStoreTest, StartMakesPendingRowsOfAnEarlierRunNonPending) {
  const auto first = Add();
  // The inner Add() runs after the first, so the two rows have the ids 1 and 2 that are expected
  // after the restart.
  store->SetEventsPending({first, Add()}).Wait();
  ASSERT_EQ(NonPendingIds(), Ids{});
  Restart();
  EXPECT_EQ(NonPendingIds(), (Ids{1, 2}));
}

TEST_F(ReportStoreTest, AfterDestroyOperationsDoNothingAndReadsYieldNoList) {
  Add();
  store->Destroy();
  store->AddEvent(Event()).Wait();
  EXPECT_EQ(store->GetNonPendingEvents().Result(), std::nullopt);
  // The same object can be started again. Finding id 1 alone shows that the event added while
  // closed was dropped and not kept for later.
  store->Start();
  EXPECT_EQ(AllIds(), Ids{1});
}

TEST(ReportStoreFileTest, AFileLeftEmptyOrWithoutTheTableIsMadeUsable) {
  stavo::testing::TemporaryFolder folder;
  const auto file = folder / "qap_database.db";
  // Leaves a file of no bytes, so the table has to be created although the file already exists.
  std::ofstream(file).close();
  LocalStorageService store(file);
  store.Start();
  auto event = Event();
  store.AddEvent(event).Wait();
  EXPECT_EQ(event->Id, 1);
  EXPECT_EQ(store.GetNonPendingEvents().Result().value().size(), 1U);
}

TEST(ReportStoreFileTest, AnUnopenableFileFailsStartAndLeavesTheServiceClosed) {
  stavo::testing::TemporaryFolder folder;
  // The parent folder does not exist and is not created by the store, so opening fails.
  LocalStorageService store(folder / "missing" / "qap_database.db");
  EXPECT_THROW(store.Start(), sys::Exception);
  store.AddEvent(Event()).Wait();
  EXPECT_EQ(store.GetNonPendingEvents().Result(), std::nullopt);
}

TEST(ReportStoreFileTest, TextsAreStoredAsGivenWhateverTheyHold) {
  stavo::testing::TemporaryFolder folder;
  LocalStorageService store(folder / "qap_database.db");
  store.Start();
  // The quote and bracket would end the text and the value list if the value were pasted into a
  // statement. Reading it back unchanged shows that it is stored as data.
  const std::string hostile = "{\"a\":\"'); DROP TABLE ReportEvents; --\"}";
  store.AddEvent(Event(hostile)).Wait();
  EXPECT_EQ(store.GetAllReportEvents().Result().value().at(0)->CustomFields, hostile);
}

TEST(ReportStoreFileTest, RowsMarkedPendingByAProcessKilledBeforeTheirDeletionGoOutAfterARestart) {
  stavo::testing::TemporaryFolder folder;
  const auto file = folder / "qap_database.db";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The store's own steps, without its pool, which a forked child does not have.
    const QADEDatabase database(file);
    ReportEvents batch{Event(), Event()};
    for (const auto& event : batch) database.InsertEvent(*event);
    database.UpdatePendingOnEvents(batch, true);
    // This signal cannot be caught, so no destructor or exit handler runs, and the child never
    // goes on into the rest of the test program.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells a death by signal from an ordinary exit, which would not be the sudden end this case is
  // about.
  ASSERT_TRUE(WIFSIGNALED(status));

  LocalStorageService store(file);
  store.Start();
  const auto rows = store.GetNonPendingEvents().Result().value();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0]->Id, 1);
  EXPECT_EQ(rows[1]->Id, 2);
}

TEST(ReportEventTest, OnlyAJsonObjectGivesAMap) {
  // An array and a number are valid JSON but no objects, so they give null just as unparsable text
  // does, without throwing.
  for (const char* text : {"not json", "[1]", "3", ""}) EXPECT_EQ(Event(text)->ToDictionary(), nullptr) << text;
  EXPECT_NE(Event("{\"a\":1}")->ToDictionary(), nullptr);
  const ReportEvent empty;
  EXPECT_EQ(empty.CustomFields, "{}");
  EXPECT_EQ(empty.Id, 0);
  EXPECT_FALSE(empty.Pending);
}

}  // namespace
}  // namespace Qalvi::QADE

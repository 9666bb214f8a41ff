/*
 * Drives the buffer along its whole path: Send queues an event in memory, a worker set going by
 * KickQueue stores it as a row and collects rows for upload, and the adapter's answer decides
 * whether a row is deleted or offered again. The main thread's dispatcher runs only when a test
 * pumps it, so the tests wait in PumpUntil for something to happen, and pump for a fixed span to
 * show that something doesn't. The id passed with an upload is the id of its row, which ties the
 * uploads to what is stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Paths/PathProvider.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/BufferThreadedSqlite.h"
#include "Source/Framework/Services/Analytics/SDK/tests/Sqlite/SqliteBufferTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* BufferFileName = "tovel_analytics_buffer";

// The collector as the buffer sees it: answers each upload as scripted, at once or when released.
class ScriptedUpload : public Adapters::IHttpAdapter {
 public:
  // Success and Failure call back before SendEvent returns. Hold keeps only the success callback,
  // so a held upload can't end as a failure.
  enum class Answer { Success, Failure, Hold };

  void SendEvent(const TAConfig&, const Event& anEvent, Callback onSuccess, Callback onFailure,
                 std::int64_t uid) override {
    // The upload is noted before it is answered, so the list also has attempts that are refused or
    // held, and a repeated row appears once for each attempt.
    uploads.emplace_back(uid, Testing::NameOf(anEvent));
    switch (answer(uid)) {
      case Answer::Success: onSuccess(uid); break;
      case Answer::Failure: onFailure(uid); break;
      // The callback and the id are captured by copy, because the parameters end with this call
      // and the release comes later.
      case Answer::Hold: held.push_back([=] { onSuccess(uid); }); break;
    }
  }
  void SendAttribution(const TAConfig& config, const Event& attributionEvent, Callback onSuccess, Callback onFailure,
                       std::int64_t uid) override {
    SendEvent(config, attributionEvent, std::move(onSuccess), std::move(onFailure), uid);
  }
  void ReleaseHeld() {
    // The list is moved out before the callbacks run, since one of them could lead to a new upload
    // that adds to the held list during the loop. The clear then gives the moved-from vector a
    // known state.
    auto answers = std::move(held);
    held.clear();
    for (auto& release : answers) release();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& upload : uploads) names.push_back(upload.second);
    return names;
  }

  // Asked anew for each upload, so a test can change the script midway or decide by id.
  std::function<Answer(std::int64_t)> answer = [](std::int64_t) { return Answer::Success; };
  // There is no lock on these lists, so SendEvent has to run on the test's own thread, within a
  // pump of the dispatcher.
  std::vector<std::pair<std::int64_t, std::string>> uploads;
  std::vector<std::function<void()>> held;
};

class BufferThreadedSqliteTest : public stavo::testing::EngineTest {
 protected:
  BufferThreadedSqliteTest() {
    // At 240 passes a second, the cooldown of 0.05 seconds below comes to about 12 passes.
    config_->WorkerThreadFpsFrequency = 240;
    // Collections a few passes apart keep the tests short.
    config_->MaxBatchEventCooldownInSeconds = 0.05F;
    // No test here has more than five events, so this limit doesn't split a collection.
    config_->MaxBatchEventCountToSent = 30;
  }

  std::unique_ptr<BufferThreadedSqlite> MakeBuffer() {
    return std::make_unique<BufferThreadedSqlite>(BufferFileName, config_, upload_, mainThread_);
  }
  std::filesystem::path DatabasePath() const {
    return std::filesystem::path(Core::PathProvider::persistentDataPath()) / (std::string(BufferFileName) + ".db");
  }
  // Runs the main thread's share until `condition` holds; false when it never does.
  bool PumpUntil(const std::function<bool()>& condition) {
    // The limit only matters for a failing test, since a condition that holds ends the wait at
    // once. A steady clock keeps it independent of changes to the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      mainThread_->ExecuteTasks();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Runs the main thread's share for a while, long enough for many collections to fall due.
  void PumpForManyPasses() {
    // At 240 passes a second, 300 milliseconds are about 72 passes, or six cooldowns of 12, so an
    // unwanted upload has had time to show up.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
      mainThread_->ExecuteTasks();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // None until the worker has made the events table, which it does once it opens the database.
  std::vector<std::int64_t> StoredIds() const {
    std::vector<std::int64_t> ids;
    auto connection = std::make_shared<Data::SqliteConnection>("URI=file:" + DatabasePath().string());
    connection->Open();
    // Selecting from a missing table is an error, and tests poll this while the worker may still
    // be opening the database, so the table is looked up first.
    if (connection->QueryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'tevent'") != "1") {
      return ids;
    }
    for (const auto& row : Testing::StoredRows(DatabasePath())) ids.push_back(row.id);
    return ids;
  }

  std::shared_ptr<TAConfig> config_ = std::make_shared<TAConfig>(true);
  std::shared_ptr<ScriptedUpload> upload_ = std::make_shared<ScriptedUpload>();
  std::shared_ptr<Core::ThreadDispatcher> mainThread_ = std::make_shared<Core::ThreadDispatcher>();
};

TEST(BufferCollectionScheduleTest, FollowsTheCooldownAndThePace) {
  // The thresholds are counted in passes: at 240 a second, 240, 360, 600 and 720 stand for 1, 1.5,
  // 2.5 and 3 seconds. None of them goes beyond the cooldown, so 1.2 seconds at 60 a second stops
  // at 72. The leading 5 is the same at each pace.
  EXPECT_THAT(BufferThreadedSqlite::CollectionThresholds(3.0F, 240), ElementsAre(5, 240, 360, 600, 720));
  EXPECT_THAT(BufferThreadedSqlite::CollectionThresholds(3.0F, 120), ElementsAre(5, 120, 180, 300, 360));
  EXPECT_THAT(BufferThreadedSqlite::CollectionThresholds(1.2F, 60), ElementsAre(5, 60, 72, 72, 72));
}

TEST_F(BufferThreadedSqliteTest, UploadsEachEventOldestFirstAndDeletesTheAcceptedRows) {
  auto buffer = MakeBuffer();
  EXPECT_EQ(buffer->BufferFilePath(), DatabasePath().string());
  Event event = Testing::NamedEvent("first");
  buffer->Send(event);
  // The same event object is changed after it was queued. The first upload keeps its name only
  // because Send takes a copy of the content.
  event.d->Set("ev", "second");
  buffer->Send(event);
  buffer->KickQueue();
  // A second kick must change nothing. A repeated upload would break the exact list of names
  // below.
  buffer->KickQueue();
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() >= 2; }));
  EXPECT_THAT(upload_->Names(), ElementsAre("first", "second")) << "each copy keeps its content";
  // The rows are deleted some time after the answers arrive, so the test waits for an empty table.
  ASSERT_TRUE(PumpUntil([&] { return !buffer->IsInProgress() && StoredIds().empty(); }));
  EXPECT_FALSE(buffer->HasPendingEvents());
}

TEST_F(BufferThreadedSqliteTest, FailedUploadsStayAndComeBackFirstAtTheNextCollection) {
  // Row 1 is accepted and row 2 is refused each time, so the uploads run 1, 2, 2, 2. Row 1 leaves
  // the table and row 2 comes up again at each later collection.
  upload_->answer = [](std::int64_t uid) {
    return uid == 1 ? ScriptedUpload::Answer::Success : ScriptedUpload::Answer::Failure;
  };
  auto buffer = MakeBuffer();
  buffer->Send(Testing::NamedEvent("accepted"));
  buffer->Send(Testing::NamedEvent("refused"));
  buffer->KickQueue();
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() >= 4; }));
  EXPECT_EQ(upload_->uploads[0].first, 1);
  EXPECT_EQ(upload_->uploads[1].first, 2);
  EXPECT_EQ(upload_->uploads[2].first, 2) << "the refused row is selected again, alone";
  EXPECT_EQ(upload_->uploads[3].first, 2);
  buffer->DestroyBuffer();
  EXPECT_THAT(StoredIds(), ElementsAre(2));
}

TEST_F(BufferThreadedSqliteTest, NoFurtherBatchWhileUploadsAreUnanswered) {
  upload_->answer = [](std::int64_t) { return ScriptedUpload::Answer::Hold; };
  auto buffer = MakeBuffer();
  buffer->Send(Testing::NamedEvent("a"));
  buffer->Send(Testing::NamedEvent("b"));
  buffer->KickQueue();
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() == 2; }));
  for (const char* name : {"c", "d", "e"}) buffer->Send(Testing::NamedEvent(name));
  // Once c, d and e have left the queue in memory, only the two unanswered uploads keep them from
  // going out during the passes that follow.
  ASSERT_TRUE(PumpUntil([&] { return !buffer->HasPendingEvents(); }));
  PumpForManyPasses();
  EXPECT_EQ(upload_->uploads.size(), 2u);
  EXPECT_TRUE(buffer->IsInProgress());

  upload_->answer = [](std::int64_t) { return ScriptedUpload::Answer::Success; };
  upload_->ReleaseHeld();
  // The held callbacks run inside ReleaseHeld, so the buffer is no longer in progress even before
  // the next pump.
  EXPECT_FALSE(buffer->IsInProgress());
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() == 5; }));
  EXPECT_THAT(upload_->Names(), ElementsAre("a", "b", "c", "d", "e")) << "the uploaded rows were deleted first";
}

TEST_F(BufferThreadedSqliteTest, RowsOfAnEarlierRunWaitForTheFirstEventOfThisOne) {
  {
    // The enclosing block closes this storage before the buffer opens the same file.
    auto storage = Testing::OpenStorage(DatabasePath());
    ASSERT_TRUE(storage->Initialize());
    ASSERT_TRUE(storage->InsertEvent(Testing::NamedEvent("old 1")));
    ASSERT_TRUE(storage->InsertEvent(Testing::NamedEvent("old 2")));
  }
  auto buffer = MakeBuffer();
  buffer->KickQueue();
  PumpForManyPasses();
  EXPECT_THAT(upload_->uploads, IsEmpty());
  // Stored rows alone don't start an upload. The first Send lifts the wait, and the old rows go
  // ahead of the new event because their ids are lower.
  buffer->Send(Testing::NamedEvent("new"));
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() == 3; }));
  EXPECT_THAT(upload_->Names(), ElementsAre("old 1", "old 2", "new"));
}

TEST_F(BufferThreadedSqliteTest, TheLegacyFileMovesInAtTheFirstStart) {
  const auto legacy = std::filesystem::path(Core::PathProvider::persistentDataPath()) / BufferFileName;
  Testing::WriteFile(legacy, Testing::EncryptedLine(EventJson::Serialize(Testing::NamedEvent("legacy old"))) + "\n" +
                                 Testing::EncryptedLine(EventJson::Serialize(Testing::NamedEvent("legacy new"))) + "\n");
  auto buffer = MakeBuffer();
  EXPECT_EQ(buffer->LegacyBufferFilePath(), legacy.string());
  buffer->KickQueue();
  // The live event is sent only after the move has succeeded, so the legacy rows are stored ahead
  // of it.
  ASSERT_TRUE(PumpUntil([&] { return buffer->MigrationState() == TBufferSqliteMigrationState::Success; }));
  buffer->Send(Testing::NamedEvent("live"));
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() == 3; }));
  // The two legacy events go out in the reverse of their order in the file, and both before the
  // live one.
  EXPECT_THAT(upload_->Names(), ElementsAre("legacy new", "legacy old", "live"));
  // Nothing is left in the file that a later start could move in a second time.
  EXPECT_EQ(Testing::ReadFile(legacy), "");
}

TEST_F(BufferThreadedSqliteTest, DestroyStoresWhatIsQueuedAndAFreshWorkerTakesOver) {
  auto buffer = MakeBuffer();
  buffer->KickQueue();
  Core::Testing::LogCapture log;
  for (const char* name : {"x", "y", "z"}) buffer->Send(Testing::NamedEvent(name));
  // There is no wait after the sends, so events may still be in memory here. The shutdown has to
  // store them, not drop them.
  buffer->DestroyBuffer();
  ASSERT_TRUE(PumpUntil([&] { return StoredIds() == std::vector<std::int64_t>{1, 2, 3}; }))
      << "nothing queued before the shutdown is lost";
  EXPECT_FALSE(buffer->HasPendingEvents());
  EXPECT_THAT(log.Errors(), IsEmpty());

  // The buffer can be kicked again after a destroy. The next Send then also releases the three
  // stored rows, which makes four uploads.
  buffer->KickQueue();
  buffer->Send(Testing::NamedEvent("after"));
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() == 4; }));
  EXPECT_THAT(upload_->Names(), ElementsAre("x", "y", "z", "after"));
}

TEST_F(BufferThreadedSqliteTest, AWorkerThatOutlastsTheDestroyStillStoresWhatWasQueued) {
  // The table is made in advance, because the lock taken below would keep the worker from creating
  // it.
  ASSERT_TRUE(Testing::OpenStorage(DatabasePath())->Initialize());
  // Another writer holds the database, so the worker's inserts wait longer than the destroy waits for it.
  auto otherWriter = std::make_shared<Data::SqliteConnection>("URI=file:" + DatabasePath().string());
  otherWriter->Open();
  // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so other connections
  // can still read but their inserts have to wait.
  otherWriter->Execute("BEGIN IMMEDIATE");
  auto buffer = MakeBuffer();
  buffer->KickQueue();
  for (const char* name : {"x", "y", "z"}) buffer->Send(Testing::NamedEvent(name));
  // The lock is released only after this returns, and by the same thread. A destroy that waited
  // for the worker without a limit would therefore hang while the inserts are blocked.
  buffer->DestroyBuffer();
  otherWriter->Execute("ROLLBACK");
  ASSERT_TRUE(PumpUntil([&] { return StoredIds() == std::vector<std::int64_t>{1, 2, 3}; }))
      << "nothing queued before the shutdown is lost";
  EXPECT_FALSE(buffer->HasPendingEvents());

  buffer->KickQueue();
  buffer->Send(Testing::NamedEvent("after"));
  ASSERT_TRUE(PumpUntil([&] { return upload_->uploads.size() == 4; })) << "a fresh worker takes over";
  EXPECT_THAT(upload_->Names(), ElementsAre("x", "y", "z", "after"));
}

TEST_F(BufferThreadedSqliteTest, DroppingTheBufferStoresWhatIsQueued) {
  auto buffer = MakeBuffer();
  buffer->KickQueue();
  buffer->Send(Testing::NamedEvent("one"));
  buffer->Send(Testing::NamedEvent("two"));
  // The table is read right after this without a pump, so the destructor has to finish storing
  // both events before it returns.
  buffer.reset();
  EXPECT_THAT(StoredIds(), ElementsAre(1, 2));
}

TEST_F(BufferThreadedSqliteTest, ADatabaseThatCannotOpenDropsLaterEvents) {
  // A folder in the place of the database file makes the opening fail.
  std::filesystem::create_directories(DatabasePath());
  auto& logger = Core::Logging::Logger::Factory::Create<BufferThreadedSqlite>();
  Core::Testing::LogCapture log({&logger});
  auto buffer = MakeBuffer();
  buffer->Send(Testing::NamedEvent("early"));
  buffer->KickQueue();
  // The opening fails on the worker's side, so the test waits for the log line. Only an event sent
  // after that point is sure to be turned down.
  ASSERT_TRUE(PumpUntil([&] {
    for (const auto& line : log.Errors()) {
      if (line.find("Buffer initialization failed error received. All data will be lost.") != std::string::npos) return true;
    }
    return false;
  }));
  buffer->Send(Testing::NamedEvent("late"));
  EXPECT_THAT(log.All(), Contains(HasSubstr("Cannot enqueue event to sent.")));
  EXPECT_TRUE(buffer->HasPendingEvents()) << "the early event stays in memory";
  EXPECT_THAT(upload_->uploads, IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK

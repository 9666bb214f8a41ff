/*
 * Checks the SQLite storage of the event buffer on its own, without the worker: creating and
 * reopening the database, the round trip of events, selection, transactions and failures.
 * Initialize has to succeed before events can be stored. InsertEvent then adds rows, and
 * PrepareNextEventsForSending hands them out and marks them but leaves them in the table until
 * they are deleted. Failures are logged and answered with an empty result, not thrown, so many
 * tests read the captured log beside the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/SDK/tests/Sqlite/SqliteBufferTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class EventStorageTest : public ::testing::Test {
 protected:
  std::vector<std::string> NamesOf(const std::vector<EventRow>& rows) const {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(Testing::NameOf(row.Value));
    return names;
  }
  void Reopen() {
    // OpenStorage only builds the object. The assignment destroys the old storage and with it its
    // connection, before Initialize opens the file again.
    storage_ = Testing::OpenStorage(path_);
    ASSERT_TRUE(storage_->Initialize());
  }

  stavo::testing::TemporaryFolder folder_;
  std::filesystem::path path_ = folder_ / "tovel_analytics_buffer.db";
  std::unique_ptr<TBufferStorageSqlite> storage_ = Testing::OpenStorage(path_);
};

TEST_F(EventStorageTest, ANewDatabaseGetsBothTablesAndTheCodesRevision) {
  EXPECT_FALSE(storage_->IsReady());
  EXPECT_EQ(storage_->GetStateString(), "Closed");
  ASSERT_TRUE(storage_->Initialize());
  EXPECT_TRUE(storage_->IsReady());
  EXPECT_TRUE(storage_->Initialize()) << "already open";
  EXPECT_EQ(storage_->Meta().GetRevision(), 1);
  // The storage is closed before the file is examined. Both statements name their columns, so a
  // missing table or column would throw.
  storage_.reset();
  EXPECT_NO_THROW(Testing::ExecuteSql(path_, "SELECT tevent_id, data, in_progress, dateline_utc FROM tevent"));
  EXPECT_NO_THROW(Testing::ExecuteSql(path_, "SELECT name, value, dateline_utc FROM meta"));
}

TEST_F(EventStorageTest, ANewerRevisionIsReportedAndLeftAlone) {
  ASSERT_TRUE(storage_->Initialize());
  // The file now says 2 while the code knows 1. The check after reopening shows that the lower
  // number isn't written back over it.
  storage_->Meta().SetRevision(2);
  Core::Testing::LogCapture log;
  Reopen();
  EXPECT_THAT(log.Errors(),
              Contains(HasSubstr("Sqlite Buffer version higher than the code version. Database=2, Code=1")));
  EXPECT_EQ(storage_->Meta().GetRevision(), 2);
  EXPECT_TRUE(storage_->InsertEvent(Testing::NamedEvent("still usable")));
}

TEST_F(EventStorageTest, EventsComeBackAsStoredOldestFirst) {
  ASSERT_TRUE(storage_->Initialize());
  Event withNulls = Testing::NamedEvent("nulls");
  // There are two kinds of missing value here: p is absent as a whole, while idfa is a key in d
  // without a value. The key has to come back as present and empty, not dropped.
  withNulls.p.reset();
  withNulls.d->Set("idfa", std::nullopt);
  ASSERT_TRUE(storage_->InsertEvent(withNulls));
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("ünïcode \"quoted\"")));
  const auto rows = storage_->PrepareNextEventsForSending(10);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].EventId, 1);
  EXPECT_FALSE(rows[0].Value.p);
  EXPECT_EQ(rows[0].Value.d->Find("idfa")->has_value(), false);
  EXPECT_EQ(Testing::NameOf(rows[1].Value), "ünïcode \"quoted\"");
  EXPECT_EQ(Testing::StoredRows(path_)[0].data.find("nulls"), std::string::npos) << "stored encrypted";
}

TEST_F(EventStorageTest, SelectionTakesTheOldestRowsMarksThemAndGivesThemAgainUntilDeleted) {
  ASSERT_TRUE(storage_->Initialize());
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent(std::to_string(i))));
  const auto first = storage_->PrepareNextEventsForSending(30);
  ASSERT_EQ(first.size(), 30u);
  EXPECT_EQ(first.front().EventId, 1);
  EXPECT_EQ(first.back().EventId, 30);
  // A returned row carries the mark as it was before the call, while the table already has the new
  // one. So the flag is false at the first selection and true at the second, which tells a
  // repeated row from a new one.
  EXPECT_FALSE(first.front().InCompleteProgress);
  const auto stored = Testing::StoredRows(path_);
  // Indexes are one below the ids: stored[29] is row 30, the last one selected, and stored[30] is
  // row 31, the first one left out.
  EXPECT_EQ(stored[29].inProgress, 1);
  EXPECT_EQ(stored[30].inProgress, 0);

  const auto again = storage_->PrepareNextEventsForSending(30);
  ASSERT_EQ(again.size(), 30u);
  EXPECT_EQ(again.front().EventId, 1);
  EXPECT_TRUE(again.front().InCompleteProgress);

  EXPECT_TRUE(storage_->Delete(again.front()));
  // Delete took the same row by its EventId, so deleting it again finds nothing and answers false.
  // The next selection then starts at row 2.
  EXPECT_FALSE(storage_->DeleteById(1)) << "already gone";
  EXPECT_EQ(storage_->PrepareNextEventsForSending(30).front().EventId, 2);
}

TEST_F(EventStorageTest, RowsThatDoNotDecodeAreRemovedAndNeverHandedOut) {
  ASSERT_TRUE(storage_->Initialize());
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("before")));
  // The two bad rows fail at different steps: this text can't be decrypted, while the next one
  // decrypts but has a t that is not a number.
  ASSERT_TRUE(storage_->InsertEventRaw("not encrypted at all"));
  ASSERT_TRUE(storage_->InsertEventRaw(Testing::EncryptedLine("{\"t\":\"not a number\"}")));
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("after")));
  Core::Testing::LogCapture log;
  // The limit covers rows 1 to 3, and two of them don't decode, so the call returns one event and
  // doesn't reach further to fill up. Both bad rows are then gone, and the next call gets rows 1
  // and 4.
  const auto rows = storage_->PrepareNextEventsForSending(3);
  EXPECT_THAT(NamesOf(rows), ElementsAre("before"));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Event Unserialization or Decryption has been failed")));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Removed 2 stored event(s) that could not be decoded")));
  EXPECT_THAT(NamesOf(storage_->PrepareNextEventsForSending(3)), ElementsAre("before", "after"))
      << "the window moves past them";
}

TEST_F(EventStorageTest, TransactionsNestIntoOneAndCommitOnce) {
  ASSERT_TRUE(storage_->Initialize());
  Core::Testing::LogCapture log;
  storage_->CommitTransaction();
  storage_->RollbackTransaction();
  EXPECT_THAT(log.All(), IsEmpty()) << "no transaction, nothing to do";

  storage_->BeginTransaction();
  // The second begin joins the open transaction. The single commit ends it as a whole, so the
  // rollback after it finds nothing open and the row stays.
  storage_->BeginTransaction();
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("kept")));
  storage_->CommitTransaction();
  storage_->RollbackTransaction();
  EXPECT_THAT(log.All(), IsEmpty());
  EXPECT_EQ(Testing::StoredRows(path_).size(), 1u);
}

TEST_F(EventStorageTest, AnUncommittedTransactionIsGoneAfterTheConnectionCloses) {
  ASSERT_TRUE(storage_->Initialize());
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("committed")));
  storage_->BeginTransaction();
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("open")));
  // The storage closes with its transaction still open, and SQLite rolls back such a transaction
  // when the connection ends.
  storage_.reset();
  Reopen();
  EXPECT_THAT(NamesOf(storage_->PrepareNextEventsForSending(10)), ElementsAre("committed"));
}

TEST_F(EventStorageTest, ADamagedDatabaseIsMovedAsideAndMadeAnew) {
  // The first text is shorter than SQLite's 100-byte file header and the second is long enough to
  // hold one, so damage has to be noticed in both.
  for (const std::string& garbage : {std::string("this is not a database file at all, just text"),
                                    std::string(4096, '\x5a')}) {
    // In the second round the storage still has the file open, so it goes before the file is
    // overwritten.
    storage_.reset();
    Testing::WriteFile(path_, garbage);
    storage_ = Testing::OpenStorage(path_);
    Core::Testing::LogCapture log;
    ASSERT_TRUE(storage_->Initialize());
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("is damaged")));
    // In the second round the .corrupt file of the first is already there, so this also shows that
    // an older one is replaced.
    EXPECT_EQ(Testing::ReadFile(path_.string() + ".corrupt"), garbage);
    EXPECT_TRUE(storage_->InsertEvent(Testing::NamedEvent("fresh")));
    EXPECT_EQ(storage_->PrepareNextEventsForSending(5).size(), 1u);
  }
}

TEST_F(EventStorageTest, AnUnopenableDatabaseFailsWithALogAndEveryOperationAnswersEmpty) {
  // A folder can't be opened as a database, but it is not damaged content either, so it must stay
  // where it is.
  std::filesystem::create_directory(path_);
  Core::Testing::LogCapture log;
  EXPECT_FALSE(storage_->Initialize());
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Sqlite connection has been failed with an exception: ")));
  // Calls are still allowed after a failed Initialize. Each gives its empty answer, which is
  // false, an empty list or 0.
  EXPECT_FALSE(storage_->InsertEvent(Testing::NamedEvent("nowhere")));
  EXPECT_THAT(storage_->PrepareNextEventsForSending(5), IsEmpty());
  EXPECT_FALSE(storage_->DeleteById(1));
  EXPECT_EQ(storage_->QueryWrite("DELETE FROM tevent"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(path_)) << "not taken for a damaged file";
}

TEST_F(EventStorageTest, SqlFailuresAreLoggedAndAnsweredAsNothing) {
  ASSERT_TRUE(storage_->Initialize());
  Core::Testing::LogCapture log;
  // The first query has a syntax error and the second names a missing table. The third leaves
  // @data unbound, which SQLite reads as NULL, so the column refuses the row. Failed reads answer
  // nullptr and the failed write 0.
  EXPECT_EQ(storage_->BuildQuery("SELECT FROM nowhere"), nullptr);
  EXPECT_EQ(storage_->QueryRead("SELECT * FROM missing_table"), nullptr);
  EXPECT_EQ(storage_->QueryWrite("INSERT INTO tevent (data) VALUES (@data)"), 0) << "data NOT NULL";
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Sqlite query building has failed with an exception: ")));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Sqlite query writing has failed with an exception: ")));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK

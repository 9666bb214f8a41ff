/*
 * Exercises the layers that run SQL on the event buffer: a command with named parameters, an
 * insert batch that is armed for one row at a time, and a query batch that spreads a list of ids
 * over one statement. The batches are created from the fixture's storage, which has to be
 * initialized first, and the results are checked by the answer of Execute and by the rows found
 * afterwards. An Execute with nothing to run answers -1, which differs from a run that affected no
 * rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchEventFactory.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Batch/BatchQueryEvent.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"
#include "Source/Framework/Services/Analytics/SDK/tests/Sqlite/SqliteBufferTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Batch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BatchStatementTest : public ::testing::Test {
 protected:
  // The ASSERT macros return from the enclosing function, which a constructor doesn't allow, so
  // this has to be an EXPECT.
  BatchStatementTest() { EXPECT_TRUE(storage_->Initialize()); }

  std::size_t StoredCount() const { return Testing::StoredRows(path_).size(); }
  std::vector<std::int64_t> StoredIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& row : Testing::StoredRows(path_)) ids.push_back(row.id);
    return ids;
  }
  // A reading batch over the rows of these ids.
  std::unique_ptr<IBatchQueryEvent> SelectionOf(std::initializer_list<std::int64_t> ids) {
    // The single @id stands for the whole list and is expanded when the batch runs. At least one
    // id is needed, since a batch without ids runs nothing.
    auto batch = BatchEventFactory::CreateBatchQueryEvent(*storage_, "SELECT tevent_id FROM tevent WHERE tevent_id IN (@id)");
    for (const std::int64_t id : ids) batch->AddId(id);
    return batch;
  }

  // The order of these members matters: the path is built from the folder and the storage from the
  // path. Destruction runs in reverse, so the database closes before its folder goes.
  stavo::testing::TemporaryFolder folder_;
  std::filesystem::path path_ = folder_ / "buffer.db";
  std::unique_ptr<TBufferStorageSqlite> storage_ = Testing::OpenStorage(path_);
};

TEST_F(BatchStatementTest, ACommandBindsParametersByNameAndRefusesOneItsStatementLacks) {
  auto connection = std::make_shared<Data::SqliteConnection>("URI=file:" + path_.string());
  connection->Open();
  // @b comes first in the text while @a is set first, so binding by position would give 2 - 7 = -5
  // instead of 5.
  const auto select = Data::SqliteCommand::Create(connection, "SELECT @b - @a AS difference, @b AS b");
  select->Parameters().Set("@a", std::int64_t{2});
  select->Parameters().Set("@b", std::int64_t{7});
  auto reader = select->ExecuteReader();
  ASSERT_TRUE(reader->Read());
  EXPECT_EQ(SqlValueReading::IntegerOf(reader->GetValue("difference")), 5);
  reader->Close();

  // Setting an unknown name raises no error by itself. The mismatch only comes out when the
  // statement is run.
  select->Parameters().Set("@c", std::int64_t{1});
  try {
    select->ExecuteReader();
    FAIL() << "no error";
  } catch (const Data::SqliteError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("The statement has no parameter named @c."));
  }
}

TEST_F(BatchStatementTest, AnInsertBatchRunsEachArmedRowOnce) {
  auto batch = BatchEventFactory::CreateBatchInsertEvent(*storage_);
  EXPECT_EQ(batch->Execute(), -1) << "nothing armed yet";

  // SetEvent arms one row and Execute uses it up, so each insert needs its own SetEvent. The -1 of
  // an unarmed run is not added to the total, which ends at 1 + 1 = 2.
  batch->SetEvent(Testing::NamedEvent("first"), 10);
  EXPECT_EQ(batch->Execute(), 1);
  EXPECT_EQ(batch->Execute(), -1) << "the first row's parameters are not inserted again";
  batch->SetEvent(Testing::NamedEvent("second"), 11);
  EXPECT_EQ(batch->Execute(), 1);

  EXPECT_EQ(batch->TotalAffected(), 2);
  const auto rows = storage_->PrepareNextEventsForSending(10);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Testing::NameOf(rows[0].Value), "first");
  EXPECT_EQ(rows[0].DatelineUtc, 10);
  EXPECT_EQ(Testing::NameOf(rows[1].Value), "second");
}

TEST_F(BatchStatementTest, AnInsertBatchInsideATransactionIsKeptOnlyWhenCommitted) {
  auto batch = BatchEventFactory::CreateBatchInsertEvent(*storage_);
  // One batch serves both transactions, which shows that it can still be used after a rollback.
  batch->BeginTransaction();
  batch->SetEvent(Testing::NamedEvent("dropped"), 1);
  batch->Execute();
  batch->RollbackTransaction();
  batch->BeginTransaction();
  batch->SetEvent(Testing::NamedEvent("kept"), 1);
  batch->Execute();
  batch->CommitTransaction();
  // The batch was created from the storage, so it goes first. With both closed, the count can only
  // see what was committed to the file.
  batch.reset();
  storage_.reset();
  ASSERT_EQ(StoredCount(), 1u);
}

struct ExpansionCase {
  std::vector<std::int64_t> ids;
  std::string sql;
  std::string finalSql;
  std::vector<std::pair<std::string, Data::SqlValue>> parameters;
};

class ListParameterTest : public BatchStatementTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ListParameterTest, ExpandsTheListIntoNumberedParameters) {
  const auto& testCase = GetParam();
  // The expansion is called directly and no statement is run, so the third case can use text that
  // is not valid SQL.
  BatchQueryEvent batch(*storage_, testCase.sql);
  for (const auto id : testCase.ids) batch.AddId(id);
  Data::SqlParameterCollection parameters;
  EXPECT_EQ(batch.PopulateParametersInSql(testCase.sql, parameters), testCase.finalSql);
  EXPECT_EQ(parameters.Entries(), testCase.parameters);
}

// A single id leaves the text and the plain name @id as they are. With several, each @id becomes a
// numbered list, so 5, 7 and 9 give @id0, @id1, @id2. Longer names such as @idx and @id_y are not
// touched, and a second @id repeats the same numbers, so two ids still make only two parameters.
INSTANTIATE_TEST_SUITE_P(
    Ids, ListParameterTest,
    ::testing::Values(
        ExpansionCase{{5}, std::string(TBufferStorageSqliteConsts::QueryBatchDeleteEvent_MId),
                      std::string(TBufferStorageSqliteConsts::QueryBatchDeleteEvent_MId), {{"@id", std::int64_t{5}}}},
        ExpansionCase{{5, 7, 9},
                      "DELETE FROM tevent WHERE tevent_id IN (@id)",
                      "DELETE FROM tevent WHERE tevent_id IN (@id0, @id1, @id2)",
                      {{"@id0", std::int64_t{5}}, {"@id1", std::int64_t{7}}, {"@id2", std::int64_t{9}}}},
        ExpansionCase{{1, 2},
                      "SELECT @id, @idx, @id_y, @id)",
                      "SELECT @id0, @id1, @idx, @id_y, @id0, @id1)",
                      {{"@id0", std::int64_t{1}}, {"@id1", std::int64_t{2}}}}));

TEST_F(BatchStatementTest, AQueryBatchDeletesAWholeSetOfRowsInOneStatement) {
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("e" + std::to_string(i))));
  auto batch = storage_->PrepareEventBatchDelete();
  EXPECT_EQ(batch->Execute(), -1) << "no ids, no statement";
  batch->AddId(1);
  batch->AddId(3);
  // The table has ids 1 to 5, so 99 matches nothing and three ids delete two rows.
  batch->AddId(99);
  EXPECT_EQ(batch->Execute(), 2);
  // Unlike the insert batch, a query batch doesn't add to this total, so callers have to take the
  // count from Execute.
  EXPECT_EQ(batch->TotalAffected(), 0);
  EXPECT_THAT(StoredIds(), ElementsAre(2, 4, 5));
}

TEST_F(BatchStatementTest, BatchesOfAsManyIdsShareOneStatementEachWithItsOwnValues) {
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("e" + std::to_string(i))));
  // Both rounds have two ids and so the same expanded text. If the values of the first round
  // stuck, the second would look for rows 1 and 3, which are gone, and answer 0.
  for (const auto& ids : {std::vector<std::int64_t>{1, 3}, std::vector<std::int64_t>{2, 6}}) {
    auto batch = storage_->PrepareEventBatchDelete();
    for (const std::int64_t id : ids) batch->AddId(id);
    EXPECT_EQ(batch->Execute(), 2);
  }
  std::vector<std::int64_t> seen;
  // The handler runs once for each row. If the nested batch reused the statement being read, it
  // would disturb the outer read, and the list would not come out as exactly 4 and 5.
  SelectionOf({4, 5})->Execute([&](Data::SqliteDataReader& reader) {
    seen.push_back(SqlValueReading::IntegerOf(reader.GetValue("tevent_id")));
    // The same text again while the first one's rows are read: a statement of its own.
    EXPECT_GE(SelectionOf({4, 5})->Execute(), 0) << "it runs beside the one being read";
  });
  EXPECT_THAT(seen, ElementsAre(4, 5));
  EXPECT_THAT(StoredIds(), ElementsAre(4, 5));
}

TEST_F(BatchStatementTest, AQueryBatchLeavesTheStoragesTransactionAlone) {
  auto query = storage_->PrepareEventBatchDelete();
  // This opens no transaction on the storage, so the insert below is committed on its own and the
  // storage's rollback finds nothing to undo.
  query->BeginTransaction();
  ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("outside")));
  storage_->RollbackTransaction();
  query->CommitTransaction();
  EXPECT_EQ(StoredCount(), 1u) << "no transaction was open, so nothing was rolled back";
}

TEST_F(BatchStatementTest, AQueryBatchReadsRowsAndSurvivesAFailingRowHandler) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(storage_->InsertEvent(Testing::NamedEvent("e")));
  std::vector<std::int64_t> seen;
  SelectionOf({1, 3})->Execute([&](Data::SqliteDataReader& reader) {
    seen.push_back(SqlValueReading::IntegerOf(reader.GetValue("tevent_id")));
    // The throw happens on each row after its id is noted. Both ids in the list show that the
    // failure neither ends the loop nor leaves Execute.
    throw std::runtime_error("the caller's failure");
  });
  EXPECT_THAT(seen, ElementsAre(1, 3));
}

TEST_F(BatchStatementTest, ADisposedBatchDoesNothing) {
  auto batch = BatchEventFactory::CreateBatchInsertEvent(*storage_);
  batch->Dispose();
  // Arming has no effect after Dispose, so Execute answers -1 just as it does for a batch that was
  // never armed.
  batch->SetEvent(Testing::NamedEvent("late"), 1);
  EXPECT_EQ(batch->Execute(), -1);
  EXPECT_THAT(Testing::StoredRows(path_), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK::Batch

/*
 * Runs the database class against real SQLite files and checks results together with the lines it
 * logs. Failures take two routes: construction and queries throw to the caller, while replacing
 * and deleting rows logs a line and returns -1. A query on a closed connection does neither and
 * gives an empty optional. Where a test counts log lines, it first clears the captured console if
 * opening the database or earlier steps may have written to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "Source/Framework/Services/SQLite/SqliteDatabase.h"
#include "Source/Framework/Services/SQLite/SqliteException.h"
#include "Source/Framework/Services/SQLite/SqliteQuery.h"
#include "Source/Framework/Services/SQLite/SqliteUtilities.h"
#include "Source/Framework/Services/SQLite/tests/SqliteTestSupport.h"

namespace TovelGames::Framework::Services::SQLite {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Row = std::vector<SqliteField>;

// The order of the fields matters: tests change the row by position, with index 2 as play_count,
// which the table declares NOT NULL. A default SqliteValue for the email stands for NULL.
Row UserRow(std::int32_t id, SqliteValue email, std::int32_t playCount = 0) {
  return {{"id", SqliteFieldType::Int, id},
          {"email", SqliteFieldType::String, std::move(email)},
          {"play_count", SqliteFieldType::Int, playCount}};
}

class SqliteDatabaseTest : public Testing::SqliteFolder {
 protected:
  SqliteDatabaseTest() : schema_(Info(), Testing::UserTable()) {}

  // Needs an open connection, because the optional result is used directly. Integers are read back
  // as 64-bit, so asking the variant for the narrower kind would throw.
  std::vector<std::int64_t> Ids(SqliteDatabase& database) {
    std::vector<std::int64_t> ids;
    const auto result = database.Query("SELECT id FROM user ORDER BY id;");
    for (const auto& row : result->rows) {
      ids.push_back(std::get<std::int64_t>(*row.Find("id")));
    }
    return ids;
  }

  // The database keeps its own copy, so changes made here after construction do not reach it. The
  // validation test relies on this.
  SqliteSchema schema_;
};

TEST_F(SqliteDatabaseTest, CreatesDeclaredTablesAndLogsTheConnection) {
  SqliteDatabase database(schema_);

  EXPECT_TRUE(database.IsConnectionOpen());
  EXPECT_EQ(database.GetConnectionState(), SqliteConnectionState::Open);
  // Exactly one line of this type may appear, so creating the tables must not log here.
  EXPECT_THAT(LinesOf(stavo::LogType::Log),
              ElementsAre("[SQLITE] opened connection to database: URI=file:" + schema_.info.dbPath));
  // sqlite_master keeps the CREATE statement as it was executed, which lets the test fix the
  // quoting, the column types and the NULL rules in one comparison.
  const auto sql = database.Query("SELECT sql FROM sqlite_master WHERE name = 'user';");
  ASSERT_EQ(sql->rows.size(), 1u);
  EXPECT_EQ(ToText(sql->rows[0].fields[0].second),
            "CREATE TABLE 'user' ('id' INTEGER PRIMARY KEY, 'email' TEXT NULL, 'play_count' INTEGER NOT NULL)");
}

TEST_F(SqliteDatabaseTest, ExistingTableKeepsItsColumnsAndRows) {
  {
    // The block ends the first database before the same file is opened with a different schema.
    SqliteTable other("user", "id", SqliteFieldType::Int);
    other.AddField("nickname", SqliteFieldType::String, true);
    SqliteDatabase first(SqliteSchema(Info(), other));
    ASSERT_EQ(first.ReplaceRowInTable("user", {{"id", SqliteFieldType::Int, 7}, {"nickname", SqliteFieldType::String, std::string("n")}}), 1);
  }
  SqliteDatabase database(schema_);

  // The old table stays as it is: nickname is still there and the newly declared email is not
  // added. A changed schema therefore does not alter a file that already has the table.
  const auto result = database.Query("SELECT * FROM user;");
  ASSERT_EQ(result->rows.size(), 1u);
  EXPECT_NE(result->rows[0].Find("nickname"), nullptr);
  EXPECT_EQ(result->rows[0].Find("email"), nullptr);
}

TEST_F(SqliteDatabaseTest, UnopenableFileReachesTheCaller) {
  // SQLite can create a missing file but not a missing folder, so opening this path fails.
  const auto info = SqliteDatabaseInfo::FromPath((folder_.Path() / "missing" / "x.db").string());
  EXPECT_THROW(SqliteDatabase{SqliteSchema(info, Testing::UserTable())}, SqliteException);
}

TEST_F(SqliteDatabaseTest, UnsafeTableNameIsRefusedBeforeAnyStatement) {
  // SQLite cannot bind a table name as a parameter, so it goes into the text itself and has to be
  // checked first. The exception type shows that the name check refused it, not SQLite.
  SqliteTable evil("user'); DROP TABLE x; --", "id", SqliteFieldType::Int);
  EXPECT_THROW(SqliteDatabase{SqliteSchema(Info(), evil)}, sys::ArgumentException);
}

TEST_F(SqliteDatabaseTest, QueryReadsNamesDeclaredTypesAndValues) {
  SqliteDatabase database(schema_);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("O'Brien"), 3)), 1);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(2, SqliteValue{}, 4)), 1);

  const auto result = database.Query("SELECT * FROM user ORDER BY id;");

  ASSERT_EQ(result->rows.size(), 2u);
  const auto& first = result->rows[0].fields;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].first, SqliteField("id", SqliteFieldType::Int));
  EXPECT_EQ(first[1].first, SqliteField("email", SqliteFieldType::String));
  EXPECT_EQ(first[1].second, SqliteValue(std::string("O'Brien")));
  // The count was written as a 32-bit value and is read back as a 64-bit one. Comparing variants
  // also compares the kind they hold, so the expected value must be 64-bit too.
  EXPECT_EQ(first[2].second, SqliteValue(std::int64_t{3}));
  // A NULL still has an entry under its column name; Find gives a null pointer only for a column
  // that is not in the row.
  EXPECT_TRUE(IsNull(*result->rows[1].Find("email")));
}

TEST_F(SqliteDatabaseTest, ColumnsOfEqualNameAndTypeShareOneEntry) {
  SqliteDatabase database(schema_);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("a"), 9)), 1);

  // Both columns are called n and declared INTEGER, so the later value, 9, replaces the id 1 in
  // the single entry.
  const auto same = database.Query("SELECT id AS n, play_count AS n FROM user;");
  ASSERT_EQ(same->rows[0].fields.size(), 1u);
  EXPECT_EQ(same->rows[0].fields[0].second, SqliteValue(std::int64_t{9}));

  // The same name with a different declared type is a different field, so both values are kept.
  const auto different = database.Query("SELECT id AS n, email AS n FROM user;");
  EXPECT_EQ(different->rows[0].fields.size(), 2u);
}

// INT is not one of the recognized declared types, although SQLite itself treats it as an integer
// column. The field type becomes Undefined, but the value is still read correctly. The type is
// looked up again for each row, so two rows give two error lines.
TEST_F(SqliteDatabaseTest, UnknownDeclaredTypeIsUndefinedWithOneLinePerRow) {
  SqliteDatabase database(schema_);
  database.Query("CREATE TABLE odd (a INT, b BLOB);");
  database.Query("INSERT INTO odd VALUES (1, x'00'), (2, x'01');");
  console_.Clear();

  const auto result = database.Query("SELECT a FROM odd;");

  ASSERT_EQ(result->rows.size(), 2u);
  EXPECT_EQ(result->rows[0].fields[0].first.type, SqliteFieldType::Undefined);
  EXPECT_EQ(result->rows[1].fields[0].second, SqliteValue(std::int64_t{2}));
  EXPECT_THAT(LinesOf(stavo::LogType::Error), ElementsAre("[SQLITE] Tried to get undefined SQLite field type=INT",
                                                          "[SQLITE] Tried to get undefined SQLite field type=INT"));
}

TEST_F(SqliteDatabaseTest, QueryErrorsReachTheCallerUnlogged) {
  SqliteDatabase database(schema_);
  console_.Clear();
  // One statement names a missing table and the other is not SQL at all. Both must throw without a
  // log line, which leaves the reporting to the caller.
  EXPECT_THROW(database.Query("SELECT * FROM nowhere;"), SqliteException);
  EXPECT_THROW(database.Query("SELEKT 1;"), SqliteException);
  EXPECT_THAT(console_.Texts(), IsEmpty());
}

TEST_F(SqliteDatabaseTest, ParametersAreBoundNotSpliced) {
  SqliteDatabase database(schema_);
  // Pasted into the statement, this text would turn the condition into one that is true for both
  // rows. Bound as a value it matches only the row that stores it. The parameter is named email
  // here and @email in the SQL.
  const std::string hostile = "x' OR '1'='1";
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(1, hostile)), 1);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(2, std::string("other"))), 1);

  const auto result =
      database.Query("SELECT id FROM user WHERE email = @email;", {{"email", SqliteFieldType::String, hostile}});

  ASSERT_EQ(result->rows.size(), 1u);
  EXPECT_EQ(*result->rows[0].Find("id"), SqliteValue(std::int64_t{1}));
}

TEST_F(SqliteDatabaseTest, ClosedConnectionRefusesEverythingAndReopens) {
  SqliteDatabase database(schema_);
  database.CloseConnectionImmediately();
  // Closing a connection that is already closed must pass without an error.
  database.CloseConnectionImmediately();
  console_.Clear();

  EXPECT_FALSE(database.IsConnectionOpen());
  // False because there is nothing to close; the same call after reopening gives true.
  EXPECT_FALSE(database.TryCloseConnection());
  // An empty optional means that no query ran, which differs from a result with no rows.
  EXPECT_FALSE(database.Query("SELECT * FROM user;").has_value());
  EXPECT_THAT(console_.Texts(), IsEmpty());
  // The row operations return -1 on a closed connection, so a caller can tell this from a delete
  // that matched nothing, which returns 0.
  EXPECT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("a"))), -1);
  EXPECT_EQ(database.ReplaceRowsInTable("user", {UserRow(1, std::string("a"))}), -1);
  EXPECT_EQ(database.DeleteRowInTable("user", {"id", SqliteFieldType::Int, 1}), -1);
  EXPECT_THAT(LinesOf(stavo::LogType::Error),
              ElementsAre("[SQLITE] tried to replace row in table user but database connection is closed",
                          "[SQLITE] tried to replace rows in table user but database connection is closed",
                          "[SQLITE] tried to delete rows in table user but database connection is closed"));

  // The table is still in the file, so it can be queried as soon as the connection is open again.
  database.OpenConnection();
  EXPECT_TRUE(database.Query("SELECT * FROM user;").has_value());
  EXPECT_TRUE(database.TryCloseConnection());
}

TEST_F(SqliteDatabaseTest, AFileOfTheRollbackJournalOpensWithItsRowsAndKeepsAWriteAheadLogFromThenOn) {
  // The file is prepared through the SQLite library directly, so that it exists in the older
  // journal mode before the class under test opens it. This handle must be closed first, as
  // changing the journal mode needs the file to itself.
  sqlite3* old = nullptr;
  ASSERT_EQ(sqlite3_open(schema_.info.dbPath.c_str(), &old), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(old,
                         "PRAGMA journal_mode=DELETE; CREATE TABLE 'user' ('id' INTEGER PRIMARY KEY, 'email' TEXT "
                         "NULL, 'play_count' INTEGER NOT NULL); INSERT INTO user VALUES (4, 'old', 0);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(old);

  SqliteDatabase database(schema_);

  EXPECT_EQ(Ids(database), (std::vector<std::int64_t>{4}));
  // SQLite stores write-ahead logging in the file, but the synchronous setting belongs to a
  // connection and has to be set again at each opening.
  EXPECT_EQ(ToText(database.Query("PRAGMA journal_mode;")->rows.at(0).fields.at(0).second), "wal");
  EXPECT_EQ(ToText(database.Query("PRAGMA synchronous;")->rows.at(0).fields.at(0).second), "1") << "NORMAL";
}

// The insert text is prepared once and kept: each call binds its own values, also after a call whose
// step failed.
TEST_F(SqliteDatabaseTest, AKeptStatementRunsWithTheValuesOfEachCall) {
  SqliteDatabase database(schema_);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("a"))), 1);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(2, SqliteValue{})), 1);
  Row nullCount = UserRow(3, std::string("c"));
  nullCount[2].value = SqliteValue{};
  // This call fails in the middle of using the kept statement. Unless the statement is reset, the
  // next insert could not bind its values.
  EXPECT_EQ(database.ReplaceRowInTable("user", nullCount), -1) << "play_count is NOT NULL";
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(4, std::string("d"), 9)), 1);

  const auto result = database.Query("SELECT * FROM user ORDER BY id;");
  ASSERT_EQ(result->rows.size(), 3u);
  EXPECT_EQ(*result->rows[0].Find("email"), SqliteValue(std::string("a")));
  // Resetting a statement in SQLite does not clear its bindings, so the NULL has to be bound
  // explicitly; otherwise row 2 would repeat the "a" of the call before.
  EXPECT_EQ(*result->rows[1].Find("email"), SqliteValue{});
  // The refused row 3 is absent, so the third row is the one written after the failure.
  EXPECT_EQ(*result->rows[2].Find("id"), SqliteValue(std::int64_t{4}));
  EXPECT_EQ(*result->rows[2].Find("play_count"), SqliteValue(std::int64_t{9}));
  // The same query text runs three times with different values. The miss on "z" between two hits
  // shows that neither an old value nor an old result carries over.
  const auto byEmail = [&](const std::string& email) {
    return database.Query("SELECT id FROM user WHERE email = @email;", {{"email", SqliteFieldType::String, email}})
        ->rows.size();
  };
  EXPECT_EQ(byEmail("a"), 1u);
  EXPECT_EQ(byEmail("z"), 0u);
  EXPECT_EQ(byEmail("d"), 1u);
}

TEST_F(SqliteDatabaseTest, AConnectionOpenedAgainRunsTheKeptTextsOnItself) {
  SqliteDatabase database(schema_);
  ASSERT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("a"))), 1);
  // Opening while already open replaces the connection. A prepared statement belongs to the
  // connection it was made on, so the kept insert has to be prepared anew before the next call.
  database.OpenConnection();
  EXPECT_EQ(database.ReplaceRowInTable("user", UserRow(2, std::string("b"))), 1);
  // With a null second argument SQLite returns the first statement still prepared on this
  // connection, so a non-null result means the insert was not finalized after use.
  EXPECT_NE(sqlite3_next_stmt(database.Connection(), nullptr), nullptr) << "the insert is kept on the new connection";
  EXPECT_EQ(database.DeleteRowInTable("user", {"id", SqliteFieldType::Int, 1}), 1);
  // Closing has to let go of the kept statements as well, since SQLite will not fully close a
  // connection while prepared statements remain on it.
  database.CloseConnectionImmediately();
  database.OpenConnection();
  EXPECT_EQ(Ids(database), (std::vector<std::int64_t>{2}));
}

TEST_F(SqliteDatabaseTest, ReplaceRowWritesOneRowPerKey) {
  SqliteDatabase database(schema_);
  EXPECT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("a"))), 1);
  // The key already exists, so SQLite removes the old row and inserts the new one. The count is
  // still 1, because the removed row is not counted.
  EXPECT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("b"))), 1);

  const auto result = database.Query("SELECT email FROM user;");
  ASSERT_EQ(result->rows.size(), 1u);
  EXPECT_EQ(*result->rows[0].Find("email"), SqliteValue(std::string("b")));
}

TEST_F(SqliteDatabaseTest, ReplaceRowFailuresGiveMinusOneWithTheirLine) {
  SqliteDatabase database(schema_);
  console_.Clear();

  // The three failures stop at different points: no fields at all, a column that SQLite does not
  // find in the table, and a field name refused for its space. Only the second produces a line
  // with the SQL command.
  EXPECT_EQ(database.ReplaceRowInTable("user", {}), -1);
  Row unknownColumn = UserRow(1, std::string("a"));
  unknownColumn.push_back({"nickname", SqliteFieldType::String, std::string("n")});
  EXPECT_EQ(database.ReplaceRowInTable("user", unknownColumn), -1);
  EXPECT_EQ(database.ReplaceRowInTable("user", {{"bad name", SqliteFieldType::Int, 1}}), -1);

  const auto errors = LinesOf(stavo::LogType::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "[SQLITE] tried to replace row in table user but no data was provided");
  EXPECT_THAT(errors[1], HasSubstr("[SQLITE] INSERT command failed, reason="));
  EXPECT_THAT(errors[1], HasSubstr(", command=INSERT OR REPLACE INTO user (id, email, play_count, nickname) "
                                   "VALUES (@id, @email, @play_count, @nickname);"));
  EXPECT_EQ(errors[2], "[SQLITE] INSERT OR REPLACE single row failed -- invalid name: bad name");
  // Just one of the three failures also logs an exception.
  EXPECT_EQ(LinesOf(stavo::LogType::Exception).size(), 1u);
}

TEST_F(SqliteDatabaseTest, BatchWritesAllRows) {
  SqliteDatabase database(schema_);
  EXPECT_EQ(database.ReplaceRowsInTable("user", {UserRow(1, std::string("a")), UserRow(2, std::string("b")),
                                                 UserRow(3, std::string("c"))}),
            3);
  EXPECT_THAT(Ids(database), ElementsAre(1, 2, 3));
}

TEST_F(SqliteDatabaseTest, BatchWhoseSecondRowFailsLeavesNothing) {
  SqliteDatabase database(schema_);
  console_.Clear();
  // play_count is NOT NULL, so the second row is refused by the engine.
  Row broken = UserRow(2, std::string("b"));
  // The first row is accepted before this one fails, so an empty table afterwards proves that the
  // whole batch was rolled back.
  broken[2].value = std::monostate{};

  EXPECT_EQ(database.ReplaceRowsInTable("user", {UserRow(1, std::string("a")), broken, UserRow(3, std::string("c"))}),
            -1);

  EXPECT_THAT(Ids(database), IsEmpty());
  // Only the last error line is checked, as the failed insert may log its own line before it.
  EXPECT_THAT(LinesOf(stavo::LogType::Error).back(), "[SQLITE] Transaction failed -- rolling back");
}

TEST_F(SqliteDatabaseTest, BatchOfOneRowOpensNoTransaction) {
  SqliteDatabase database(schema_);
  // The caller's own transaction is open here. A batch of two or more rows would try to begin
  // another, which SQLite does not allow.
  database.Query("BEGIN;");  // a second BEGIN inside would fail
  EXPECT_EQ(database.ReplaceRowsInTable("user", {UserRow(1, std::string("a"))}), 1);
  database.Query("COMMIT;");
  EXPECT_THAT(Ids(database), ElementsAre(1));
  // An empty batch counts as a failure, not as zero rows written.
  EXPECT_EQ(database.ReplaceRowsInTable("user", {}), -1);
}

TEST_F(SqliteDatabaseTest, DeleteByKeyGivesTheCount) {
  SqliteDatabase database(schema_);
  database.ReplaceRowsInTable("user", {UserRow(1, std::string("a"), 5), UserRow(2, std::string("b"), 5)});

  EXPECT_EQ(database.DeleteRowInTable("user", {"id", SqliteFieldType::Int, 1}), 1);
  // A key that matches no row gives 0, which is not treated as an error.
  EXPECT_EQ(database.DeleteRowInTable("user", {"id", SqliteFieldType::Int, 99}), 0);
  EXPECT_THAT(Ids(database), ElementsAre(2));
}

TEST_F(SqliteDatabaseTest, DeleteOfSeveralRowsRemovesThemButReportsMinusOne) {
  SqliteDatabase database(schema_);
  database.ReplaceRowsInTable("user", {UserRow(1, std::string("a"), 5), UserRow(2, std::string("b"), 5)});
  console_.Clear();

  // Both rows have a play count of 5 and both are deleted, yet the result is -1 because a count
  // other than 0 or 1 is unexpected. A result of -1 therefore does not prove that nothing changed.
  EXPECT_EQ(database.DeleteRowInTable("user", {"play_count", SqliteFieldType::Int, 5}), -1);
  // A field without a value is refused before deleting, with a warning instead of an error line.
  EXPECT_EQ(database.DeleteRowInTable("user", {"id", SqliteFieldType::Int}), -1);

  EXPECT_THAT(Ids(database), IsEmpty());
  EXPECT_THAT(LinesOf(stavo::LogType::Error),
              ElementsAre("[SQLITE] Tried to DELETE a row in table user but got unexpected result=2"));
  EXPECT_THAT(LinesOf(stavo::LogType::Warning),
              ElementsAre("[SQLITE]  tried to delete rows in table user but no data was provided"));
}

TEST_F(SqliteDatabaseTest, RunsTheTextOfACommandBuilder) {
  SqliteDatabase database(schema_);
  database.ReplaceRowsInTable("user", {UserRow(1, std::string("a")), UserRow(2, std::string("b")),
                                       UserRow(3, std::string("c"))});
  // The condition leaves ids 2 and 3, the descending order puts 3 first, and the limit keeps only
  // that row.
  SqliteQuery query("user");
  query.condition = "id > 1";
  query.orderByFieldName = "id";
  query.orderType = SqliteOrderType::Descending;
  query.limit = 1;

  const auto result = database.QueryTable(query);

  ASSERT_EQ(result->rows.size(), 1u);
  EXPECT_EQ(*result->rows[0].Find("id"), SqliteValue(std::int64_t{3}));
}

TEST_F(SqliteDatabaseTest, DeleteDatabaseFileLogsWhatItDid) {
  const auto info = Info("gone");
  // The file does not exist yet; this must only log a line and not fail.
  SqliteUtilities::DeleteDatabaseFile(info);
  { SqliteDatabase database(SqliteSchema(info, Testing::UserTable())); }
  // What a killed process leaves beside the file.
  for (const char* companion : {"-wal", "-shm"}) std::ofstream(info.dbPath + companion) << "left over";
  SqliteUtilities::DeleteDatabaseFile(info);

  EXPECT_FALSE(std::filesystem::exists(info.dbPath));
  EXPECT_FALSE(std::filesystem::exists(info.dbPath + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(info.dbPath + "-shm"));
  // Opening the database logs a line of the same type later, so only the first is compared.
  EXPECT_THAT(LinesOf(stavo::LogType::Log).front(), "[SQLITE] database file does not exist: " + info.dbPath);
  // The two companion files go without a warning of their own.
  EXPECT_THAT(LinesOf(stavo::LogType::Warning), ElementsAre("[SQLITE] deleted database file: " + info.dbPath));
}

class SqliteValidationTest : public SqliteDatabaseTest {
 protected:
  // The switch is static and so shared by every database in the process. It is turned off again
  // after each test, because others depend on it being off, such as the delete by play_count,
  // which is not the primary key.
  SqliteValidationTest() { SqliteDatabase::EnableSchemaValidation = true; }
  ~SqliteValidationTest() override { SqliteDatabase::EnableSchemaValidation = false; }
};

TEST_F(SqliteValidationTest, RowsAndKeysAreCheckedAgainstTheSchemaCopy) {
  SqliteDatabase database(schema_);
  schema_.tables[0].AddField("late", SqliteFieldType::Int, true);  // not seen by the database's copy
  console_.Clear();

  // The field is known to the changed schema but not to the copy taken at construction, so it is
  // reported as not found.
  EXPECT_EQ(database.ReplaceRowInTable("user", {{"id", SqliteFieldType::Int, 1}, {"late", SqliteFieldType::Int, 1}}),
            -1);
  EXPECT_EQ(database.ReplaceRowInTable("user", {{"id", SqliteFieldType::String, std::string("1")}}), -1);
  EXPECT_EQ(database.ReplaceRowsInTable("nope", {UserRow(1, std::string("a")), UserRow(2, std::string("b"))}), -1);
  // With validation on, a delete must name the primary key with its declared type. Here the column
  // is wrong, and in the next call only the type.
  EXPECT_EQ(database.DeleteRowInTable("user", {"email", SqliteFieldType::String, std::string("a")}), -1);
  EXPECT_EQ(database.DeleteRowInTable("user", {"id", SqliteFieldType::String, std::string("1")}), -1);
  // A matching row still goes through and adds no error line, so the five lines below belong to
  // the five refused calls.
  EXPECT_EQ(database.ReplaceRowInTable("user", UserRow(1, std::string("a"))), 1);

  EXPECT_THAT(
      LinesOf(stavo::LogType::Error),
      ElementsAre("[SQLITE] INSERT OR REPLACE single row failed -- validation error: [SQLITE] schema validation "
                  "failed in table user: field late not found",
                  "[SQLITE] INSERT OR REPLACE single row failed -- validation error: [SQLITE] type String for field "
                  "id in table user does not match expected type Int",
                  "[SQLITE] INSERT OR REPLACE multiple rows failed -- validation error: [SQLITE] schema validation "
                  "failed: table nope not found in database test",
                  "[SQLITE] DELETE command failed -- validation error: [SQLITE] schema validation failed in table "
                  "user: index email does not match primary key id",
                  "[SQLITE] DELETE command failed -- validation error: [SQLITE] schema validation failed in table "
                  "user: index type String does not match primary key type Int"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::SQLite

/*
 * Runs the SQLite preference adapters against a real database file in a temporary folder, first
 * alone and then behind PersistencyService. Tests write through an adapter and check the result
 * through it, through a second connection to the same file or in the captured console lines.
 * Together they fix the layout of a stored row, the conversions between kinds, the key prefix and
 * the messages for lost or unreadable data. The fixture starts a headless host on that folder
 * before a test makes its adapter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapter.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapterFuture.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"
#include "Source/Framework/Services/Persistence/tests/PersistenceTestSupport.h"

namespace TovelGames::Framework::Services::Persistence {
namespace {

using Adapters::SqlitePrefsAdapter;
using Adapters::SqlitePrefsAdapterFuture;
using SQLite::SqliteValue;
using Testing::LinesContaining;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

constexpr std::string_view kGuardError =
    "Cannot use Set, Get nor Delete APIs from SQLitePrefsAdapter because SQLDatabase couldn't initialized.";

class SqlitePrefsAdapterTest : public ::testing::Test {
 protected:
  // The clock override is global, so without this reset a test's fixed time would leak into the
  // tests that run after it.
  ~SqlitePrefsAdapterTest() override { sys::WallClock::Reset(); }

  std::filesystem::path DatabasePath() const { return folder_.Path() / "persistent" / "_Valstash.db"; }

  // The stored row of a key, read beside the adapter.
  SQLite::SqliteQueryResultRow Row(const std::string& storedKey) {
    SQLite::SqliteDatabase raw(SQLite::SqliteSchema(SQLite::SqliteDatabaseInfo::FromPath(DatabasePath().string())));
    const auto result = raw.Query("SELECT * FROM KeyValuePair WHERE key = @key;",
                                  {{"key", SQLite::SqliteFieldType::String, storedKey}});
    // A failed EXPECT doesn't leave the function, and ASSERT can't be used in one that returns a
    // value, so at() throws when the row is missing.
    EXPECT_THAT(result->rows, SizeIs(1));
    return result->rows.at(0);
  }

  // Changes the file through a connection of its own, so the adapter under test isn't told about
  // it.
  void Execute(const std::string& statement) {
    SQLite::SqliteDatabase raw(SQLite::SqliteSchema(SQLite::SqliteDatabaseInfo::FromPath(DatabasePath().string())));
    raw.Query(statement);
  }

  // Members are built from top to bottom and destroyed in reverse: the host needs the folder's
  // path, and the folder must outlive the host that uses it.
  stavo::testing::TemporaryFolder folder_;
  stavo::HeadlessHost host_{stavo::testing::TestConfig(folder_.Path())};
  stavo::ConsoleCapture console_;
};

TEST_F(SqlitePrefsAdapterTest, IntRowHoldsOnlyItsValueColumn) {
  SqlitePrefsAdapter adapter("");
  adapter.SetInt("k", 5, false);

  EXPECT_EQ(adapter.GetInt("k", 0), 5);
  EXPECT_TRUE(adapter.HasKey("k"));
  const auto row = Row("k");
  // Type 0 marks an int row, and the value columns of the other kinds stay null. The expected
  // numbers are int64 because SQLite integers are read back in 64 bits.
  EXPECT_EQ(*row.Find("type"), SqliteValue(std::int64_t{0}));
  EXPECT_EQ(*row.Find("intValue"), SqliteValue(std::int64_t{5}));
  EXPECT_TRUE(SQLite::IsNull(*row.Find("stringValue")));
  EXPECT_TRUE(SQLite::IsNull(*row.Find("boolValue")));
  EXPECT_TRUE(SQLite::IsNull(*row.Find("floatValue")));
  EXPECT_EQ(*row.Find("revision"), SqliteValue(std::int64_t{1}));
}

TEST_F(SqlitePrefsAdapterTest, UpdatedAtIsWholeSecondsAndDoesNotWrapIn2038) {
  SqlitePrefsAdapter adapter("");
  // 2,208,988,800 seconds lies beyond 2,147,483,647, the largest signed 32-bit number, so a
  // narrower type anywhere on the way would show in the second round. Overriding the clock lets
  // the seconds be matched exactly.
  for (const auto& [moment, seconds] : {std::pair{sys::DateTime(2024, 1, 1), std::int64_t{1'704'067'200}},
                                        std::pair{sys::DateTime(2040, 1, 1), std::int64_t{2'208'988'800}}}) {
    sys::WallClock::Override([ticks = moment.Ticks()] { return ticks; });
    adapter.SetBool("k", true, false);
    EXPECT_EQ(*Row("k").Find("updatedAt"), SqliteValue(seconds));
  }
}

TEST_F(SqlitePrefsAdapterTest, EachKindReadsBackAsWritten) {
  SqlitePrefsAdapter adapter("");
  adapter.SetFloat("f", 0.25f, false);
  adapter.SetLong("l", 9'000'000'000, false);
  adapter.SetBool("b", true, false);
  adapter.SetString("s", std::string("it's"), false);
  adapter.SetString("n", std::nullopt, false);

  EXPECT_EQ(adapter.GetFloat("f", 0), 0.25f);
  EXPECT_EQ(adapter.GetLong("l", 0), 9'000'000'000);
  EXPECT_TRUE(adapter.GetBool("b", false));
  EXPECT_EQ(*Row("b").Find("boolValue"), SqliteValue(std::int64_t{1}));
  EXPECT_EQ(adapter.GetString("s", std::nullopt), "it's");
  // A stored none isn't a missing key, so the default "def" isn't used.
  EXPECT_EQ(adapter.GetString("n", std::string("def")), std::nullopt);
  // The adapter's complaints about mismatching data start with "Value", so having none means that
  // each read agreed with its write.
  EXPECT_THAT(LinesContaining(console_, "Value"), IsEmpty());
}

TEST_F(SqlitePrefsAdapterTest, CrossKindReadsConvertOnlyFromText) {
  SqlitePrefsAdapter adapter("");
  adapter.SetString("text42", std::string("42"), false);
  adapter.SetString("textTrue", std::string("TRUE"), false);
  adapter.SetString("abc", std::string("abc"), false);
  adapter.SetLong("long", 5, false);
  adapter.SetBool("bool", true, false);
  console_.Clear();

  EXPECT_EQ(adapter.GetInt("text42", 0), 42);
  EXPECT_TRUE(adapter.GetBool("textTrue", false));
  // Text that doesn't parse gives the caller's default and one message; the two conversions above
  // succeeded without any.
  EXPECT_EQ(adapter.GetInt("abc", 7), 7);
  EXPECT_THAT(LinesContaining(console_, "Converter failed."), SizeIs(1));
  // A long isn't narrowed even though 5 would fit an int: the default 0 comes back, with one
  // message for the refused conversion and another for the differing kind.
  EXPECT_EQ(adapter.GetInt("long", 0), 0);
  EXPECT_THAT(LinesContaining(console_, "Prefs key 'long' cannot be converted from System.Int64 to System.Int32."),
              SizeIs(1));
  EXPECT_THAT(LinesContaining(console_, "Value Data Type is not matching with the database value for Key: long "
                                        "Requested DataType: Int"),
              SizeIs(1));
  EXPECT_EQ(adapter.GetInt("bool", 3), 3);
}

TEST_F(SqlitePrefsAdapterTest, WritingAnotherKindReplacesTheWholeRow) {
  SqlitePrefsAdapter adapter("");
  adapter.SetInt("k", 1, false);
  adapter.SetString("k", std::string("x"), false);

  const auto row = Row("k");
  // Type 2 marks a text row. The old intValue must be gone, or the row would hold values of two
  // kinds at once.
  EXPECT_EQ(*row.Find("type"), SqliteValue(std::int64_t{2}));
  EXPECT_EQ(*row.Find("stringValue"), SqliteValue(std::string("x")));
  EXPECT_TRUE(SQLite::IsNull(*row.Find("intValue")));
}

TEST_F(SqlitePrefsAdapterTest, PrefixIsStoredAndStrippedFromKeys) {
  SqlitePrefsAdapter adapter("p_");
  adapter.SetInt("k", 1, false);
  // This row is stored without the prefix p_. GetKeys strips the prefix where it is present and
  // lists this key as it is.
  Execute("INSERT INTO KeyValuePair VALUES ('other', 0, NULL, 2, NULL, NULL, 0, 1);");

  EXPECT_EQ(Row("p_k").Find("intValue") != nullptr, true);
  EXPECT_THAT(adapter.GetKeys(), UnorderedElementsAre("k", "other"));
  adapter.Remove("k");
  EXPECT_FALSE(adapter.HasKey("k"));
  EXPECT_THAT(adapter.GetKeys(), ElementsAre("other"));
}

TEST_F(SqlitePrefsAdapterTest, KeysAreBoundNotSpliced) {
  SqlitePrefsAdapter adapter("");
  // Spliced between quotes, this key would turn the condition into key = 'x' OR '1'='1', which
  // holds for each row: HasKey would give true, and Remove would delete "plain" as well.
  const std::string hostile = "x' OR '1'='1";
  adapter.SetInt("plain", 1, false);

  EXPECT_FALSE(adapter.HasKey(hostile));
  EXPECT_EQ(adapter.GetInt(hostile, -1), -1);
  adapter.SetInt(hostile, 2, false);
  EXPECT_EQ(adapter.GetInt(hostile, -1), 2);
  adapter.Remove(hostile);
  EXPECT_TRUE(adapter.HasKey("plain"));
}

TEST_F(SqlitePrefsAdapterTest, NeverWrittenKeyGivesDefaultsSilently) {
  SqlitePrefsAdapter adapter("");
  // Lines logged while the adapter starts must not count, because the check below wants an
  // entirely empty console.
  console_.Clear();

  EXPECT_FALSE(adapter.HasKey("k"));
  EXPECT_EQ(adapter.GetInt("k", 4), 4);
  EXPECT_EQ(adapter.GetString("k", std::string("d")), "d");
  EXPECT_TRUE(adapter.GetBool("k", true));
  EXPECT_THAT(console_.Texts(), IsEmpty());
}

TEST_F(SqlitePrefsAdapterTest, ReadAfterDeleteAllIsReportedOncePerWrite) {
  SqlitePrefsAdapter adapter("");
  adapter.SetInt("k", 5, false);
  adapter.DeleteAll();
  console_.Clear();

  // DeleteAll empties the table, but the adapter still remembers the 5 it wrote, so a read that
  // gives 0 is logged as a mismatch. The second read stays silent.
  EXPECT_EQ(adapter.GetInt("k", 0), 0);
  EXPECT_EQ(adapter.GetInt("k", 0), 0);

  EXPECT_THAT(LinesContaining(console_, "Value is not matching with the database value for Key: k FinalValue: 0 "
                                        "FinalValueType: System.Int32 -> CompareValue: 5"),
              SizeIs(1));
  EXPECT_THAT(LinesContaining(console_, "not matching"), SizeIs(1));
}

TEST_F(SqlitePrefsAdapterTest, UnopenableDatabaseRefusesEveryCallWithoutRaising) {
  // SQLite can't open a folder as a database, so initialisation fails; the constructor logs this
  // once and doesn't throw.
  std::filesystem::create_directories(DatabasePath());  // a folder where the file should be
  SqlitePrefsAdapter adapter("");

  EXPECT_THAT(LinesContaining(console_, "Initializing of SQLite Database is failed with following error"), SizeIs(1));
  adapter.SetInt("k", 1, false);
  adapter.Remove("k");
  adapter.DeleteAll();
  adapter.PersistData();
  EXPECT_FALSE(adapter.HasKey("k"));
  EXPECT_EQ(adapter.GetInt("k", 3), 3);
  EXPECT_THAT(adapter.GetKeys(), IsEmpty());
  // Seven calls give six lines, so at least one of them returns without logging the guard error.
  EXPECT_THAT(LinesContaining(console_, std::string(kGuardError)), SizeIs(6));
}

TEST_F(SqlitePrefsAdapterTest, MigrationIsNotImplemented) {
  SqlitePrefsAdapter adapter("");
  SqlitePrefsAdapter other("o_");
  EXPECT_THROW(adapter.MigrateFrom(other, true), sys::NotImplementedException);
}

TEST_F(SqlitePrefsAdapterTest, PayloadOfAnUnwrittenKeyIsNotAvailable) {
  SqlitePrefsAdapterFuture adapter;
  DataStorePayload payload;
  adapter.FillPayloadForKey("k", payload);
  // Without a row there is a single entry, data, and none of the type, field or revision entries
  // that a written key gets.
  ASSERT_EQ(payload.Size(), 1u);
  EXPECT_EQ(payload.Find("data")->ToString(), "N/A");
  EXPECT_EQ(adapter.Name(), "Sqlite");
}

TEST_F(SqlitePrefsAdapterTest, LiveStoreBehindThePersistenceService) {
  {
    PersistencyService service({std::make_shared<SqlitePrefsAdapter>("")});
    service.SetInt("score", 12, true);
    service.SetString("name", std::string("Ann"), true);
  }
  // The first service and its adapter are gone by now, and the new service starts with an empty
  // cache, so the values below come from the file.
  PersistencyService service({std::make_shared<SqlitePrefsAdapter>("")});

  EXPECT_TRUE(service.HasKey("score"));
  EXPECT_EQ(service.GetInt("score", 0), 12);
  EXPECT_EQ(service.GetString("name", std::nullopt), "Ann");
  service.Remove("score");
  EXPECT_FALSE(service.HasKey("score"));
}

TEST_F(SqlitePrefsAdapterTest, ShadowStoreReportsAMismatchOnce) {
  auto shadow = std::make_shared<SqlitePrefsAdapterFuture>();
  PersistencyService service({std::make_shared<Adapters::ValstashAdapter>(false), shadow});
  std::vector<std::vector<std::pair<std::string, std::string>>> reports;
  service.AddOnAdapterFailed([&](IPersistencyService&, const AdapterFailedEventArgs& args) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : args.Payload()) entries.emplace_back(key, value.ToString());
    reports.push_back(std::move(entries));
  });
  service.SetInt("k", 5, false);
  EXPECT_EQ(service.GetInt("k", 0), 5);
  EXPECT_THAT(reports, IsEmpty());

  // Changes the shadow's row to 9 behind the service's back. The service goes on returning its
  // cached 5, and only the comparison notices.
  Execute("UPDATE KeyValuePair SET intValue = 9 WHERE key = 'k';");
  EXPECT_EQ(service.GetInt("k", 0), 5);
  EXPECT_EQ(service.GetInt("k", 0), 5);

  // Two mismatching reads give one report, as k is marked after the first.
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0], Contains(Pair("adapter", "Sqlite")));
  EXPECT_THAT(reports[0], Contains(Pair("data", "9")));
  // The stored type is Int64 although an int was written, because SQLite integers come back in 64
  // bits; sqlite_field_type still names the kind as Int.
  EXPECT_THAT(reports[0], Contains(Pair("data_type", "System.Int64")));
  EXPECT_THAT(reports[0], Contains(Pair("sqlite_field_name", "intValue")));
  EXPECT_THAT(reports[0], Contains(Pair("sqlite_field_type", "Int")));
  // The raw UPDATE didn't touch the revision, so it still counts the adapter's single write.
  EXPECT_THAT(reports[0], Contains(Pair("data_revision", "1")));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Persistence

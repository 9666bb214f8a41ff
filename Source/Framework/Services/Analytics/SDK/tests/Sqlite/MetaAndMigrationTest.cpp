/*
 * Checks the values a storage keeps in its meta table and the one-time move of events from the
 * legacy line file into the SQLite database. A test prepares the legacy file or edits the database
 * over a separate connection, opens a storage through the fixture, runs the migration and then
 * compares the MigrationState, the stored rows and what is left of the legacy file. Open has to
 * come before RunMigrationIfNecessary and StoredNames, since both go through storage_. A second
 * Open in a test acts as a restart: the storage object is new while the files in the folder stay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/tests/Sqlite/SqliteBufferTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MetaAndMigrationTest : public ::testing::Test {
 protected:
  // The ASSERT leaves only this method, so after a failed Initialize the test is marked failed but
  // its body still runs on. On a second call the new storage is constructed before the assignment
  // destroys the old one.
  void Open() {
    storage_ = Testing::OpenStorage(path_);
    storage_->SetLegacyBufferFilePath(legacyPath_.string());
    ASSERT_TRUE(storage_->Initialize());
  }
  // The legacy file with one line per text, the first text being the oldest.
  void WriteLegacy(const std::vector<std::string>& lines) const {
    std::string content;
    for (const auto& line : lines) content += line + "\n";
    Testing::WriteFile(legacyPath_, content);
  }
  // The line is encrypted with the same default key and IV that OpenStorage hands to the storage,
  // which is why the storage can decode it.
  static std::string EventLine(const std::string& name) {
    return Testing::EncryptedLine(EventJson::Serialize(Testing::NamedEvent(name)));
  }
  std::vector<std::string> StoredNames() const {
    // Rows come in ascending id, so the first name belongs to the lowest id. Each row must decode
    // to an event, because the result is dereferenced directly.
    std::vector<std::string> names;
    for (const auto& row : Testing::StoredRows(path_)) names.push_back(Testing::NameOf(*storage_->UnserializeEvent(row.data)));
    return names;
  }

  // Declared first because both paths are built from it; members are destroyed in reverse order,
  // so the storage is gone before the folder is.
  stavo::testing::TemporaryFolder folder_;
  std::filesystem::path path_ = folder_ / "tovel_analytics_buffer.db";
  std::filesystem::path legacyPath_ = folder_ / "tovel_analytics_buffer";
  std::unique_ptr<TBufferStorageSqlite> storage_;
};

TEST_F(MetaAndMigrationTest, ValuesRoundTripThroughTheCacheAndTheDatabase) {
  Open();
  auto& meta = storage_->Meta();
  EXPECT_FALSE(meta.IsMigrationSuccess());
  EXPECT_EQ(meta.GetMigrationDatelineUtc(), 0);
  EXPECT_TRUE(meta.SetMigrationSuccess(true));
  // The value does not fit into 32 bits, so a narrowing on the way to the database or back would
  // show up below.
  EXPECT_TRUE(meta.SetMigrationDatelineUtc(5'000'000'000));
  EXPECT_TRUE(meta.SetMigratedEventCount(-7));
  // The row is deleted behind the storage's back. The getter still answers true, while TryGetValue
  // with false as its last argument looks in the database and finds nothing.
  Testing::ExecuteSql(path_, "DELETE FROM meta WHERE name = 'migration_success'");
  EXPECT_TRUE(meta.IsMigrationSuccess()) << "read from the cache";
  bool uncached = true;
  EXPECT_FALSE(meta.TryGetValue("migration_success", uncached, false));

  Open();
  EXPECT_EQ(storage_->Meta().GetMigrationDatelineUtc(), 5'000'000'000);
  EXPECT_EQ(storage_->Meta().GetMigratedEventCount(), -7);
}

TEST_F(MetaAndMigrationTest, AnUnreadableValueGivesTheDefaultWithAnError) {
  Open();
  for (const std::string stored : {"X'616263'", "X'7472756573'", "42"}) {
    Testing::ExecuteSql(path_, "INSERT OR REPLACE INTO meta (name, value) VALUES ('migration_success', " + stored + ")");
    Core::Testing::LogCapture log;
    // Starts as true so that the false expected afterwards proves the failed read wrote the
    // default.
    bool value = true;
    EXPECT_FALSE(storage_->Meta().TryGetValue("migration_success", value, false)) << stored;
    EXPECT_FALSE(value);
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("'migration_success'"))) << stored;
  }
  Testing::ExecuteSql(path_, "INSERT OR REPLACE INTO meta (name, value) VALUES ('revision', X'6162')");
  Core::Testing::LogCapture log;
  std::int32_t revision = 0;
  EXPECT_FALSE(storage_->Meta().TryGetValue("revision", revision, false));
  // The error lists the stored bytes in decimal: hexadecimal 61 is 97 and 62 is 98.
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Value=97, 98: ")));
}

TEST_F(MetaAndMigrationTest, TheLegacyFileMovesInNewestFirstOnceAndIsLeftEmpty) {
  std::vector<std::string> lines;
  for (int i = 0; i < 250; ++i) lines.push_back(EventLine("e" + std::to_string(i)));
  WriteLegacy(lines);
  Open();
  storage_->RunMigrationIfNecessary();

  EXPECT_EQ(storage_->MigrationState, TBufferSqliteMigrationState::Success);
  const auto names = StoredNames();
  ASSERT_EQ(names.size(), 250u);
  EXPECT_EQ(names.front(), "e249") << "the newest line gets the lowest id";
  EXPECT_EQ(names.back(), "e0");
  EXPECT_EQ(Testing::ReadFile(legacyPath_), "");
  EXPECT_TRUE(storage_->Meta().IsMigrationSuccess());
  EXPECT_EQ(storage_->Meta().GetMigratedEventCount(), 250);
  EXPECT_GT(storage_->Meta().GetMigrationDatelineUtc(), 0);

  // A legacy file that turns up after a success is not read: the new storage finds the recorded
  // flag, and the count stays at 250 instead of becoming 251.
  WriteLegacy({EventLine("written later")});
  Open();
  storage_->RunMigrationIfNecessary();
  EXPECT_EQ(storage_->MigrationState, TBufferSqliteMigrationState::AlreadyMigrated);
  EXPECT_EQ(StoredNames().size(), 250u);
}

TEST_F(MetaAndMigrationTest, BlankLinesNullRecordsAndUndecodableLinesArePassedOver) {
  // Seven lines, of which only the first and the last are events. The others neither fail the
  // migration nor count, so the recorded number is 2.
  WriteLegacy({EventLine("oldest"), "", "   ", Testing::EncryptedLine("null"), "garbage that does not decrypt",
               Testing::EncryptedLine("[1,2]"), EventLine("newest")});
  Open();
  Core::Testing::LogCapture log;
  storage_->RunMigrationIfNecessary();
  EXPECT_EQ(storage_->MigrationState, TBufferSqliteMigrationState::Success);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"newest", "oldest"}));
  EXPECT_EQ(storage_->Meta().GetMigratedEventCount(), 2);
  EXPECT_EQ(Testing::ReadFile(legacyPath_), "");
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("A legacy buffer line that is not an event is passed over.")));
}

TEST_F(MetaAndMigrationTest, FilesWithoutEventsMigrateNothingSuccessfully) {
  for (const std::string& content : {std::string(), std::string("\n\n\n"), Testing::EncryptedLine("null") + "\n"}) {
    Testing::WriteFile(legacyPath_, content);
    // Without a fresh database the success recorded by one pass would make the next one end as
    // AlreadyMigrated.
    std::filesystem::remove(path_);
    Open();
    storage_->RunMigrationIfNecessary();
    EXPECT_EQ(storage_->MigrationState, TBufferSqliteMigrationState::Success);
    EXPECT_EQ(storage_->Meta().GetMigratedEventCount(), 0);
    EXPECT_THAT(Testing::StoredRows(path_), IsEmpty());
    EXPECT_EQ(Testing::ReadFile(legacyPath_), "");
  }
}

TEST_F(MetaAndMigrationTest, WithoutALegacyFileNothingIsRecorded) {
  Open();
  storage_->RunMigrationIfNecessary();
  EXPECT_EQ(storage_->MigrationState, TBufferSqliteMigrationState::NotInitialized);
  // No dateline may be stored here, so a missing file is not mistaken for a finished migration.
  std::int64_t dateline = -1;
  EXPECT_FALSE(storage_->Meta().TryGetValue("migration_dateline_utc", dateline, false));
}

TEST_F(MetaAndMigrationTest, AFailedEarlierAttemptIsTriedAgain) {
  WriteLegacy({EventLine("waiting")});
  Open();
  // Only a recorded success ends the matter; a stored false with a dateline still lets the
  // migration run.
  storage_->Meta().SetMigrationSuccess(false);
  storage_->Meta().SetMigrationDatelineUtc(1234);
  storage_->RunMigrationIfNecessary();
  EXPECT_EQ(storage_->MigrationState, TBufferSqliteMigrationState::Success);
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"waiting"});
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK

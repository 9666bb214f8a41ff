/*
 * Runs the folder, delete and cache-expiry calls of FileSystem in a real temporary folder and
 * checks what is left on disk, what is returned and what is logged. The fixture gives each test
 * its own folder and FileSystem. Many log messages are compared word for word, so rewording one in
 * FileSystem means changing it here. The expiry tests set a file's time stamp and pass in a fixed
 * "now", so they neither wait nor depend on the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "Base/Exception.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::File {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;
using Testing::LogCapture;

class FileSystemFolderTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  // The tests that read log.Plain() pass this logger to LogCapture; the one that reads Errors()
  // passes none.
  Logging::Logger& Log() { return Logging::Logger::Factory::Create<FileSystem>(); }

  TemporaryFolder folder_;
  FileSystem fileSystem_;
};

TEST_F(FileSystemFolderTest, EnsureDirectoryExistsMakesTheWholePathOnce) {
  EXPECT_TRUE(fileSystem_.EnsureDirectoryExists(PathOf("a/b/c")));
  EXPECT_TRUE(fs::is_directory(folder_ / "a/b/c"));
  // The folder is already there the second time, which still counts as success.
  EXPECT_TRUE(fileSystem_.EnsureDirectoryExists(PathOf("a/b/c")));
}

TEST_F(FileSystemFolderTest, EnsureDirectoryExistsRefusesAFileAndLogsAFolderItCannotMake) {
  WriteFile(folder_ / "file", "x");
  // The catch compares the message as well as the type, and ADD_FAILURE reports the case where
  // nothing is thrown.
  try {
    fileSystem_.EnsureDirectoryExists(PathOf("file"));
    ADD_FAILURE() << "no error";
  } catch (const sys::InvalidOperationException& error) {
    EXPECT_EQ(error.Message(), "Path '" + PathOf("file") +
                                   "' is expected to be directory path but it is actually exists as file. Cannot be "
                                   "continue.");
  }

  LogCapture log;
  // A regular file cannot have anything below it, whatever the user's rights, so this fails for
  // root too.
  EXPECT_FALSE(fileSystem_.EnsureDirectoryExists(PathOf("file/below")));
  // One failed call logs two errors. The text after "with message" is left open in the comparison.
  ASSERT_THAT(log.Errors(), SizeIs(2));
  EXPECT_THAT(log.Errors()[0], StartsWith("There is an exception occurred while creating the directory as '" +
                                          PathOf("file/below") + "' with message: '"));
}

TEST_F(FileSystemFolderTest, EmptyFolderDeletesEverythingInsideAndCounts) {
  for (const char* name : {"one", "two", "three"}) WriteFile(folder_ / "cache" / name, "x");
  fs::create_directories(folder_ / "cache" / "sub");
  LogCapture log({&Log()});

  EXPECT_TRUE(fileSystem_.EmptyFolder(PathOf("cache")));

  EXPECT_TRUE(fs::is_directory(folder_ / "cache"));
  EXPECT_TRUE(fs::is_empty(folder_ / "cache"));
  // The emptied folder itself is not counted: three files and "sub" give 3 and 1.
  EXPECT_THAT(log.Plain(), ElementsAre("3 file & 1 directories has been deleted on path: " + PathOf("cache")));
}

TEST_F(FileSystemFolderTest, EmptyFolderRemovesLinksWithoutFollowingThem) {
  WriteFile(folder_ / "outside" / "keep", "precious");
  WriteFile(folder_ / "cache" / "deep" / "deeper" / "file", "x");
  // Following this link would delete outside/keep. It sits one level down, so the deletion of
  // nested folders is tested and not just the top level.
  fs::create_directory_symlink(folder_ / "outside", folder_ / "cache" / "deep" / "link");

  EXPECT_TRUE(fileSystem_.EmptyFolder(PathOf("cache")));

  EXPECT_TRUE(fs::is_empty(folder_ / "cache"));
  EXPECT_EQ(ReadFile(folder_ / "outside" / "keep"), "precious");
}

TEST_F(FileSystemFolderTest, EmptyFolderRefusesTheRootAndMissingFolders) {
  // The path of this link does not look like the root, so a comparison with "/" alone would not
  // catch it.
  fs::create_directory_symlink("/", folder_ / "root");
  LogCapture log({&Log()});
  for (const std::string& path : {std::string("/"), PathOf("root"), PathOf("missing")}) {
    // Without this the messages of the earlier paths would still be in the list compared below.
    log.Clear();
    EXPECT_FALSE(fileSystem_.EmptyFolder(path)) << path;
    // The three paths share one message, even "/" and the link to it, which do exist.
    EXPECT_THAT(log.Plain(),
                ElementsAre("Cannot be empty the folder because it does not exists for path: '" + path + "'"));
  }
  EXPECT_TRUE(fs::exists("/proc"));
}

TEST_F(FileSystemFolderTest, DeleteFolderRemovesTheFolderAndDeleteFileOnlyFiles) {
  WriteFile(folder_ / "cache" / "sub" / "file", "x");
  WriteFile(folder_ / "file", "x");
  fs::create_directory(folder_ / "kept");

  fileSystem_.DeleteFolder(PathOf("cache"));
  // A missing folder is passed on purpose: the call must return without an exception, as must
  // DeleteFile below.
  fileSystem_.DeleteFolder(PathOf("missing"));
  // The folder is empty, so a plain remove would delete it; DeleteFile has to check that it has a
  // file.
  fileSystem_.DeleteFile(PathOf("kept"));
  fileSystem_.DeleteFile(PathOf("missing"));
  fileSystem_.DeleteFile(PathOf("file"));

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) names.push_back(entry.path().filename().string());
  EXPECT_THAT(names, ElementsAre("kept"));
}

// Sets both the access and the modification time. Ticks are taken as 100 ns, so the remainder
// times 100 gives nanoseconds: 5,000,000 ticks left over become 500,000,000 ns. The time must not
// lie before 1970, as a negative remainder is no valid nanosecond value.
void SetLastWrite(const fs::path& file, const sys::DateTime& utc) {
  const std::int64_t ticks = utc.Ticks() - sys::DateTime::UnixEpochTicks;
  const timespec times[2] = {{ticks / sys::TimeSpan::TicksPerSecond, (ticks % sys::TimeSpan::TicksPerSecond) * 100},
                             {ticks / sys::TimeSpan::TicksPerSecond, (ticks % sys::TimeSpan::TicksPerSecond) * 100}};
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST_F(FileSystemFolderTest, DeleteIfCacheExpiredDeletesOnlyFilesOlderThanTheTimeToLive) {
  const sys::DateTime now(2024, 3, 10, 12, 0, 0, 0, sys::DateTimeKind::Utc);
  struct Case {
    std::int64_t ageInSeconds;
    bool deleted;
  };
  // An age equal to the time to live of 259200 is kept and one second more is deleted. The age of
  // -100 is a file dated after "now", which counts as young.
  const Case cases[] = {{259201, true}, {259200, false}, {0, false}, {-100, false}, {10'000'000, true}};
  for (const Case& c : cases) {
    const fs::path file = folder_ / "entry";
    WriteFile(file, "x");
    SetLastWrite(file, now + sys::TimeSpan(-c.ageInSeconds * sys::TimeSpan::TicksPerSecond));
    EXPECT_EQ(fileSystem_.DeleteIfCacheExpired(file.string(), 259200, now), c.deleted) << c.ageInSeconds;
    EXPECT_EQ(fs::exists(file), !c.deleted) << c.ageInSeconds;
  }
  // Even with a time to live of 0, a missing file is not reported as deleted.
  EXPECT_FALSE(fileSystem_.DeleteIfCacheExpired(PathOf("missing"), 0, now));
}

TEST_F(FileSystemFolderTest, DeleteIfCacheExpiredLogsItsDecisionAtDebug) {
  const sys::DateTime now(2024, 3, 10, 12, 0, 0, 0, sys::DateTimeKind::Utc);
  WriteFile(folder_ / "old", "x");
  WriteFile(folder_ / "young", "x");
  // The half second shows that the logged age keeps its fraction, "10.5", while the whole age
  // below is printed as "2".
  SetLastWrite(folder_ / "old", now + sys::TimeSpan::FromSeconds(-10.5));
  SetLastWrite(folder_ / "young", now + sys::TimeSpan::FromSeconds(-2));
  LogCapture log({&Log()});

  fileSystem_.DeleteIfCacheExpired(PathOf("old"), 10, now);
  fileSystem_.DeleteIfCacheExpired(PathOf("young"), 10, now);

  EXPECT_THAT(log.Plain(),
              ElementsAre("File Cache deleted due to expiration: '" + PathOf("old") +
                              "', TTL=10, Since Last Write=10.5",
                          "File Cache is not deleted: '" + PathOf("young") + "', TTL=10, Since Last Write=2"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::File

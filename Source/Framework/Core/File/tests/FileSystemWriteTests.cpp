/*
 * Runs FileSystem's whole-file writes against a real temporary folder, in place and atomically,
 * and compares the content on disk, the folder's listing and the captured log. The listing is what
 * reveals a temporary file that an atomic write left behind. Failures are provoked for real, with
 * a file size limit, a missing folder or a full folder in the target's place. Where a test reads
 * the log, its LogCapture has to exist before the write, because it collects lines only while it
 * lives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::File {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;
using Testing::LogCapture;

class FileSystemWriteTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  // Names starting with a dot are listed too, so a leftover ".target.tmp..." shows up. The
  // iteration order is unspecified, which is why listings of several files are compared without
  // order.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TemporaryFolder folder_;
  FileSystem fileSystem_;
};

TEST_F(FileSystemWriteTest, EachFormWritesItsContentInPlaceOrAtomically) {
  // The atomic pass runs over the files the in-place pass left, so it also covers replacing
  // existing content.
  for (const bool atomic : {false, true}) {
    SCOPED_TRACE(atomic ? "atomic" : "in place");
    EXPECT_TRUE(fileSystem_.WriteAllLines(PathOf("lines"), {"a", "b"}, atomic));
    EXPECT_EQ(ReadFile(folder_ / "lines"), "a\nb\n");
    EXPECT_TRUE(fileSystem_.WriteAllText(PathOf("text"), "caf\xC3\xA9", atomic));
    EXPECT_EQ(ReadFile(folder_ / "text"), "caf\xC3\xA9");  // no byte-order mark
    // A zero byte, a line feed and bytes that are not valid UTF-8 show that nothing is converted
    // or cut short on the way.
    const Bytes bytes = {0, 0xFF, '\n', 0x80};
    EXPECT_TRUE(fileSystem_.WriteAllBytes(PathOf("bytes"), bytes, atomic));
    EXPECT_EQ(fileSystem_.ReadAllBytes(PathOf("bytes")), bytes);
    // Writing nothing over the five bytes of the earlier text must leave an empty file, not the
    // old tail.
    EXPECT_TRUE(fileSystem_.WriteAllText(PathOf("text"), "", atomic));
    EXPECT_EQ(ReadFile(folder_ / "text"), "");
  }
  EXPECT_THAT(FileNames(), UnorderedElementsAre("lines", "text", "bytes"));
}

TEST_F(FileSystemWriteTest, AnAtomicWriteLeavesAPrivateFileAndNothingElse) {
  WriteFile(folder_ / "target", "old");
  ::chmod(PathOf("target").c_str(), 0644);
  // The target starts as 0644, so the 0600 found below can only come from the write itself.
  LogCapture log;

  EXPECT_TRUE(fileSystem_.WriteAllText(PathOf("target"), "new", true));

  EXPECT_EQ(ReadFile(folder_ / "target"), "new");
  struct stat facts {};
  ASSERT_EQ(::stat(PathOf("target").c_str(), &facts), 0);
  // The mask drops the file type bits that st_mode also carries; 0600 is read and write for the
  // owner alone.
  EXPECT_EQ(facts.st_mode & 0777, 0600u);
  EXPECT_THAT(FileNames(), ElementsAre("target"));
  EXPECT_THAT(log.All(), IsEmpty());
}

TEST_F(FileSystemWriteTest, TheAtomicCopyStepIsLoggedAtDebug) {
  // The logger's level has to be raised here: at its normal level an atomic write prints nothing,
  // as the test above expects.
  LogCapture log({&Logging::Logger::Factory::Create<FileSystem>()});
  fileSystem_.WriteAllText(PathOf("target"), "x", true);
  ASSERT_THAT(log.Plain(), SizeIs(1));
  // The path is matched only up to ".target.tmp" because the rest of the temporary name varies.
  EXPECT_THAT(log.Plain()[0], StartsWith("Copying tmp file to actual path for atomic save. Tmp='" +
                                                     PathOf(".target.tmp")));
  EXPECT_THAT(log.Plain()[0], HasSubstr("', Actual='" + PathOf("target") + "'"));
}

// Files may grow to 1 KiB while it lives; a longer write fails with EFBIG instead of a signal.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // The default action of SIGXFSZ ends the process, so it is ignored before the limit takes
    // effect.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard limit stays, which lets an unprivileged process
    // raise the soft one again in the destructor.
    limit.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes first, so the old signal handling never
  // meets the lowered limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_{};
};

TEST_F(FileSystemWriteTest, AFailedAtomicWriteKeepsTheOldContentAndRemovesItsTemporaryFile) {
  WriteFile(folder_ / "target", "old");
  LogCapture log;
  bool written = true;
  {
    // The limit holds for the whole process, so the block ends it before the checks run. The 4096
    // bytes written are well past its 1024.
    FileSizeLimit limit;
    written = fileSystem_.WriteAllText(PathOf("target"), std::string(4096, 'n'), true);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(folder_ / "target"), "old");
  EXPECT_THAT(FileNames(), ElementsAre("target"));
  ASSERT_THAT(log.Errors(), SizeIs(2));  // the record and its exception
  EXPECT_THAT(log.Errors()[0], StartsWith("Write failed with an exception: 'cannot write '"));
}

TEST_F(FileSystemWriteTest, AFailedWriteInPlaceIsReportedAndLogged) {
  LogCapture log;
  bool written = true;
  {
    FileSizeLimit limit;
    // The same oversized write without a temporary file. Unlike the atomic test, this one asserts
    // nothing about what the target holds afterwards.
    written = fileSystem_.WriteAllText(PathOf("target"), std::string(4096, 'n'), false);
  }
  EXPECT_FALSE(written);
  ASSERT_THAT(log.Errors(), SizeIs(2));
  EXPECT_THAT(log.Errors()[0], StartsWith("Write failed with an exception: 'cannot write '"));
}

TEST_F(FileSystemWriteTest, AnAtomicWriteIntoAMissingFolderFailsWithoutRaising) {
  LogCapture log;
  // The temporary file is created in the target's own folder, so a missing folder already fails at
  // that step, before any content is written.
  EXPECT_FALSE(fileSystem_.WriteAllText(PathOf("missing/target"), "x", true));
  ASSERT_THAT(log.Errors(), SizeIs(2));
  EXPECT_THAT(log.Errors()[0],
              StartsWith("Write failed with an exception: 'cannot create a temporary file in '" + PathOf("missing")));
  // The missing parent folder is not created along the way either.
  EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(FileSystemWriteTest, AFailedRenameIsLoggedAsTheCopyStepAndLeavesNoTemporaryFile) {
  std::filesystem::create_directories(folder_ / "target" / "inside");  // a full folder cannot be replaced
  LogCapture log;
  // Here the temporary file can be written and only the last step fails, which gives a message of
  // its own and one error line instead of two.
  EXPECT_FALSE(fileSystem_.WriteAllText(PathOf("target"), "x", true));
  ASSERT_THAT(log.Errors(), SizeIs(1));
  EXPECT_THAT(log.Errors()[0],
              StartsWith("There is an exception occurred while copying tmp file to actual path: '" +
                         PathOf(".target.tmp")));
  EXPECT_THAT(FileNames(), ElementsAre("target"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "target" / "inside"));
}

// Returns the id of a process that has ended. The child leaves through _exit, which skips the exit
// handlers and stream buffers it inherited from the test, and waitpid reaps it, since an unreaped
// child would still occupy its id.
pid_t DeadProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileSystemWriteTest, AnAtomicWriteRemovesWhatDeadWritersLeftButNotWhatLiveOnesAreWriting) {
  const std::string dead = ".target.tmp" + std::to_string(DeadProcessId()) + ".aaaaaa";
  // The parent process is certainly another one and running, so its file counts as a write in
  // progress, as does the one below under the test's own id.
  const std::string live = ".target.tmp" + std::to_string(::getppid()) + ".bbbbbb";
  const std::string ours = ".target.tmp" + std::to_string(::getpid()) + ".cccccc";
  // An "x" stands where the others have a process id, so this name does not belong to any writer
  // and has to stay.
  const std::string unrelated = ".target.tmpx.dddddd";
  for (const auto& name : {dead, live, ours, unrelated}) WriteFile(folder_ / name, "partial");

  EXPECT_TRUE(fileSystem_.WriteAllText(PathOf("target"), "new", true));

  EXPECT_THAT(FileNames(), UnorderedElementsAre("target", live, ours, unrelated));
}

TEST_F(FileSystemWriteTest, AsyncWritesAndReadsRoundTrip) {
  // Each write's result is taken before the matching read starts, so the read finds the finished
  // file.
  EXPECT_TRUE(fileSystem_.WriteAllTextAsync(PathOf("text"), "async", true).Result());
  EXPECT_EQ(fileSystem_.ReadAllTextAsync(PathOf("text")).Result(), "async");
  EXPECT_TRUE(fileSystem_.WriteAllLinesAsync(PathOf("lines"), {"x", "y"}, false).Result());
  EXPECT_EQ(fileSystem_.ReadAllLinesAsync(PathOf("lines")).Result(), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(fileSystem_.WriteAllBytesAsync(PathOf("bytes"), {1, 2, 3}, true).Result());
  EXPECT_EQ(fileSystem_.ReadAllBytesAsync(PathOf("bytes")).Result(), (Bytes{1, 2, 3}));
}

TEST_F(FileSystemWriteTest, AFailedAsyncWriteEndsTheTaskWithFalseAndItsOwnErrorLine) {
  LogCapture log;
  // An in-place write opens the target directly, hence "cannot open" here and not the temporary
  // file message of the atomic case.
  EXPECT_FALSE(fileSystem_.WriteAllTextAsync(PathOf("missing/target"), "x", false).Result());
  ASSERT_THAT(log.Errors(), SizeIs(2));
  EXPECT_THAT(log.Errors()[0], StartsWith("Write async failed with an exception: 'cannot open '"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::File

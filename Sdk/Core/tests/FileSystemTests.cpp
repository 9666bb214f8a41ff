/*
 * Runs the file system interfaces against two implementations: a tree held in memory and the real
 * device inside a temporary folder. The in-memory tests fix exact exception types and messages,
 * since callers may be tested against them in place of a disk. The two differ in places, such as
 * stream modes and the exception for a missing file, so an expectation can't simply be copied from
 * one fixture to the other. The last test covers FileUtil, which walks a folder and reports
 * failure through a result instead of an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Core/FileSystem/FileSystem.h"
#include "Sdk/Core/FileSystem/FileSystemInMemory.h"
#include "Sdk/Core/FileSystem/FileUtil.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"

namespace Qalvi::Core::Util {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

// Returns the message of the expected exception. If the call succeeds, the result is a "no ..."
// text that makes the comparison fail; an exception of an unrelated type passes through and fails
// the test.
template <class Exception, class Call>
std::string MessageOf(Call&& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "no " + std::string(typeid(Exception).name());
}

// The references are bound to parts of fs_, so fs_ must be declared before them. Each test gets a
// new, empty tree.
class InMemoryFiles : public ::testing::Test {
 protected:
  FileSystemInMemory fs_;
  IFileSystemDirectory& dir_ = fs_.Directory();
  IFileSystemFile& file_ = fs_.File();
};

TEST_F(InMemoryFiles, WritesIntoCreatedDirectoriesAndListsThem) {
  // Writing a file does not create its parent directory.
  EXPECT_THROW(file_.WriteAllText("a/b.txt", "hi"), DirectoryNotFoundException);
  dir_.CreateDirectory("a");
  file_.WriteAllText("a/b.txt", "hi");
  // A relative path starts at the root here, and listings give back absolute paths.
  EXPECT_THAT(dir_.GetFiles("a"), ElementsAre("/a/b.txt"));
  EXPECT_THAT(dir_.GetDirectories("/"), ElementsAre("/a"));
  EXPECT_EQ(file_.ReadAllText("/a\\b.txt"), "hi") << "both separators split paths";
  EXPECT_EQ(file_.Size("a/b.txt"), 2);
  EXPECT_TRUE(dir_.Exists("/a"));
  EXPECT_FALSE(dir_.Exists("/missing"));
  EXPECT_EQ(MessageOf<DirectoryNotFoundException>([&] { dir_.GetFiles("/missing"); }),
            "The specified path is not found or is invalid (for example, it is on an unmapped drive).");
  // b.txt is a file, so no directory can be created beneath it.
  EXPECT_EQ(MessageOf<IOException>([&] { dir_.CreateDirectory("a/b.txt/c"); }),
            "The directory specified by path is a file");
}

TEST_F(InMemoryFiles, SharesTheTreeAndResolvesAgainstTheWorkingDirectory) {
  dir_.CreateDirectory("/home/user");
  // Uses the same root node but starts relative paths at /home, so "user/notes.txt" becomes
  // /home/user/notes.txt and is visible to both file systems.
  FileSystemInMemory other(fs_.Root(), "/home");
  other.File().WriteAllText("user/notes.txt", "x");
  EXPECT_TRUE(file_.Exists("/home/user/notes.txt"));
  EXPECT_THAT(other.Directory().GetFiles("user"), ElementsAre("/home/user/notes.txt"));
  // A path with a leading slash still starts at the shared root, not at the working directory.
  EXPECT_THAT(other.Directory().GetDirectories("/"), ElementsAre("/home"));
}

TEST_F(InMemoryFiles, SimulatesAFullDisk) {
  dir_.CreateDirectory("d");
  fs_.StorageIsFull(true);
  // Only data needs space: an empty file can be written to a full disk.
  EXPECT_NO_THROW(file_.WriteAllBytes("d/empty", {}));
  try {
    file_.WriteAllBytes("d/one", Bytes{1});
    FAIL() << "a full disk refuses data";
  } catch (const ExternalException& e) {
    EXPECT_EQ(e.Message(), "Disk Full");
    EXPECT_EQ(e.ErrorCode(), 39);
  }
  auto stream = fs_.FileStream("d/stream", FileMode::Create);
  // The text is only buffered here, so the full disk shows up at Flush, and again at Dispose,
  // which also tries to write it.
  stream->Stream() << "data";
  EXPECT_THROW(stream->Flush(false), ExternalException);
  EXPECT_THROW(stream->Dispose(), ExternalException);
  // Cleared while the stream still exists, so that its destruction at the end of the test does not
  // meet a full disk.
  fs_.StorageIsFull(false);
}

TEST_F(InMemoryFiles, CreatedStreamsWriteTheFileWhenDisposed) {
  file_.WriteAllText("kept", "old");
  auto created = fs_.FileStream("kept", FileMode::Create);
  created->Stream() << "new";
  EXPECT_EQ(file_.ReadAllText("kept"), "old") << "until the stream is disposed";
  created->Dispose();
  EXPECT_EQ(file_.ReadAllText("kept"), "new");

  // In memory, create-new accepts a file that exists; the device file system throws an IOException
  // for it.
  auto fresh = fs_.FileStream("kept", FileMode::CreateNew);
  EXPECT_EQ(file_.ReadAllText("kept"), "") << "create-new empties the file at once";
  fresh->Dispose();

  file_.WriteAllText("read", "abc");
  auto reading = fs_.FileStream("read", FileMode::Open, FileAccess::Read, FileShare::None);
  std::string content;
  reading->Stream() >> content;
  EXPECT_EQ(content, "abc");
  // The in-memory streams have no append mode, and opening a missing file reports a missing
  // directory, where the device reports a missing file.
  EXPECT_THROW(fs_.FileStream("read", FileMode::Append), sys::NotImplementedException);
  EXPECT_THROW(fs_.FileStream("missing", FileMode::Open), DirectoryNotFoundException);
}

TEST_F(InMemoryFiles, DeletesDirectoriesOnlyWhenEmptyOrRecursive) {
  dir_.CreateDirectory("d/sub");
  file_.WriteAllText("d/f", "x");
  EXPECT_EQ(MessageOf<IOException>([&] { dir_.Delete("d"); }), "The directory specified by path is not empty.");
  // The recursive flag does not turn this into a file delete: a path that names a file is refused
  // either way.
  EXPECT_EQ(MessageOf<IOException>([&] { dir_.Delete("d/f", true); }),
            "A file with the same name and location specified by path exists.");
  EXPECT_THROW(dir_.Delete("nothing"), DirectoryNotFoundException);
  dir_.Delete("d", true);
  EXPECT_FALSE(dir_.Exists("d"));
  EXPECT_FALSE(file_.Exists("d/f"));
}

// The failed moves must leave the tree as it was, because the later successful moves use the same
// sources.
TEST_F(InMemoryFiles, MovesDirectoriesAndFilesWithTheirErrors) {
  dir_.CreateDirectory("src/inner");
  file_.WriteAllText("src/inner/f", "x");
  dir_.CreateDirectory("taken");
  EXPECT_EQ(MessageOf<DirectoryNotFoundException>([&] { dir_.Move("nope", "dst"); }),
            "The path specified by sourceDirName is invalid (for example, it is on an unmapped drive).");
  EXPECT_EQ(MessageOf<IOException>([&] { dir_.Move("src", "taken"); }),
            "destDirName already exists. See the Note in the Remarks section.");
  // Differs from the first message only in lacking the final full stop; the comparison is exact.
  EXPECT_EQ(MessageOf<DirectoryNotFoundException>([&] { dir_.Move("src", "no/parent"); }),
            "The path specified by sourceDirName is invalid (for example, it is on an unmapped drive)");
  // Allowing this would hang src below its own child and cut both off from the root.
  EXPECT_THROW(dir_.Move("src", "src/inner/deeper"), IOException) << "a directory cannot hold itself";
  // The target's parent must exist and the target must not; everything below src moves along with
  // it.
  dir_.Move("src", "taken/moved");
  EXPECT_EQ(file_.ReadAllText("taken/moved/inner/f"), "x");
  EXPECT_FALSE(dir_.Exists("src"));

  EXPECT_EQ(MessageOf<FileLoadException>([&] { file_.Move("absent", "b"); }), "sourceFileName was not found.");
  file_.WriteAllText("a", "1");
  file_.WriteAllText("b", "2");
  EXPECT_EQ(MessageOf<IOException>([&] { file_.Move("a", "b"); }), "destFileName already exists.");
  file_.Move("a", "c");
  EXPECT_FALSE(file_.Exists("a"));
  EXPECT_EQ(file_.ReadAllText("c"), "1");
}

TEST_F(InMemoryFiles, ReadsLinesRefusingRepeatedEmptyLines) {
  file_.WriteAllText("ok", "x\ny\n");
  // The newline at the end closes the last line and does not add an empty third one.
  EXPECT_THAT(file_.ReadAllLines("ok"), ElementsAre("x", "y"));
  file_.WriteAllText("gaps", "x\n\ny\n");
  // "x\n\ny\n" holds an empty line between x and y, which the in-memory reader refuses instead of
  // skipping it or returning it.
  EXPECT_THROW(file_.ReadAllLines("gaps"), sys::NotImplementedException);
}

TEST_F(InMemoryFiles, TellsFilesFromDirectories) {
  dir_.CreateDirectory("d");
  EXPECT_FALSE(file_.Exists("d"));
  EXPECT_EQ(MessageOf<UnauthorizedAccessException>([&] { file_.ReadAllBytes("d"); }), "path specified a directory.");
  EXPECT_THROW(file_.WriteAllText("d", "x"), UnauthorizedAccessException);
  EXPECT_THROW(file_.Delete("d"), UnauthorizedAccessException);
  // Deleting a file that isn't there is quietly accepted as long as its directory exists; a
  // missing directory is an error.
  EXPECT_NO_THROW(file_.Delete("d/missing"));
  EXPECT_THROW(file_.Delete("nowhere/f"), DirectoryNotFoundException);
  // Normal is accepted even for a directory, while ReadOnly is not implemented.
  EXPECT_NO_THROW(file_.SetAttributes("d", FileAttributes::Normal));
  EXPECT_THROW(file_.SetAttributes("d", FileAttributes::ReadOnly), sys::NotImplementedException);
}

// Works on real files, each test in its own temporary folder. Path turns a short name into a full
// path there, so tests do not touch each other's files.
class DeviceFiles : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

  stavo::testing::TemporaryFolder folder_;
  FileSystem fs_;
};

TEST_F(DeviceFiles, ReadsAndWritesWholeFiles) {
  IFileSystemFile& file = fs_.File();
  // The three lines end in \r\n, \r and \n, and each counts as one line end, so \r\n must not
  // produce an empty line in between.
  file.WriteAllText(Path("t.txt"), "a\r\nb\rc\n");
  EXPECT_THAT(file.ReadAllLines(Path("t.txt")), ElementsAre("a", "b", "c"));
  file.WriteAllBytes(Path("b.bin"), Bytes{0, 1, 2});
  EXPECT_EQ(file.ReadAllBytes(Path("b.bin")), (Bytes{0, 1, 2}));
  EXPECT_EQ(file.Size(Path("b.bin")), 3);
  // A missing file has size 0, so Size can't tell it from an empty one; use Exists for that.
  EXPECT_EQ(file.Size(Path("missing")), 0);
  EXPECT_THROW(file.ReadAllText(Path("missing")), FileNotFoundException);
  EXPECT_THROW(file.WriteAllText(Path("no/such/folder.txt"), "x"), DirectoryNotFoundException);
  EXPECT_THROW(file.Move(Path("t.txt"), Path("b.bin")), IOException) << "never over an existing file";
  file.Move(Path("t.txt"), Path("moved.txt"));
  EXPECT_FALSE(file.Exists(Path("t.txt")));
  file.Delete(Path("moved.txt"));
  // The second delete is intended: deleting a file already gone must not throw.
  file.Delete(Path("moved.txt"));
  EXPECT_FALSE(file.Exists(Path("moved.txt")));
}

TEST_F(DeviceFiles, ListsAndRemovesFolders) {
  IFileSystemDirectory& dir = fs_.Directory();
  dir.CreateDirectory(Path("x/y"));
  fs_.File().WriteAllText(Path("x/f"), "1");
  EXPECT_THAT(dir.GetDirectories(Path("x")), ElementsAre(Path("x/y")));
  EXPECT_THAT(dir.GetFiles(Path("x")), ElementsAre(Path("x/f")));
  // The folder still holds a file and a subfolder. Which exception is thrown is left open.
  EXPECT_ANY_THROW(dir.Delete(Path("x")));
  dir.Move(Path("x"), Path("z"));
  dir.Delete(Path("z"), true);
  EXPECT_FALSE(dir.Exists(Path("z")));
}

// The steps build on one file: create-new writes "first", append adds "+more", and the last open
// reads both.
TEST_F(DeviceFiles, OpensStreamsByMode) {
  EXPECT_THROW(fs_.FileStream(Path("s"), FileMode::Open), FileNotFoundException);
  {
    auto stream = fs_.FileStream(Path("s"), FileMode::CreateNew);
    stream->Stream() << "first";
    stream->Flush(true);
    stream->Dispose();
  }
  EXPECT_THROW(fs_.FileStream(Path("s"), FileMode::CreateNew), IOException);
  {
    auto stream = fs_.FileStream(Path("s"), FileMode::Append);
    // Not disposed by hand: leaving the block must write the text out, or the read below would
    // miss it.
    stream->Stream() << "+more";
  }
  auto stream = fs_.FileStream(Path("s"), FileMode::Open, FileAccess::Read, FileShare::Read);
  std::string content;
  stream->Stream() >> content;
  EXPECT_EQ(content, "first+more");
}

TEST_F(DeviceFiles, AFullDeviceRaisesTheDiskFullCodeOnFlush) {
  // Every write to /dev/full fails as a full disk does: a short one when the flush writes it, a long one
  // already in the stream's write, which goes to the file at once.
  for (const std::size_t bytes : {std::size_t{5}, std::size_t{64} << 10}) {
    auto stream = fs_.FileStream("/dev/full", FileMode::Open, FileAccess::Write, FileShare::None);
    const std::string text(bytes, 'x');
    stream->Stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    try {
      stream->Flush(false);
      ADD_FAILURE() << "the write cannot succeed: " << bytes;
    } catch (const ExternalException& e) {
      // Only the low 16 bits are compared. 0x27 is 39, the code the in-memory file system uses.
      EXPECT_EQ(e.ErrorCode() & 0xFFFF, 0x27) << bytes;
    }
    EXPECT_THROW(stream->Flush(false), IOException) << "a failure reported once is no longer a full disk: " << bytes;
  }
}

TEST_F(DeviceFiles, RecursesFilesInOrderWithForwardSlashes) {
  std::filesystem::create_directories(folder_.Path() / "a" / "b");
  // The unnamed stream closes at the end of the statement, so the file is complete before the walk
  // starts.
  std::ofstream(folder_.Path() / "a" / "1.txt") << "1";
  std::ofstream(folder_.Path() / "a" / "b" / "2.txt") << "2";
  std::vector<std::string> seen;
  const auto collect = [&](const std::string& path) { seen.push_back(path); };
  EXPECT_TRUE(FileUtil::RecurseFiles(Path("a"), nullptr, collect).IsSuccessful());
  EXPECT_THAT(seen, ElementsAre(Path("a/1.txt"), Path("a/b/2.txt")));

  seen.clear();
  // The pattern is searched for within the path, not matched against all of it: it covers only the
  // end. A null pattern lets every file through.
  const std::regex onlySecond("2\\.txt$");
  EXPECT_TRUE(FileUtil::RecurseFiles(Path("a"), &onlySecond, collect).IsSuccessful());
  EXPECT_THAT(seen, ElementsAre(Path("a/b/2.txt")));

  // An exception from the callback ends up in the result and does not escape from RecurseFiles.
  const auto failed = FileUtil::RecurseFiles(Path("a"), nullptr, [](const std::string&) { throw std::runtime_error("x"); });
  EXPECT_FALSE(failed.IsSuccessful());
  EXPECT_FALSE(FileUtil::RecurseFiles(Path("missing"), nullptr, collect).IsSuccessful());

  FileUtil::WriteAllBytes(Path("u.bin"), Bytes{7});
  EXPECT_EQ(FileUtil::ReadAllBytes(Path("u.bin")), Bytes{7});
}

}  // namespace
}  // namespace Qalvi::Core::Util

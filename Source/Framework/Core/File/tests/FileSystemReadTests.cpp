/*
 * Checks how FileSystem reads files, splits lines, reports sizes and opens streams, using real
 * files. Three outcomes are kept apart: a missing file or a folder gives none without a log, a
 * file that opens but cannot be read gives none and one error, and a refusal by the system when a
 * stream is opened throws. The line tests pair stored bytes with the lines expected, down to line
 * ends that fall on the edge of a read chunk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/NoFreeDescriptors.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::File {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;
using Testing::LogCapture;

// Opens like a regular file but every read fails (EIO), even for root.
constexpr const char* kUnreadableFile = "/proc/self/mem";

class FileSystemReadTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  TemporaryFolder folder_;
  FileSystem fileSystem_;
};

TEST_F(FileSystemReadTest, AMissingFileOrAFolderReadsAsNoneWithoutALog) {
  std::filesystem::create_directory(folder_ / "folder");
  LogCapture log;
  for (const std::string& path : {PathOf("missing"), PathOf("folder")}) {
    EXPECT_EQ(fileSystem_.ReadAllText(path), std::nullopt);
    EXPECT_EQ(fileSystem_.ReadAllLines(path), std::nullopt);
    EXPECT_EQ(fileSystem_.ReadAllBytes(path), std::nullopt);
    // ReadLines and CreateReadStream return pointers, so none is nullptr here instead of an empty
    // optional.
    EXPECT_EQ(fileSystem_.ReadLines(path), nullptr);
    // Result() waits for the task, so its log entries, if there were some, would be in before the
    // check at the end.
    EXPECT_EQ(fileSystem_.ReadAllTextAsync(path).Result(), std::nullopt);
    EXPECT_EQ(fileSystem_.ReadAllLinesAsync(path).Result(), std::nullopt);
    EXPECT_EQ(fileSystem_.ReadAllBytesAsync(path).Result(), std::nullopt);
    EXPECT_EQ(fileSystem_.CreateReadStream(path), nullptr);
  }
  EXPECT_THAT(log.All(), IsEmpty());
}

TEST_F(FileSystemReadTest, AFileThatCannotBeReadGivesNoneAndOneErrorPerRead) {
  struct Case {
    // The reads return different types; reducing each to a bool lets one loop run them.
    std::function<bool(FileSystem&)> readsNone;
    const char* error;
  };
  // The lambdas below capture this by reference, so it has to outlive the table.
  const std::string path = kUnreadableFile;
  const Case cases[] = {
      {[&](FileSystem& fs) { return !fs.ReadAllText(path); }, "There is an exception while reading file as text: "},
      {[&](FileSystem& fs) { return !fs.ReadAllLines(path); }, "There is an exception while reading file as lines: "},
      {[&](FileSystem& fs) { return !fs.ReadAllBytes(path); }, "There is an exception while reading file as bytes: "},
      {[&](FileSystem& fs) { return !fs.ReadAllTextAsync(path).Result(); },
       "There is an exception while reading file as async text: "},
      {[&](FileSystem& fs) { return !fs.ReadAllLinesAsync(path).Result(); },
       "There is an exception while reading file as async lines: "},
      {[&](FileSystem& fs) { return !fs.ReadAllBytesAsync(path).Result(); },
       "There is an exception while reading file as async bytes: "},
  };
  for (const Case& c : cases) {
    // A new capture for each case makes the count of 1 apply to that read alone.
    LogCapture log;
    EXPECT_TRUE(c.readsNone(fileSystem_)) << c.error;
    ASSERT_THAT(log.Errors(), SizeIs(1)) << c.error;
    // The text is the prefix of the method called, followed by the message of the failed read,
    // which names the path.
    EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr(std::string(c.error) + "cannot read '" + path + "'"));
  }
}

TEST_F(FileSystemReadTest, AFileThatOpensButCannotBeReadGivesNoStreamAndOneError) {
  LogCapture log;
  // Opening succeeds for this file, so a null result requires a trial read before the stream is
  // handed out.
  EXPECT_EQ(fileSystem_.CreateReadStream(kUnreadableFile), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre(std::string("Cannot create a read stream because the file '") +
                                        kUnreadableFile + "' is not readable."));

  // An empty file is readable: its stream is there and reports nothing amiss.
  WriteFile(folder_ / "empty", "");
  // Drops the error of the unreadable file, which would otherwise fail the IsEmpty check below.
  log.Clear();
  const auto empty = fileSystem_.CreateReadStream(PathOf("empty"));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->good());
  EXPECT_THAT(log.Errors(), IsEmpty());

  // The system's own refusals still reach the caller.
  if (stavo::testing::NoFreeDescriptors::Usable()) {
    // Made after the file is written and confined to this block, because opening files has to work
    // outside it. The same path gave a good stream just above, so the lack of descriptors is what
    // makes the call throw.
    const stavo::testing::NoFreeDescriptors noFile;
    EXPECT_THROW(fileSystem_.CreateReadStream(PathOf("empty")), std::system_error);
  }
}

TEST_F(FileSystemReadTest, TextReadsDropTheByteOrderMarkAndSplitAtEveryLineEnd) {
  const std::string stored = "\xEF\xBB\xBF" "one\ntwo\r\nthree\rfour\n\nsix";
  WriteFile(folder_ / "text", stored);
  const std::string path = PathOf("text");

  // substr(3) skips the three bytes of the mark and nothing else: reading as text leaves "\r\n"
  // and "\r" as stored.
  EXPECT_EQ(fileSystem_.ReadAllText(path), stored.substr(3));
  const std::vector<std::string> lines = {"one", "two", "three", "four", "", "six"};
  EXPECT_EQ(fileSystem_.ReadAllLines(path), lines);
  std::vector<std::string> lazy;
  // Held in a variable so that the sequence lasts through the loop that walks it.
  const auto sequence = fileSystem_.ReadLines(path);
  for (const auto& line : *sequence) lazy.push_back(line);
  EXPECT_EQ(lazy, lines);
  // Reading as bytes keeps the mark, unlike the text reads above.
  EXPECT_EQ(fileSystem_.ReadAllBytes(path), Bytes(stored.begin(), stored.end()));
}

TEST_F(FileSystemReadTest, ATrailingLineEndMakesNoExtraLine) {
  struct Case {
    std::string stored;
    std::vector<std::string> lines;
  };
  // An empty file has no line, while "\n" has one empty line. "a\n\n" keeps the empty line between
  // its two ends. "\r\r\n" is a lone "\r" and then one "\r\n", so it gives two empty lines and not
  // three.
  const Case cases[] = {
      {"", {}},         {"\n", {""}},         {"a\n", {"a"}},        {"a\r\n", {"a"}},
      {"a\r", {"a"}},   {"a\n\n", {"a", ""}}, {"\r\r\n", {"", ""}},
  };
  for (const Case& c : cases) {
    WriteFile(folder_ / "text", c.stored);
    EXPECT_EQ(fileSystem_.ReadAllLines(PathOf("text")), c.lines) << ::testing::PrintToString(c.stored);
  }
}

// The reader reads 4 KiB first and then chunks of 64 KiB: a "\r\n" split between two reads is one
// line end.
TEST_F(FileSystemReadTest, LineEndsSplitAcrossReadChunksAreOneLineEnd) {
  // Reads end at 4096, 4096 + 65536 = 69632 and 69632 + 65536 = 135168. With 4095 characters the
  // "\r" is the last byte of the first read and the "\n" the first of the next; 69631 and 135167
  // do the same at the later edges. 4094 and 4096 put the pair just before and just after the
  // first edge, 69630 and 69632 around the second.
  for (const std::size_t firstLength : {4094u, 4095u, 4096u, 69630u, 69631u, 69632u, 135167u}) {
    const std::string first(firstLength, 'x');
    WriteFile(folder_ / "long", first + "\r\nsecond\r\n");
    const auto lines = fileSystem_.ReadAllLines(PathOf("long"));
    ASSERT_TRUE(lines);
    EXPECT_THAT(*lines, ElementsAre(first, "second")) << firstLength;
  }
}

TEST_F(FileSystemReadTest, SizesAndExistenceTellFilesFromFolders) {
  WriteFile(folder_ / "file", "12345");
  std::filesystem::create_directory(folder_ / "folder");

  EXPECT_EQ(fileSystem_.GetFileSize(PathOf("file")), 5);
  // A folder and a missing file both give 0, so a size of 0 does not show that an empty file
  // exists.
  EXPECT_EQ(fileSystem_.GetFileSize(PathOf("folder")), 0);
  EXPECT_EQ(fileSystem_.GetFileSize(PathOf("missing")), 0);
  EXPECT_TRUE(fileSystem_.ExistsAsFile(PathOf("file")));
  EXPECT_FALSE(fileSystem_.ExistsAsFile(PathOf("folder")));
  EXPECT_TRUE(fileSystem_.ExistsAsDirectory(PathOf("folder")));
  EXPECT_FALSE(fileSystem_.ExistsAsDirectory(PathOf("file")));
  EXPECT_FALSE(fileSystem_.ExistsAsDirectory(PathOf("missing")));
}

TEST_F(FileSystemReadTest, StreamsReadAndOverwriteInPlace) {
  WriteFile(folder_ / "file", "abcdef");
  {
    // The block closes the read stream before the same file is opened for writing.
    const auto read = fileSystem_.CreateReadStream(PathOf("file"));
    ASSERT_NE(read, nullptr);
    std::ostringstream content;
    content << read->rdbuf();
    EXPECT_EQ(content.str(), "abcdef");
  }
  {
    // The stream is gone at the end of this block, so what it buffered is in the file when the
    // content is compared.
    const auto write = fileSystem_.CreateWriteStream(PathOf("file"));
    ASSERT_NE(write, nullptr);
    *write << "XY";
  }
  // Opening for writing does not cut the file: "XY" replaces "ab" and "cdef" stays.
  EXPECT_EQ(ReadFile(folder_ / "file"), "XYcdef");
  { *fileSystem_.CreateWriteStream(PathOf("new")) << "fresh"; }
  EXPECT_EQ(ReadFile(folder_ / "new"), "fresh");
  // A missing file is created, as shown above, but a missing parent folder is not, and that
  // failure is thrown instead of giving nullptr.
  EXPECT_THROW(fileSystem_.CreateWriteStream(PathOf("missing/new")), std::system_error);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::File

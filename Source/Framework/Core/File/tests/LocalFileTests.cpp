/*
 * Covers LocalFileReader and LocalFileWriter on real files: reading and writing by line,
 * synchronously and through tasks, and what each does when its file cannot be opened. The two
 * differ there: the writer's constructor throws, while the reader logs and stays usable but
 * unavailable, its reads returning nullopt. Closing ends a reader the same quiet way, whereas a
 * closed writer throws on the next write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "Base/Exception.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/NoFreeDescriptors.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/File/LocalFileReader.h"
#include "Source/Framework/Core/File/LocalFileWriter.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::File {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;
using stavo::testing::WriteFile;
using Testing::LogCapture;

class LocalFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  TemporaryFolder folder_;
};

TEST_F(LocalFileTest, AReaderOfAMissingFileHasNothingToRead) {
  // The missing file is reported as a plain line, not an error, so the reader's logger is opened
  // to every level.
  LogCapture log({&Logging::Logger::Factory::Create<LocalFileReader>()});
  LocalFileReader reader(PathOf("missing"));

  EXPECT_FALSE(reader.IsAvailable());
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  EXPECT_EQ(reader.ReadToEnd(), std::nullopt);
  EXPECT_EQ(reader.ReadLineAsync().Result(), std::nullopt);
  EXPECT_EQ(reader.ReadToEndAsync().Result(), std::nullopt);
  reader.Close();
  // Exactly one line: the constructor's report. The four reads and the Close add none.
  EXPECT_THAT(log.Plain(), ElementsAre("File is not exists for reading: " + PathOf("missing")));
}

TEST_F(LocalFileTest, LinesWrittenAreThereAtOnceAndReadBackInOrder) {
  LocalFileWriter writer(PathOf("lines"));
  writer.WriteLine("first");
  EXPECT_EQ(ReadFile(folder_ / "lines"), "first\n");  // nothing waits in a buffer
  // Waiting keeps the order of the lines certain, since the next write starts only after this one
  // is done.
  writer.WriteLineAsync("second").Wait();
  writer.WriteLine("");
  writer.WriteLine("fourth");
  writer.Close();

  LocalFileReader reader(PathOf("lines"));
  ASSERT_TRUE(reader.IsAvailable());
  EXPECT_EQ(reader.ReadLine(), "first");
  EXPECT_EQ(reader.ReadLineAsync().Result(), "second");
  // ReadToEnd continues where the line reads stopped. "first" and "second" are consumed, so the
  // empty third line supplies the leading line feed.
  EXPECT_EQ(reader.ReadToEnd(), "\nfourth\n");
  // At the end of the file the result is nullopt, not an empty string.
  EXPECT_EQ(reader.ReadToEnd(), std::nullopt);
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  reader.Close();
  EXPECT_FALSE(reader.IsAvailable());
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST_F(LocalFileTest, AWriterEmptiesAnExistingFileAndRefusesWritesOnceClosed) {
  WriteFile(folder_ / "lines", "old content\n");
  LocalFileWriter writer(PathOf("lines"));
  // The old content is gone on construction, before anything is written.
  EXPECT_EQ(ReadFile(folder_ / "lines"), "");
  writer.Close();
  // A second Close is allowed and does nothing visible.
  writer.Close();
  EXPECT_THROW(writer.WriteLine("late"), sys::ObjectDisposedException);
}

TEST_F(LocalFileTest, AWriterThatCannotCreateItsFileRaises) {
  EXPECT_THROW(LocalFileWriter(PathOf("missing/lines")), std::system_error);
}

TEST_F(LocalFileTest, AReaderThatCannotOpenItsFileLogsAndStaysWithoutAFile) {
  if (!stavo::testing::NoFreeDescriptors::Usable()) GTEST_SKIP() << "every descriptor taken trips the sanitizer's own checks";
  // The file exists, so the failure comes from opening it and not from the missing-file path.
  WriteFile(folder_ / "present", "x");
  LogCapture log;

  // The optional lets the reader be built while no descriptor is free and outlive that block, so
  // the checks run with descriptors available again.
  std::optional<LocalFileReader> reader;
  {
    const stavo::testing::NoFreeDescriptors noFile;
    reader.emplace(PathOf("present"));
  }

  EXPECT_FALSE(reader->IsAvailable());
  EXPECT_EQ(reader->ReadLine(), std::nullopt);
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors()[0], "An exception occured during stream opening: " + PathOf("present"));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::File

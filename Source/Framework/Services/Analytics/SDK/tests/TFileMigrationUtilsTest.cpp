/*
 * Checks a reader that walks a text file from its end to its start and hands each line to a
 * callback. The answer steers it: Accept and Skip go on, while Decline or an exception ends the
 * read with false. The fixture's ReadAll records each line with the reader's position at that
 * moment, so tests can compare order and byte offsets. Calling Shrink with that position inside
 * the callback cuts off the line just taken, so an interrupted read leaves the rest in the file.
 */
#include "Source/Framework/Services/Analytics/SDK/TFileMigrationUtils.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

// A line as the callback got it, with the byte offset of its first character.
struct Captured {
  std::string line;
  std::int64_t position;
};

class TFileMigrationUtilsTest : public ::testing::Test {
 protected:
  std::string Path() const { return (folder_ / "tovel_analytics_buffer").string(); }

  // Reads the file backwards; `answer` decides for each line.
  bool ReadAll(TFileMigrationUtils& reader, const std::function<CaptureState(const std::string&)>& answer = {}) {
    return reader.ReadAllLinesReverseSync([&](const std::string& line) {
      // Recorded before the answer is asked for, so a declined line or one whose callback throws
      // is listed too. An empty answer function counts as Accept.
      captured_.push_back({line, reader.Position()});
      return answer ? answer(line) : CaptureState::Accept;
    });
  }

  stavo::testing::TemporaryFolder folder_;
  // Grows over several reads; a test that reads twice has to clear it in between.
  std::vector<Captured> captured_;
};

TEST_F(TFileMigrationUtilsTest, HandsOverTheLinesNewestFirstWithTheirStarts) {
  // The final line feed makes no difference. In both texts "a" is byte 0, the line feed byte 1 and
  // "b" byte 2.
  for (const char* content : {"a\nb\n", "a\nb"}) {
    captured_.clear();
    stavo::testing::WriteFile(Path(), content);
    TFileMigrationUtils reader(Path());
    EXPECT_TRUE(ReadAll(reader));
    ASSERT_EQ(captured_.size(), 2U) << content;
    EXPECT_EQ(captured_[0].line, "b");
    EXPECT_EQ(captured_[0].position, 2);
    EXPECT_EQ(captured_[1].line, "a");
    EXPECT_EQ(captured_[1].position, 0);
  }
}

TEST_F(TFileMigrationUtilsTest, SkipsBlankLinesKeepsCarriageReturnsAndReadsAFileOfLineFeedsAsOneEmptyLine) {
  // Only the line feed separates lines, so the carriage return stays part of "one\r" and callers
  // have to expect it.
  stavo::testing::WriteFile(Path(), "one\r\n\n\ntwo\n");
  {
    TFileMigrationUtils reader(Path());
    EXPECT_TRUE(ReadAll(reader));
  }
  ASSERT_EQ(captured_.size(), 2U);
  EXPECT_EQ(captured_[0].line, "two");
  EXPECT_EQ(captured_[1].line, "one\r");

  captured_.clear();
  stavo::testing::WriteFile(Path(), "\n\n\n");
  TFileMigrationUtils reader(Path());
  EXPECT_TRUE(ReadAll(reader));
  ASSERT_EQ(captured_.size(), 1U);
  // Blank lines between others are skipped, but a file of nothing else still yields one call, with
  // an empty line at 0. A callback must therefore cope with empty text.
  EXPECT_EQ(captured_[0].line, "");
  EXPECT_EQ(captured_[0].position, 0);
}

TEST_F(TFileMigrationUtilsTest, ALineLongerThanTheWindowArrivesWhole) {
  const std::string longLine(3000, 'x');
  stavo::testing::WriteFile(Path(), "first\n" + longLine + "\nlast\n");
  TFileMigrationUtils reader(Path());
  EXPECT_TRUE(ReadAll(reader));
  ASSERT_EQ(captured_.size(), 3U);
  EXPECT_EQ(captured_[0].line, "last");
  EXPECT_EQ(captured_[1].line, longLine);
  // "first" and its line feed take 6 bytes, so the long line starts at 6.
  EXPECT_EQ(captured_[1].position, 6);
  EXPECT_EQ(captured_[2].line, "first");
}

TEST_F(TFileMigrationUtilsTest, ManyLinesAcrossChunkBoundariesArriveInReverseOrder) {
  std::string content;
  std::vector<std::string> lines;
  for (int i = 0; i < 500; ++i) {
    // Zero to 36 dots vary the line lengths, so that line starts do not fall at regular distances.
    lines.push_back("event-" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), '.'));
    content += lines.back() + "\n";
  }
  stavo::testing::WriteFile(Path(), content);
  TFileMigrationUtils reader(Path());
  EXPECT_TRUE(ReadAll(reader));
  ASSERT_EQ(captured_.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(captured_[i].line, lines[lines.size() - 1 - i]);
  EXPECT_EQ(reader.TotalValidEventProcessed(), 500);
}

TEST_F(TFileMigrationUtilsTest, DeclineOrAThrowingCallbackStopsTheRead) {
  stavo::testing::WriteFile(Path(), "a\nbb\nccc\n");
  {
    TFileMigrationUtils reader(Path());
    EXPECT_FALSE(ReadAll(
        reader, [](const std::string& line) { return line == "bb" ? CaptureState::Decline : CaptureState::Skip; }));
    // "ccc" was skipped and "bb" declined, so two lines count as processed and none as valid. The
    // position stays at the start of "bb", byte 2.
    EXPECT_EQ(reader.TotalLineProcessed(), 2);
    EXPECT_EQ(reader.TotalValidEventProcessed(), 0);
    EXPECT_EQ(reader.Position(), 2);
  }
  TFileMigrationUtils reader(Path());
  EXPECT_FALSE(ReadAll(reader, [](const std::string&) -> CaptureState { throw std::runtime_error("bad line"); }));
  EXPECT_EQ(reader.TotalLineProcessed(), 1);
}

TEST_F(TFileMigrationUtilsTest, CuttingEachTakenLineLeavesExactlyTheLinesNotYetTaken) {
  stavo::testing::WriteFile(Path(), "one\ntwo\nthree\nfour\n");
  {
    TFileMigrationUtils reader(Path());
    int taken = 0;
    EXPECT_FALSE(reader.ReadAllLinesReverseSync([&](const std::string&) {
      if (taken == 2) return CaptureState::Decline;  // interrupted before the third
      ++taken;
      // The lines start at 0, 4, 8 and 14. The file is cut at 14 for "four" and at 8 for "three";
      // "two" is declined before a cut, so the first 8 bytes remain.
      reader.Shrink(reader.Position());
      return CaptureState::Accept;
    }));
  }
  EXPECT_EQ(stavo::testing::ReadFile(Path()), "one\ntwo\n");
}

TEST_F(TFileMigrationUtilsTest, AnEmptyFileIsReadWithoutCallsAndAMissingOneIsAFailure) {
  stavo::testing::WriteFile(Path(), "");
  {
    TFileMigrationUtils reader(Path());
    EXPECT_TRUE(ReadAll(reader));
    EXPECT_TRUE(captured_.empty());
    EXPECT_EQ(reader.FileLength(), 0);
  }
  TFileMigrationUtils missing((folder_ / "absent").string());
  EXPECT_FALSE(missing.Exists());
  // A missing file shows only when it is read or asked for with Exists: construction succeeds, and
  // the length is 0 as for an empty file, so the length alone cannot tell the two apart.
  EXPECT_FALSE(ReadAll(missing));
  EXPECT_EQ(missing.FileLength(), 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK

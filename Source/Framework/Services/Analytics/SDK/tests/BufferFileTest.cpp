/*
 * Runs BufferFile against a new temporary folder for each test. Events go in through Write as a
 * complete list and come back through Read, while the raw text on disk is examined separately.
 * Numbered puts its number in both the time and the "ev" detail, so Times can prove order and
 * survival with plain integers and a text search can prove that details are not readable on disk.
 */
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

Event Numbered(int n) {
  Event ev;
  ev.t = n;
  ev.e = "c";
  ev.d = EventMap{};
  ev.d->Set("ev", "event_" + std::to_string(n));
  return ev;
}

std::vector<std::int64_t> Times(const std::vector<Event>& events) {
  std::vector<std::int64_t> times;
  for (const Event& ev : events) times.push_back(ev.t);
  return times;
}

class BufferFileTest : public ::testing::Test {
 protected:
  stavo::testing::TemporaryFolder folder_;
  BufferFile file_{(folder_ / "tovel_analytics_buffer").string()};
};

TEST_F(BufferFileTest, AMissingFileIsAnEmptyQueue) { EXPECT_TRUE(file_.Read().empty()); }

TEST_F(BufferFileTest, HoldsOneEncryptedLinePerEventOldestFirstAndIsRewrittenWhole) {
  file_.Write({Numbered(1), Numbered(2), Numbered(3)});
  const std::string content = stavo::testing::ReadFile(file_.Path());
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 3);
  EXPECT_EQ(content.find("event_1"), std::string::npos);
  EXPECT_EQ(Times(file_.Read()), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(file_.ReadLines().front(), EventJson::Serialize(Numbered(1)));

  // Event 1 leaves the queue by being left out of the list: a write replaces the old content and
  // does not append to it.
  file_.Write({Numbered(2), Numbered(3)});
  EXPECT_EQ(Times(file_.Read()), (std::vector<std::int64_t>{2, 3}));
  std::vector<std::string> leftovers;
  // The folder must hold the buffer file alone, so a helper file left behind by a write would fail
  // here.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) leftovers.push_back(entry.path());
  EXPECT_EQ(leftovers, (std::vector<std::string>{file_.Path()}));
}

TEST_F(BufferFileTest, ALineThatDoesNotDecryptOrParseIsDroppedAndTheOthersKept) {
  const BufferFile other((folder_ / "other").string(), {"00112233445566778899aabbccddeeff", {}});
  // Five lines in all: event 1, garbage, event 9 encrypted by the other file's cipher, an empty
  // line and event 3. Only 1 and 3 come back.
  const std::string content = file_.EncryptLine(Numbered(1)) + "\n" + "garbage!\n" + other.EncryptLine(Numbered(9)) +
                              "\n\n" + file_.EncryptLine(Numbered(3)) + "\n";
  stavo::testing::WriteFile(file_.Path(), content);
  EXPECT_EQ(Times(file_.Read()), (std::vector<std::int64_t>{1, 3}));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK

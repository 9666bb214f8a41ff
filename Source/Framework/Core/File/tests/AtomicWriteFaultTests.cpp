/*
 * Kills a writer that keeps replacing one file through WriteAllText and checks that the file still
 * holds one complete version. The content can be rebuilt from the number it starts with, so a torn
 * file is recognised without any report from the writer. The version number carries over between
 * rounds, so a fall back to older content is noticed as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/KilledWriter.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/File/FileSystem.h"

namespace TovelGames::Framework::Core::File {
namespace {

using ::testing::ElementsAre;
using stavo::testing::ReadFile;
using stavo::testing::TemporaryFolder;

// Version n of the content: its number, then a body derived from it, large enough that a write
// takes a while.
std::string ContentOf(int version) {
  // Version 27 is "27|" and then 200,027 times 'b'. Length and letter both change from one version
  // to the next, so a mix of two neighbours does not match either.
  return std::to_string(version) + "|" + std::string(200'000 + version % 1000, static_cast<char>('a' + version % 26));
}

// The version a file holds, or -1 when it is no version at all (a torn write).
int VersionIn(const std::string& content) {
  const std::size_t bar = content.find('|');
  if (bar == std::string::npos) return -1;
  const int version = std::stoi(content.substr(0, bar));
  return content == ContentOf(version) ? version : -1;
}

// Ends by itself just when a write fails; otherwise it runs until it is killed.
void WriteForever(const std::string& target, int firstVersion, const std::function<void()>& wrote) {
  FileSystem fileSystem;
  for (int version = firstVersion;; ++version) {
    if (!fileSystem.WriteAllText(target, ContentOf(version), true)) return;
    wrote();
  }
}

TEST(AtomicWriteFault, AWriterKilledAtAnyPointLeavesTheOldOrTheNewContent) {
  TemporaryFolder folder;
  const std::string target = (folder / "save.dat").string();
  // The fixed seed repeats the same delays of 0 to 4 ms, though the point they hit within a write
  // still varies.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  int lastVersion = 0;
  for (int round = 0; round < 30; ++round) {
    ASSERT_TRUE(stavo::testing::KillWriterMidway(
        [&](const std::function<void()>& wrote) { WriteForever(target, lastVersion + 1, wrote); },
        std::chrono::microseconds(delayMicroseconds(random))));

    const int version = VersionIn(ReadFile(target));
    // The writer starts at lastVersion + 1, so this needs at least one finished write per round. A
    // torn file gives -1 and fails here too.
    ASSERT_GT(version, lastVersion) << "round " << round << ": torn or lost content";
    lastVersion = version;
  }

  FileSystem().WriteAllText(target, ContentOf(lastVersion + 1), true);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(names, ElementsAre("save.dat")) << "the next write removes what killed writers left";
  EXPECT_EQ(VersionIn(ReadFile(target)), lastVersion + 1);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::File

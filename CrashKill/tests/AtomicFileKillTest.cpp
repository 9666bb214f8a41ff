/*
 * Kills a process that keeps replacing one file through FileSystem and checks that a whole version
 * is left. Contents are built from a version number at a fixed size, which lets VersionOf
 * recognise a complete one. The newest version found is carried from round to round in last, where
 * the next writer picks up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "CrashKill/tests/KillTestSupport.h"
#include "Engine/Storage/DurableFile.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/File/FileSystem.h"

namespace Plovix::CrashKill {
namespace {

using ::testing::ElementsAre;
using TovelGames::Framework::Core::File::FileSystem;

constexpr std::size_t kAtomicStateSize = 150'000;

TEST(AtomicFileKillTest, AKilledWriterLeavesTheOldOrTheNewContent) {
  stavo::testing::TemporaryFolder folder;
  const std::string target = (folder / "save.dat").string();
  std::int64_t last = 0;
  const auto result = stavo::testing::RunKillRounds(
      "atomic file write", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        FileSystem fileSystem;
        for (std::int64_t version = last + 1;; ++version) {
          if (!fileSystem.WriteAllText(target, StateOf(version, kAtomicStateSize), true)) return;
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        // A missing file becomes empty text and fails like a torn one.
        const std::optional<std::int64_t> version = VersionOf(stavo::ReadFileIfExists(target).value_or(""), kAtomicStateSize);
        if (!version) return ::testing::AssertionFailure() << "torn or missing content";
        // The writer began at last + 1, so finding last again means that nothing from this round
        // survived: after 7, at least 8 is required.
        if (*version <= last) return ::testing::AssertionFailure() << "version " << *version << " after " << last;
        last = *version;
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);

  ASSERT_TRUE(FileSystem().WriteAllText(target, StateOf(last + 1, kAtomicStateSize), true));
  EXPECT_THAT(FileNamesIn(folder.Path()), ElementsAre("save.dat")) << "the next write removes what killed writers left";
}

}  // namespace
}  // namespace Plovix::CrashKill

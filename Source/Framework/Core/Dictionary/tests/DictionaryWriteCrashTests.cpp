#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/KilledWriter.h"
#include "Source/Framework/Core/Dictionary/tests/DictionaryFileTestSupport.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

using ::testing::ElementsAre;

class DictionaryWriteCrashTest : public Testing::DictionaryFileTest {
 protected:
  // Runs `body` in a child process and waits for it to end.
  template <class Body>
  static void InChild(Body body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        body();
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not die at the step";
  }

  // The process dies just before `step` of writing "v2" over "v1".
  static void CrashWritingV2Before(WriteStep step) {
    Open()->SetString("a", "v1", true);
    InChild([step] {
      DictionaryFileSettings settings = DictionaryFileSettings::Default();
      settings.beforeWriteStep = [step](WriteStep now) {
        if (now == step) ::_exit(0);
      };
      const auto file = Open(settings);
      file->SetString("a", "v2", true);
    });
  }
};

struct CrashCase {
  WriteStep step;
  const char* expected;
};

class CrashAtEachStepTest : public DictionaryWriteCrashTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashAtEachStepTest, LeavesTheOldOrTheNewMapAndTheNextWriteCleansUp) {
  CrashWritingV2Before(GetParam().step);

  const auto file = Open();
  EXPECT_EQ(file->GetString("a", "lost"), GetParam().expected);
  EXPECT_FALSE(file->UsingBackup()) << "the files alone hold the map";
  file->SetString("b", "v3", true);
  EXPECT_THAT(FileNames(), ElementsAre("gameConfig", "gameConfig.signature"));
  EXPECT_EQ(Contents(*Open(), {"a", "b"}), (TextMap{{"a", GetParam().expected}, {"b", "v3"}}));
}

INSTANTIATE_TEST_SUITE_P(Steps, CrashAtEachStepTest,
                         ::testing::Values(CrashCase{WriteStep::WriteTemporaryData, "v1"},
                                           CrashCase{WriteStep::WriteTemporarySignature, "v1"},
                                           CrashCase{WriteStep::ReplaceData, "v1"},
                                           CrashCase{WriteStep::ReplaceSignature, "v2"}));

TEST_F(DictionaryWriteCrashTest, ALoadCompletesAWriteStoppedBetweenItsRenames) {
  CrashWritingV2Before(WriteStep::ReplaceSignature);
  stavo::ConsoleCapture console;
  EXPECT_EQ(Open()->GetString("a", ""), "v2");
  EXPECT_THAT(FileNames(), ElementsAre("gameConfig", "gameConfig.signature"));
  // A second crash early in the next write must not lose the completed one.
  InChild([] {
    DictionaryFileSettings settings = DictionaryFileSettings::Default();
    settings.beforeWriteStep = [](WriteStep now) {
      if (now == WriteStep::WriteTemporarySignature) ::_exit(0);
    };
    Open(settings)->SetString("a", "v3", true);
  });
  EXPECT_EQ(Open()->GetString("a", ""), "v2");
}

TEST_F(DictionaryWriteCrashTest, ACompleteTemporaryPairReplacesADamagedFinalPair) {
  CrashWritingV2Before(WriteStep::ReplaceData);
  std::filesystem::remove(SignatureFile());
  EXPECT_EQ(Open()->GetString("a", ""), "v2");
  EXPECT_THAT(FileNames(), ElementsAre("gameConfig", "gameConfig.signature"));
}

// Snapshots the child writes: "version" n always comes with the payload built from n.
std::string PayloadOf(std::int64_t version) { return std::to_string(version) + std::string(4000, 'p'); }

TEST_F(DictionaryWriteCrashTest, AProcessKilledWhileWritingLeavesTheOldOrTheNewMap) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  std::int64_t lastVersion = 0;
  for (int round = 0; round < 15; ++round) {
    ASSERT_TRUE(stavo::testing::KillWriterMidway(
        [&](const std::function<void()>& wrote) {
          const auto file = Open();
          for (std::int64_t version = file->GetLong("version", 0) + 1;; ++version) {
            file->SetLong("version", version, false);
            file->SetString("payload", PayloadOf(version), true);
            wrote();
          }
        },
        std::chrono::microseconds(delayMicroseconds(random))));

    const auto file = Open();
    const std::int64_t version = file->GetLong("version", 0);
    EXPECT_GE(version, lastVersion) << "round " << round;
    EXPECT_EQ(file->GetString("payload", ""), PayloadOf(version)) << "round " << round;
    EXPECT_FALSE(file->UsingBackup());
    lastVersion = version;
  }
  EXPECT_GT(lastVersion, 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Dictionary

/*
 * Kills a process that saves a version number and a matching state again and again, then loads the
 * dictionary anew and checks that the two belong together. The writer continues from the version
 * it loads, while the check remembers the newest one seen and demands a higher one each round.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CrashKill/tests/KillTestSupport.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/KillRounds.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Dictionary/DictionaryFile.h"

namespace Plovix::CrashKill {
namespace {

using TovelGames::Framework::Core::Dictionary::DictionaryFile;

constexpr std::size_t kDictionaryStateSize = 4'000;

class DictionaryFileKillTest : public stavo::testing::EngineTest {
 protected:
  // Returns a new object per call, so the writer and the check each begin with a load.
  static std::unique_ptr<DictionaryFile> Open() { return std::make_unique<DictionaryFile>("gameConfig", "", ""); }

  // Every load and write logs; the writing children inherit the capture.
  stavo::ConsoleCapture console_;
  // A key and IV of the tests' own in place of the deployed ones.
  const TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"dictionaryFileKey", "00112233445566778899aabbccddeeff"},
       {"dictionaryFileIv", "0f0e0d0c0b0a09080706050403020100"}}};

};

TEST_F(DictionaryFileKillTest, AKilledWriteLeavesTheOldOrTheNewMapAndTheNextLoadReadsIt) {
  std::int64_t last = 0;
  const auto result = stavo::testing::RunKillRounds(
      "dictionary file write", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        const auto file = Open();
        for (std::int64_t version = file->GetLong("version", 0) + 1;; ++version) {
          file->SetLong("version", version, false);
          // Only this call passes true, and the write is reported after it. Were the version
          // stored on its own, a kill in between could leave it without its state.
          file->SetString("state", StateOf(version, kDictionaryStateSize), true);
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        // Created before the load so that the load's own messages land in it.
        stavo::ConsoleCapture console;
        const auto file = Open();
        for (const std::string& text : console.Texts()) {
          if (text.ends_with("] Failed.")) return ::testing::AssertionFailure() << text;
        }
        if (file->UsingBackup()) return ::testing::AssertionFailure() << "the files alone must hold the map";
        // The default 0 can never exceed last, so a missing map fails the next test.
        const std::int64_t version = file->GetLong("version", 0);
        if (version <= last) return ::testing::AssertionFailure() << "version " << version << " after " << last;
        // VersionOf gives no value for a damaged state, and an empty optional is unequal to any
        // number, so damage and a mismatch both fail here.
        if (VersionOf(file->GetString("state", ""), kDictionaryStateSize) != version) {
          return ::testing::AssertionFailure() << "version " << version << " without its state";
        }
        last = version;
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill

/*
 * Kills a process that stores numbered jobs at varying moments, then checks that the batch files
 * on disk still hold an unbroken run of them. The writer closure stores one job, waits for the
 * queue to drain and reports it through wrote(); the check closure loads the files and turns each
 * line back into its number. The two sides share the folder and last, the highest number read back
 * so far, which tells the next writer where to go on.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Core/FileSystem/FileSystem.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Services/Common/Jobs/FileJobLoader.h"
#include "Sdk/Services/Common/Jobs/FileJobStorage.h"

namespace Plovix::CrashKill {
namespace {

namespace Jobs = Qalvi::Qdk::Services::Common;

// Job n is "job<n>,x": a cut line has no comma or ends with one, so it can never pass for another job.
class NumberedJobs final : public Jobs::IJobSerializer<std::string> {
 public:
  std::string Serialize(const std::string& job) override { return job; }
  std::string Deserialize(const std::string& data, const std::string& additional) override {
    return data + "," + additional;
  }
};

std::string JobOf(std::int64_t number) { return "job" + std::to_string(number) + ",x"; }

std::optional<std::int64_t> NumberOf(const std::string& job) {
  std::int64_t number = 0;
  if (!job.starts_with("job") || !job.ends_with(",x")) return std::nullopt;
  // For "job12,x", seven characters long, the digits run from offset 3 to offset 5. Parsing must
  // stop exactly there, so "job1a,x" is refused, and "job,x" fails because its range is empty.
  const auto parsed = std::from_chars(job.data() + 3, job.data() + job.size() - 2, number);
  if (parsed.ec != std::errc() || parsed.ptr != job.data() + job.size() - 2) return std::nullopt;
  return number;
}

// The parent reads the batch files as the storage's start-up does, without starting threads of its
// own: the next forked writer must find the thread pool unstarted.
TEST(JobStorageKillTest, AKilledWriterLosesNoCompletedJob) {
  stavo::testing::TemporaryFolder folder;
  std::int64_t last = 0;
  const auto result = stavo::testing::RunKillRounds(
      "file job storage", stavo::testing::KillSchedule::FromEnvironment(20, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        auto main = std::make_shared<Qalvi::Core::Threading::ManualThreadDispatcher>(false);
        Jobs::FileJobStorage<std::string> storage(main, "jobs", folder.Path().string(), "batch",
                                                  std::make_shared<const Qalvi::Core::Util::BatcherSettings>(),
                                                  std::make_shared<NumberedJobs>());
        storage.Init();
        for (std::int64_t number = last + 1;; ++number) {
          storage.Store(JobOf(number));
          while (storage.QueuedCount() > 0) std::this_thread::yield();
          // Reported after the queue is empty, so at most one job, the one being stored, can be
          // unreported when the kill comes.
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        const std::filesystem::path jobs = folder.Path() / "jobs";
        Qalvi::Core::Util::FileSystem files;
        const Jobs::FileJobLoader loader(files, 64000);
        std::vector<std::int64_t> numbers;
        bool foreign = false;
        std::int64_t usedStorage = 0;
        // The numbers are collected in the order the files are listed, and the run check below
        // needs that to be the order of writing.
        for (const std::string& file : files.Directory().GetFiles(jobs.string())) {
          loader.Load(
              file, false,
              [&](std::string_view data, std::string_view additional) {
                const auto number = NumberOf(std::string(data).append(",").append(additional));
                // The callback cannot return the test's verdict, so it leaves a flag that is
                // looked at once the files are read.
                foreign = foreign || !number;
                if (number) numbers.push_back(*number);
              },
              usedStorage);
        }
        if (foreign) return ::testing::AssertionFailure() << "a line that is no job was read back";
        if (numbers.empty()) return ::testing::AssertionFailure() << "the completed write was lost";
        // With last at 4 the files must read 5, 6, 7 and so on; 5, 7 fails at i = 1 as job 6
        // missing. A repeated job or one from an earlier round breaks the run too.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          if (numbers[i] != last + 1 + static_cast<std::int64_t>(i)) {
            return ::testing::AssertionFailure() << "job " << last + 1 + static_cast<std::int64_t>(i) << " is missing";
          }
        }
        last = numbers.back();
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill

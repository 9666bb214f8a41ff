// The file job storage: 100,000 small jobs stored until none is left queued, beside a bare loop that
// writes the same lines with fwrite and fflush each ("store_ratio"); and Init reading a batch file of
// 64,000 lines back, beside a bare std::getline loop over the same file ("init_ratio").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Sdk/Core/Jobs/BatcherSettings.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"
#include "Sdk/Services/Common/Jobs/FileJobStorage.h"

namespace {

namespace fs = std::filesystem;
using Qalvi::Core::Threading::ManualThreadDispatcher;
using Qalvi::Core::Threading::SingleThreadDispatcher;
using Qalvi::Core::Util::BatcherSettings;
using Storage = Qalvi::Qdk::Services::Common::FileJobStorage<std::string>;

constexpr int kStoredJobs = 100'000;
constexpr int kLoadedLines = 64'000;

class LineSerializer final : public Qalvi::Qdk::Services::Common::IJobSerializer<std::string> {
 public:
  std::string Serialize(const std::string& job) override { return job; }
  std::string Deserialize(const std::string& data, const std::string& additional) override {
    return data + "," + additional;
  }
  // The job is its line again, written over the one the storage lends, as a careful caller reads jobs
  // back: the ratio is to show the storage's own work. Copied into the job's own room in one go, as
  // the string's assign and appends each take a call and checks of their own.
  void DeserializeInto(std::string_view data, std::string_view additional, std::string& job) override {
    const std::size_t size = data.size() + 1 + additional.size();
    if (job.size() != size) job.resize(size);
    char* out = job.data();
    std::memcpy(out, data.data(), data.size());
    out[data.size()] = ',';
    std::memcpy(out + data.size() + 1, additional.data(), additional.size());
  }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<std::string> Jobs(int count) {
  std::vector<std::string> jobs;
  jobs.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) jobs.push_back("event" + std::to_string(i) + ",{\"n\":" + std::to_string(i) + "}");
  return jobs;
}

std::unique_ptr<Storage> MakeStorage(const fs::path& base, std::int32_t maxQueuedJobs,
                                     std::shared_ptr<SingleThreadDispatcher> io) {
  return std::make_unique<Storage>(std::make_shared<ManualThreadDispatcher>(false), "jobs", base.string(), "batch",
                                   std::move(io), std::make_shared<const BatcherSettings>(maxQueuedJobs),
                                   std::make_shared<LineSerializer>(), nullptr);
}

double StoreSeconds(const fs::path& base, const std::vector<std::string>& jobs) {
  fs::remove_all(base / "jobs");
  auto storage = MakeStorage(base, 2 * kStoredJobs, nullptr);
  storage->Init();
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& job : jobs) storage->Store(job);
  while (storage->QueuedCount() > 0) std::this_thread::yield();
  const double seconds = SecondsSince(start);
  storage->Dispose();
  return seconds;
}

// Into a new file, as the storage writes its first batch.
double BareFwriteSeconds(const fs::path& file, const std::vector<std::string>& jobs) {
  fs::remove(file);
  const auto start = std::chrono::steady_clock::now();
  std::FILE* output = std::fopen(file.c_str(), "wb");
  for (const std::string& job : jobs) {
    std::fwrite(job.data(), 1, job.size(), output);
    std::fputc('\n', output);
    std::fflush(output);
  }
  std::fclose(output);
  return SecondsSince(start);
}

// Several rounds, the two sides taking turns at going first: each write waits on the disk, which is
// still busy with what the side before it wrote and deleted, so a single round measures mostly the
// disk's mood and would charge it to one side alone.
void FileJobStorageStoreVersusFwrite(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  const std::vector<std::string> jobs = Jobs(kStoredJobs);
  double storeSeconds = 0;
  double bareSeconds = 0;
  bool storeFirst = true;
  for (auto _ : state) {
    if (storeFirst) storeSeconds += StoreSeconds(folder.Path(), jobs);
    bareSeconds += BareFwriteSeconds(folder.Path() / "bare.txt", jobs);
    if (!storeFirst) storeSeconds += StoreSeconds(folder.Path(), jobs);
    storeFirst = !storeFirst;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["store_ms"] = storeSeconds * 1000 / iterations;
  state.counters["bare_fwrite_ms"] = bareSeconds * 1000 / iterations;
  state.counters["store_ratio"] = bareSeconds > 0 ? storeSeconds / bareSeconds : 0;
  state.counters["store_ratio_goal"] = 2;
}
BENCHMARK(FileJobStorageStoreVersusFwrite)->Unit(benchmark::kMillisecond)->Iterations(6);

// Init over the batch file its last run left in `base`: the storage reads it back and deletes it.
double InitSeconds(const fs::path& base) {
  const auto io = std::make_shared<SingleThreadDispatcher>(kLoadedLines);
  // The process's thread pool is started by its first work, once per process: not the storage's cost
  // when this benchmark runs alone.
  io->Invoke([] {});
  io->WaitToFinish();
  auto storage = MakeStorage(base, kLoadedLines, io);
  const auto start = std::chrono::steady_clock::now();
  storage->Init();
  io->WaitToFinish();
  const double seconds = SecondsSince(start);
  storage->Dispose();
  return seconds;
}

double BareGetlineSeconds(const fs::path& file, std::size_t& read) {
  const auto start = std::chrono::steady_clock::now();
  std::ifstream input(file, std::ios::binary);
  std::string line;
  while (std::getline(input, line)) read += line.size();
  return SecondsSince(start);
}

constexpr int kInitRounds = 10;

// Several rounds, the two sides taking turns at going first, as for storing: a round of a few
// milliseconds alone is at the mercy of whatever else the machine does in them. Every round reads
// files of its own, all written before the first: as at a start, both sides find their lines in the
// operating system's cache and in no processor's. A file the benchmark wrote just before would still
// be in the cache of the benchmark's core, where the bare loop runs and the storage's I/O thread
// does not.
void FileJobStorageInitVersusGetline(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  std::string content;
  for (const std::string& job : Jobs(kLoadedLines)) content += job + "\n";
  const auto roundFolder = [&](int round) { return folder.Path() / ("round" + std::to_string(round)); };
  for (int round = 0; round < kInitRounds; ++round) {
    fs::create_directories(roundFolder(round) / "jobs");
    std::ofstream(roundFolder(round) / "jobs" / "batch3.txt", std::ios::binary) << content;
    std::ofstream(roundFolder(round) / "bare.txt", std::ios::binary) << content;
  }
  double initSeconds = 0;
  double bareSeconds = 0;
  std::size_t read = 0;
  int round = 0;
  for (auto _ : state) {
    const fs::path base = roundFolder(round);
    const bool initFirst = round % 2 == 0;
    if (initFirst) initSeconds += InitSeconds(base);
    bareSeconds += BareGetlineSeconds(base / "bare.txt", read);
    if (!initFirst) initSeconds += InitSeconds(base);
    ++round;
  }
  benchmark::DoNotOptimize(read);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["init_ms"] = initSeconds * 1000 / iterations;
  state.counters["bare_getline_ms"] = bareSeconds * 1000 / iterations;
  state.counters["init_ratio"] = bareSeconds > 0 ? initSeconds / bareSeconds : 0;
  state.counters["init_ratio_goal"] = 2;
}
BENCHMARK(FileJobStorageInitVersusGetline)->Unit(benchmark::kMillisecond)->Iterations(kInitRounds);

}  // namespace

// The framework's per-frame work: a frame-controlled task step over 1,000 entries that are not due, in
// the manager alone and in an engine frame through the platform broadcaster, and the main-thread
// dispatcher draining what four producer threads queue.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"

namespace {

using TovelGames::Framework::Core::FrameControlledTaskExecutionState;
using TovelGames::Framework::Core::FrameControlledTaskManager;
using TovelGames::Framework::Core::FrameControlledTaskRunnableAbstract;
using TovelGames::Framework::Core::ThreadDispatcher;

// Measures task steps and cross-thread dispatch. The two task benchmarks share PushIdleTasks,
// which fills a manager and takes the first step before timing, so the loops see only waiting
// entries; one calls Update directly, the other steps a whole engine host. The dispatcher
// benchmark starts new producer threads in each iteration and drains on its own thread.
constexpr int kIdleTasks = 1000;

// Runs on the first step after its push, then waits for a threshold that is never reached.
class IdleTask final : public FrameControlledTaskRunnableAbstract {
 public:
  std::string Subject() const override { return "Idle"; }
  FrameControlledTaskExecutionState Run() override { return FrameControlledTaskExecutionState::Retry; }
  std::optional<std::vector<std::int64_t>> GetIteratorThresholdList() const override {
    // The shift needs the 64-bit operand: 1 << 40 on a 32-bit int is undefined.
    return std::vector<std::int64_t>{std::int64_t{1} << 40};
  }
};

void PushIdleTasks(FrameControlledTaskManager& manager) {
  for (int i = 0; i < kIdleTasks; ++i) manager.Push(std::make_shared<IdleTask>(), "Bench");
  // Spends the run that each task gets on its first step, keeping it out of the measurement.
  manager.Update(1.0f / 60);
}

void TaskStepWithThousandIdleEntries(benchmark::State& state) {
  FrameControlledTaskManager manager;
  PushIdleTasks(manager);
  for (auto _ : state) manager.Update(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kIdleTasks);
}
BENCHMARK(TaskStepWithThousandIdleEntries)->Unit(benchmark::kMicrosecond);

void EngineFrameWithThousandIdleTaskEntries(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::EngineConfig config = stavo::testing::TestConfig(folder.Path());
  config.loadHooks = stavo::RegisteredLoadHooks();  // they make the broadcaster
  {
    stavo::HeadlessHost host(std::move(config));
    // The host must exist first, and the tasks go to the global instance because that is the
    // manager the engine's frames are meant to reach.
    PushIdleTasks(*FrameControlledTaskManager::GlobalInstance());
    for (auto _ : state) host.Step();
  }
}
BENCHMARK(EngineFrameWithThousandIdleTaskEntries)->Unit(benchmark::kMicrosecond);

void DispatcherDrainFromFourProducers(benchmark::State& state) {
  constexpr int kProducers = 4;
  const int actionsEach = static_cast<int>(state.range(0));
  ThreadDispatcher dispatcher;
  // A plain integer is enough, since the actions run on the draining thread and the producers only
  // queue them.
  std::int64_t ran = 0;
  for (auto _ : state) {
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
      producers.emplace_back([&] {
        for (int i = 0; i < actionsEach; ++i) dispatcher.RunOnOwnerThreadAsync([&ran] { ++ran; });
        // Comes after the producer's last action is queued, so a count of four means that all
        // 40,000 actions are in.
        ++finished;
      });
    }
    while (finished.load() < kProducers) dispatcher.ExecuteTasks();
    // A producer can queue its last actions after the loop's final drain and finish before the
    // check, which ends the loop with work left over. This call picks that up.
    dispatcher.ExecuteTasks();
    // Destroying a joinable std::thread ends the program, and the threads also refer to locals of
    // this iteration.
    for (auto& producer : producers) producer.join();
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * kProducers * actionsEach);
}
// Real time, because the work is spread over several threads and the main thread's CPU time would
// not show it all.
BENCHMARK(DispatcherDrainFromFourProducers)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The main-thread dispatcher: a frame that runs what a worker thread queued since the last frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <thread>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Sdk/Core/Threading/Stavo/StavoThreadDispatcher.h"

namespace {

// Times one host frame at 10 and at 1000 queued actions, with the worker's own cost kept out of
// the result.
void FrameDrainingWorkerActions(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  const auto dispatcher = std::make_shared<Qalvi::Core::StavoUtil::StavoThreadDispatcher>();
  const auto perFrame = state.range(0);
  std::int64_t ran = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The join comes before the step, so all actions are queued by then and the worker no longer
    // runs beside the frame.
    std::thread([&] {
      for (std::int64_t i = 0; i < perFrame; ++i) dispatcher->Invoke([&ran] { ++ran; });
    }).join();
    state.ResumeTiming();
    host.Step();
  }
  benchmark::DoNotOptimize(ran);
  // Counts actions, not frames: 500 iterations at 1000 give 500,000 items.
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(FrameDrainingWorkerActions)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

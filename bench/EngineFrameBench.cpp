// An idle engine frame: 1,000 components that update and do nothing, and 100 routines waiting for time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace {

class Idle : public stavo::Component {
 protected:
  void Update() override {}
};

stavo::Routine WaitLong() { co_yield stavo::WaitForSeconds{1e9}; }

void IdleFrameWithThousandComponents(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / ("plovix-bench-engine-" + std::to_string(::getpid()));
  stavo::EngineConfig config;
  config.dataPaths = stavo::DataPaths{root / "persistent", root / "temporary", root / "data"};
  for (const auto& folder : {root / "persistent", root / "temporary", root / "data"}) {
    std::filesystem::create_directories(folder);
  }
  config.loadHooks.clear();
  config.randomSeed = 1;
  {
    stavo::HeadlessHost host(std::move(config));
    stavo::Engine& engine = host.GetEngine();
    for (int i = 0; i < 1000; ++i) {
      auto object = engine.CreateObject("Idle" + std::to_string(i));
      auto idle = object->AddComponent<Idle>();
      if (i % 10 == 0) idle->StartRoutine(WaitLong());
    }
    host.Step();  // every Start has run
    for (auto _ : state) host.Step();
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(IdleFrameWithThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace

// An idle engine frame: 1,000 components that update and do nothing, and 100 routines waiting for time.

#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"

namespace {

class Idle : public stavo::Component {
 protected:
  void Update() override {}
};

// A billion seconds is over 31 years, so the routine stays suspended at its first wait for the
// whole run.
stavo::Routine WaitLong() { co_yield stavo::WaitForSeconds{1e9}; }

void IdleFrameWithThousandComponents(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  {
    stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
    stavo::Engine& engine = host.GetEngine();
    for (int i = 0; i < 1000; ++i) {
      auto object = engine.CreateObject("Idle" + std::to_string(i));
      auto idle = object->AddComponent<Idle>();
      // True for i = 0, 10, up to 990, which gives 100 waiting routines among the 1,000
      // components.
      if (i % 10 == 0) idle->StartRoutine(WaitLong());
    }
    // Kept out of the timed loop, so the one-time work of the first frame does not count towards
    // the result.
    host.Step();  // every Start has run
    for (auto _ : state) host.Step();
  }
}
BENCHMARK(IdleFrameWithThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace

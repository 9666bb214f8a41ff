// Saving the preferences store as the flush-heavy callers do: a store of about 200 keys and 10 KB,
// saved 10 times in one frame. The budget for the 10 saves is 4 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Storage/PreferencesStore.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace {

void TenSavesOfABusyFrame(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::PreferencesStore store(folder / "stavo_prefs.json");
  for (int i = 0; i < 100; ++i) store.SetInt("int_key_" + std::to_string(i), i);
  for (int i = 0; i < 99; ++i) store.SetFloat("float_key_" + std::to_string(i), 0.1f * static_cast<float>(i));
  store.SetString("gameState", std::string(6000, 'x'));
  int move = 0;
  for (auto _ : state) {
    for (int save = 0; save < 10; ++save) {
      store.SetInt("score", ++move);
      store.Save();
    }
  }
}
BENCHMARK(TenSavesOfABusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

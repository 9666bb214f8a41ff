// A flushed persistence write as the game makes one after every move: the saved game of about 10 KB
// written through the persistence service into a preferences store of about 200 keys, saved at once.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"

namespace {

using TovelGames::Framework::Services::Persistence::IDataStoreAdapter;
using TovelGames::Framework::Services::Persistence::PersistencyService;
using TovelGames::Framework::Services::Persistence::Adapters::ValstashAdapter;

void FlushedSavedGameWrite(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  {
    stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
    PersistencyService service(std::vector<std::shared_ptr<IDataStoreAdapter>>{std::make_shared<ValstashAdapter>(false)});
    for (int i = 0; i < 100; ++i) service.SetInt("int_key_" + std::to_string(i), i, false);
    for (int i = 0; i < 99; ++i) service.SetFloat("float_key_" + std::to_string(i), 0.1f * static_cast<float>(i), false);
    std::string savedGame(10 * 1024, 'x');
    service.SetString("gameState", savedGame, true);
    int move = 0;
    for (auto _ : state) {
      savedGame[static_cast<std::size_t>(move++ % 1000)] ^= 1;  // a different game each time
      service.SetString("gameState", savedGame, true);
    }
  }
}
BENCHMARK(FlushedSavedGameWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

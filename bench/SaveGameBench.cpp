// The save the game makes on every new piece: a nearly full 9×9 board with its tray pieces, the score
// and the statistics turned into JSON and written, flushed, into a preferences store of about 200 keys;
// and the read and check of that saved game when a game scene starts.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"

namespace {

using Plovix::Game::BlockType;
using Plovix::Game::SaveManager;
namespace Data = Plovix::Game::Data;
namespace Persistence = TovelGames::Framework::Services::Persistence;

Data::GameData NearlyFullNineByNineGame() {
  Data::GameData game;
  Data::MultiPieceBoardData board;
  board.maxUnlockedBlock = 7;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if ((x + y) % 9 != 4) board.blockData.push_back({{x, y}, static_cast<BlockType>(1 + (x * 9 + y) % 7)});
    }
  }
  board.trayPieces = {Data::PieceData{{BlockType::ONE, BlockType::TWO}, 270}, std::nullopt,
                      Data::PieceData{{BlockType::FIVE}, 0}};
  game.multiPieceBoard = board;
  game.score = Data::ScoreData{140, 25870, 512};
  game.analytics = Data::AnalyticsData{};
  game.analytics->duration = 1234.5F;
  return game;
}

// A store of about 200 keys with the persistence service registered as the game finds it.
class SavedGameStore {
 public:
  SavedGameStore() : host_(stavo::testing::TestConfig(folder_.Path())) {
    auto db =
        std::make_shared<Persistence::PersistencyService>(std::vector<std::shared_ptr<Persistence::IDataStoreAdapter>>{
            std::make_shared<Persistence::Adapters::ValstashAdapter>(false)});
    for (int i = 0; i < 100; ++i) db->SetInt("int_key_" + std::to_string(i), i, false);
    for (int i = 0; i < 99; ++i) db->SetFloat("float_key_" + std::to_string(i), 0.1f * static_cast<float>(i), false);
    db->PersistData();
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch().Add<Persistence::IPersistencyService>(db));
  }
  ~SavedGameStore() { Plovix::Shell::ServiceProvider::Destroy(); }

 private:
  stavo::testing::TemporaryFolder folder_;
  stavo::HeadlessHost host_;
};

void SaveGameOnSpawn(benchmark::State& state) {
  const SavedGameStore store;
  Data::GameData game = NearlyFullNineByNineGame();
  for (auto _ : state) {
    ++game.analytics->moveCount;  // a different game each time
    SaveManager::SaveGame(game);
  }
}
BENCHMARK(SaveGameOnSpawn)->Unit(benchmark::kMicrosecond);

void ReadAndCheckSavedGame(benchmark::State& state) {
  const SavedGameStore store;
  SaveManager::SaveGame(NearlyFullNineByNineGame());
  for (auto _ : state) benchmark::DoNotOptimize(SaveManager::GetSavedGameState());
}
BENCHMARK(ReadAndCheckSavedGame)->Unit(benchmark::kMicrosecond);

}  // namespace

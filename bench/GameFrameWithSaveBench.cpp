// The frames from one drop to the tray's refill in the next-piece mode: a double piece lands, its ONE starts
// a chain and its SEVEN makes an EIGHT that explodes; the next piece comes and the game is saved, flushed,
// into a preferences store of about 200 keys. The board, tray, generators, score keeper, statistics and
// saved game are wired as the game controller wires them; the controller itself needs the services of
// later subsystems (ads, coins, achievements, menus), which are left out here. Frames are timed by the
// wall clock and by the main thread's processor time, which tells work from waits on a busy machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/GameModeRecord.h"
#include "Game/Core/Controller/PlovixConfig.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Audio/Testing/SilentAudio.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"

namespace {

using namespace Plovix::Game;
namespace Persistence = TovelGames::Framework::Services::Persistence;
using Mode = Configuration::Mode;
using Clock = std::chrono::steady_clock;

using TovelGames::Framework::Core::Audio::Testing::SilentAudio;

std::shared_ptr<Persistence::IPersistencyService> StoreOfAbout200Keys() {
  auto db = std::make_shared<Persistence::PersistencyService>(std::vector<std::shared_ptr<Persistence::IDataStoreAdapter>>{
      std::make_shared<Persistence::Adapters::ValstashAdapter>(false)});
  for (int i = 0; i < 100; ++i) db->SetInt("int_key_" + std::to_string(i), i, false);
  for (int i = 0; i < 99; ++i) db->SetFloat("float_key_" + std::to_string(i), 0.1f * static_cast<float>(i), false);
  // A player past the first tutorial: the tray hands out the game's own pieces.
  db->SetBool(TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, true, false);
  db->PersistData();
  return db;
}

// What the controller does on every new piece.
class SaveOnSpawn final : public MessageBus::Subscriber {
 public:
  SaveOnSpawn(Board& board, const PieceGenerator& pieces, DataTracker& tracker)
      : board_(board), pieces_(pieces), tracker_(tracker) {}

  void OnEvent(const MessageBus::Event&) override {
    Data::GameData gameData;
    board_.SaveState(gameData);
    board_.SaveUnlockedBlock(gameData, static_cast<std::int32_t>(pieces_.maxUnlockedBlockType()));
    Plovix::Shell::PlovixServiceProvider::GetService<IScoreManager>()->SaveState(gameData);
    tracker_.SaveState(gameData);
    SaveManager::SaveGame(gameData);
    ++saves;
  }

  int saves = 0;

 private:
  Board& board_;
  const PieceGenerator& pieces_;
  DataTracker& tracker_;
};

// Row 0 "11.22": the ONE dropped at (2,0) merges into a TWO, which merges on with the TWOs into a THREE.
// The SEVEN dropped at (2,1) joins the SEVENs below it into an EIGHT, which explodes its neighbours.
Data::GameData BoardBeforeTheDrop() {
  const std::vector<Data::BlockData> blocks = {
      {{0, 0}, BlockType::ONE},   {{1, 0}, BlockType::ONE},   {{3, 0}, BlockType::TWO},  {{4, 0}, BlockType::TWO},
      {{1, 2}, BlockType::SEVEN}, {{2, 2}, BlockType::SEVEN}, {{3, 2}, BlockType::FOUR}, {{0, 3}, BlockType::FIVE},
      {{3, 3}, BlockType::THREE}, {{1, 4}, BlockType::SIX},   {{4, 4}, BlockType::FOUR},
  };
  Data::GameData game;
  game.board = Data::BoardData{7, blocks, Data::PieceData{{BlockType::ONE, BlockType::SEVEN}, 0},
                               Data::PieceData{{BlockType::TWO}, 0}};
  return game;
}

// The process-wide services and the scene registry as the game sets them up, taken down while the
// engine still runs: the services may flush into it.
class SceneServices {
 public:
  SceneServices() {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(StoreOfAbout200Keys())
            .Add<TovelGames::Framework::Core::Audio::IAudio>(std::make_shared<SilentAudio>()));
    Configuration::DefaultConfiguration().gameMode = Mode::NextPiece;
    Plovix::Shell::PlovixConfig::InitializeGame(nullptr);
  }
  ~SceneServices() {
    if (Plovix::Shell::PlovixServiceProvider::HasService<DataTracker>()) {
      Plovix::Shell::PlovixServiceProvider::UnBind<DataTracker>();
    }
    Plovix::Shell::PlovixConfig::DestroyGame();
    Plovix::Shell::ServiceProvider::Destroy();
  }
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;
};

// The main thread's processor time, apart from waits for the disk and for other processes on a busy machine.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct FrameTimes {
  double total = 0;
  double worst = 0;
  double worstCpu = 0;  // the most processor time of any frame
  double last = 0;  // the frame of the refill and its save
  double lastCpu = 0;
  int frames = 0;
  int worstFrame = 0;  // counted from the drop's frame, 0
};

// One game scene, built afresh; returns the times of the frames from the drop until the refill's save.
FrameTimes DropUntilRefill(benchmark::State& state, std::int32_t& chains, std::int32_t& exploded) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  stavo::Engine& engine = host.GetEngine();
  const SceneServices services;
  FrameTimes times;
  {
    const auto bus = Plovix::Shell::PlovixServiceProvider::GetService<MessageBus>();
    const stavo::Ref<DataTracker> tracker = engine.CreateObject("Game")->AddComponent<DataTracker>();
    DataTracker::Bind(*tracker);
    const BlockData blockData = BlockData::Load();
    const auto blockGenerator = std::make_shared<BlockGenerator>(blockData, *bus);
    const GameModeRecord record = GameModeRecord::Load(Mode::NextPiece);
    const std::shared_ptr<PieceGenerator> pieces = PieceGenerator::Load(record.pieceGenerator)->Clone();
    pieces->Init(blockGenerator, bus);
    const stavo::Ref<GridSystem::Grid> grid = engine.CreateObject("Grid")->AddComponent<GridSystem::Grid>();
    const stavo::Ref<Board> board = CreateModeBoard(record, grid);
    board->Init(bus, *blockGenerator);
    board->pieceTray().Init(pieces, bus);
    host.RunFrames(2);  // the tray and board start before the saved game is laid out
    board->LoadState(BoardBeforeTheDrop());
    host.RunFrames(30);

    SaveOnSpawn saver(*board, *pieces, *tracker);
    bus->Subscribe(MessageBus::Topic::PIECE_SPAWN, saver);
    const stavo::Ref<IPiece> piece = board->pieceTray().CurrentPiece();
    if (!piece) {
      state.SkipWithError("The saved piece was not restored.");
      return times;
    }
    const std::vector<stavo::Ref<IBlock>> pieceBlocks = piece->blocks();
    const IntVector2 cells[] = {{2, 0}, {2, 1}};
    for (std::size_t i = 0; i < pieceBlocks.size(); ++i) {
      pieceBlocks[i]->transform().SetPosition(grid->GetGridBlockAtGridPosition(cells[i])->GetTransform().Position());
    }

    Clock::time_point start = Clock::now();
    double cpuStart = ThreadCpuSeconds();
    bus->Publish(MessageBus::Event(MessageBus::Topic::PIECE_DROP, sys::Object(piece)));
    for (int frame = 0; frame < 3000 && saver.saves == 0; ++frame) {
      host.Step();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      const double cpuSeconds = ThreadCpuSeconds() - cpuStart;
      times.worstCpu = std::max(times.worstCpu, cpuSeconds);
      times.lastCpu = cpuSeconds;
      times.total += seconds;
      if (seconds > times.worst) times.worstFrame = times.frames;
      times.worst = std::max(times.worst, seconds);
      times.last = seconds;
      ++times.frames;
      start = Clock::now();
      cpuStart = ThreadCpuSeconds();
    }
    bus->Unsubscribe(MessageBus::Topic::PIECE_SPAWN, saver);
    if (saver.saves == 0) state.SkipWithError("The tray was not refilled.");
    chains = tracker->chainCount;
    exploded = tracker->explodedBlocks;
  }
  return times;
}

void GameFramesFromDropWithChainAndExplosionToRefill(benchmark::State& state) {
  double worst = 0;
  double worstSum = 0;
  double refillSum = 0;
  double worstCpu = 0;
  double refillCpuSum = 0;
  int frames = 0;
  int worstFrame = 0;
  std::int32_t chains = 0;
  std::int32_t exploded = 0;
  for (auto _ : state) {
    const FrameTimes times = DropUntilRefill(state, chains, exploded);
    state.SetIterationTime(times.total);
    worst = std::max(worst, times.worst);
    worstSum += times.worst;
    refillSum += times.last;
    worstCpu = std::max(worstCpu, times.worstCpu);
    refillCpuSum += times.lastCpu;
    frames = times.frames;
    worstFrame = times.worstFrame;
  }
  const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  if (chains == 0 || exploded == 0) state.SkipWithError("The drop made no chain or no explosion.");
  state.counters["frames"] = frames;
  state.counters["last_worst_frame_index"] = worstFrame;
  state.counters["worst_frame_ms"] = worst * 1000;
  state.counters["mean_worst_frame_ms"] = worstSum / iterations * 1000;
  state.counters["mean_refill_frame_ms"] = refillSum / iterations * 1000;
  state.counters["worst_frame_cpu_ms"] = worstCpu * 1000;
  state.counters["mean_refill_frame_cpu_ms"] = refillCpuSum / iterations * 1000;
  state.counters["chains"] = chains;
  state.counters["exploded"] = exploded;
}
BENCHMARK(GameFramesFromDropWithChainAndExplosionToRefill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

// The board's hot path: the placement tests after a drop on nearly full boards of 5 × 5, 7 × 7 and
// 9 × 9 (the space test, the preview simulator's fail case, which tries every free neighbouring pair,
// and the three-piece simulator), a whole drop through the real board, and a four-step chain that
// ends in an explosion.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Board/Simulation/PreviewPieceSimulator.h"
#include "Game/Core/Board/Simulation/ThreePieceSimulator.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/IPieceGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Audio/Testing/SilentAudio.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace {

using namespace Plovix::Game;
namespace Core = TovelGames::Framework::Core;

using TovelGames::Framework::Core::Audio::Testing::SilentAudio;

// Single pieces of one kind from the real template.
class SinglePieces final : public IPieceGenerator {
 public:
  SinglePieces(const PieceTemplates& templates, BlockGenerator& blocks, MessageBus& bus)
      : templates_(templates), blocks_(blocks), bus_(bus) {}

  stavo::Ref<IPiece> Generate() override { return Make(kind); }
  stavo::Ref<IPiece> Generate(const BlockTypePool& pool, PieceType, bool) override {
    return Make(pool && !pool->empty() ? pool->front() : kind);
  }

  BlockType kind = BlockType::ONE;

 private:
  stavo::Ref<IPiece> Make(BlockType type) {
    stavo::Ref<Piece> piece =
        templates_.piece.Instantiate(stavo::Engine::Current().GetWorld(), {}, {})->GetComponent<Piece>();
    piece->Init(bus_);
    piece->AddBlock(blocks_.Generate(type));
    return piece;
  }

  const PieceTemplates& templates_;
  BlockGenerator& blocks_;
  MessageBus& bus_;
};

// One headless game screen with the base board, its tray and the scene's services.
class BoardBenchScene {
 public:
  explicit BoardBenchScene(std::int32_t size) : host_(stavo::testing::TestConfig(folder_.Path())) {
    // The board saves its state through the persistence service when an action run ends.
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Core::Audio::IAudio>(audio_)
            .Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
                TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence()));
    Plovix::Shell::PlovixServiceProvider::Bind<MessageBus>(bus_);
    Plovix::Shell::PlovixServiceProvider::Bind<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
    Plovix::Shell::PlovixServiceProvider::StartServices();
    stavo::Engine& engine = host_.GetEngine();
    blocks_ = std::make_unique<BlockGenerator>(blockData_, *bus_);
    pieces_ = std::make_shared<SinglePieces>(templates_, *blocks_, *bus_);
    grid = engine.CreateObject("Grid")->AddComponent<GridSystem::Grid>();
    tray = engine.CreateObject("Tray")->AddComponent<PieceTray>();
    tray->Init(pieces_, bus_);
    board = engine.CreateObject("Board")->AddComponent<Board>(grid, tray, Board::Settings{size, 0.1f, 1.0f});
    board->Init(bus_, *blocks_);
    board->StartBoard();
  }

  ~BoardBenchScene() {
    Plovix::Shell::PlovixServiceProvider::UnBind<IBlockAnimationManager>();
    Plovix::Shell::PlovixServiceProvider::UnBind<MessageBus>();
    Plovix::Shell::PlovixServiceProvider::Destroy();
    Plovix::Shell::ServiceProvider::Destroy();
  }

  // Every block off the board, then blocks of `kinds` (0 for a free cell) placed in row order.
  void Lay(const std::vector<std::vector<int>>& kinds) {
    for (const auto& row : grid->GetGridBlocks()) {
      for (const auto& cell : row) TakeBlock(cell->gridPosition());
    }
    for (std::int32_t y = 0; y < static_cast<std::int32_t>(kinds.size()); ++y) {
      for (std::int32_t x = 0; x < static_cast<std::int32_t>(kinds[y].size()); ++x) {
        if (kinds[y][x] != 0) PlaceBlock({x, y}, static_cast<BlockType>(kinds[y][x]));
      }
    }
    host_.RunFrames(1);
  }

  void PlaceBlock(IntVector2 at, BlockType type) {
    pieces_->kind = type;
    stavo::Ref<IPiece> piece = pieces_->Generate();
    piece->blocks().front()->transform().SetPosition(Cell(at)->GetTransform().Position());
    board->Place(piece);
    piece->Destroy();
  }

  void TakeBlock(IntVector2 at) {
    GridSystem::GridBlock& cell = *Cell(at);
    if (stavo::Ref<IBlock> block = BlockInCell(cell)) {
      cell.RemoveElement();
      block->Destroy();
    }
  }

  // The tray's piece, now of that kind, held over the cell.
  stavo::Ref<IPiece> Hold(IntVector2 at, BlockType type) {
    tray->EraseSelectable();
    pieces_->kind = type;
    tray->CreateSelectablePiece(std::nullopt, std::nullopt);
    stavo::Ref<IPiece> piece = tray->CurrentPiece();
    piece->blocks().front()->transform().SetPosition(Cell(at)->GetTransform().Position());
    return piece;
  }
  // As the finger's release does.
  void Release(const stavo::Ref<IPiece>& piece) {
    bus_->Publish(MessageBus::Event(MessageBus::Topic::PIECE_DROP, piece));
  }

  stavo::Ref<GridSystem::GridBlock> Cell(IntVector2 at) const { return grid->GetGridBlockAtGridPosition(at); }
  stavo::HeadlessHost& host() { return host_; }

  stavo::Ref<GridSystem::Grid> grid;
  stavo::Ref<PieceTray> tray;
  stavo::Ref<Board> board;

 private:
  stavo::testing::TemporaryFolder folder_;
  stavo::HeadlessHost host_;
  std::shared_ptr<SilentAudio> audio_ = std::make_shared<SilentAudio>();
  std::shared_ptr<MessageBus> bus_ = std::make_shared<MessageBus>();
  BlockData blockData_ = BlockData::Load();
  PieceTemplates templates_ = PieceTemplates::Load();
  std::unique_ptr<BlockGenerator> blocks_;
  std::shared_ptr<SinglePieces> pieces_;
};

// Full but for the last row, in kinds no two neighbours share: after a drop into the row's first cell
// the fail case tries every free pair, and each space test walks the whole board before it finds room.
std::vector<std::vector<int>> NearlyFull(std::int32_t size) {
  std::vector<std::vector<int>> kinds(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size)));
  for (std::int32_t y = 0; y + 1 < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) kinds[y][x] = (x + 2 * y) % 4 + 1;
  }
  kinds[size - 1][0] = 1;
  return kinds;
}

void SpaceTestForDouble(benchmark::State& state) {
  const auto size = static_cast<std::int32_t>(state.range(0));
  BoardBenchScene scene(size);
  scene.Lay(NearlyFull(size));
  for (auto _ : state) benchmark::DoNotOptimize(scene.board->HasSpaceForPiece(2));
}
BENCHMARK(SpaceTestForDouble)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

void PreviewFailCase(benchmark::State& state) {
  const auto size = static_cast<std::int32_t>(state.range(0));
  BoardBenchScene scene(size);
  scene.Lay(NearlyFull(size));
  PreviewPieceSimulator simulator(*scene.board);
  for (auto _ : state) benchmark::DoNotOptimize(simulator.SimulateFailCaseDoublePiece(*scene.grid));
}
BENCHMARK(PreviewFailCase)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

void ThreePieceKinds(benchmark::State& state) {
  const auto size = static_cast<std::int32_t>(state.range(0));
  BoardBenchScene scene(size);
  scene.Lay(NearlyFull(size));
  ThreePieceSimulator simulator(*scene.board);
  for (auto _ : state) benchmark::DoNotOptimize(simulator.GenerateSimulatedPieces(*scene.grid).size());
}
BENCHMARK(ThreePieceKinds)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

// A whole drop without merges: the cell search, the placement and its events, and the completion with
// its space test, the preview simulator and the next preview piece.
void DropOnNearlyFullBoard(benchmark::State& state) {
  const auto size = static_cast<std::int32_t>(state.range(0));
  BoardBenchScene scene(size);
  std::vector<std::vector<int>> kinds = NearlyFull(size);
  kinds[size - 1][0] = 0;
  scene.Lay(kinds);
  const IntVector2 target{0, size - 1};
  for (auto _ : state) {
    state.PauseTiming();
    scene.TakeBlock(target);
    const stavo::Ref<IPiece> piece = scene.Hold(target, BlockType::ONE);
    scene.host().RunFrames(1);
    state.ResumeTiming();
    scene.Release(piece);
  }
}
BENCHMARK(DropOnNearlyFullBoard)->Arg(5)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

// A FOUR dropped at the centre merges with the two FOURs to its left, the FIVE with the two FIVEs
// above, the SIX with the two SIXes to the right and the SEVEN with the two SEVENs below; the EIGHT explodes. Timed from the
// drop to the end of the action run, over all the frames its animations take.
void FourStepChainWithExplosion(benchmark::State& state) {
  constexpr int MaxChainFrames = 3000;
  BoardBenchScene scene(9);
  std::vector<std::vector<int>> start(9, std::vector<int>(9));
  for (std::int32_t y = 0; y < 9; ++y) {
    for (std::int32_t x = 0; x < 9; ++x) start[y][x] = (x + y) % 2 + 1;
  }
  start[4][4] = 0;
  start[4][3] = start[4][2] = 4;
  start[3][4] = start[2][4] = 5;
  start[4][5] = start[4][6] = 6;
  start[5][4] = start[6][4] = 7;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Lay(start);
    const stavo::Ref<IPiece> piece = scene.Hold({4, 4}, BlockType::FOUR);
    state.ResumeTiming();
    scene.Release(piece);
    // The tray has no selectable piece from the drop until the action run has ended.
    int chainFrames = 0;
    while (scene.tray->IsTrayEmpty() && chainFrames < MaxChainFrames) {
      scene.host().RunFrames(1);
      ++chainFrames;
    }
    frames += chainFrames;
    if (chainFrames == MaxChainFrames) {
      state.SkipWithError("The chain did not end.");
      return;
    }
    state.PauseTiming();
    const bool exploded = !scene.Cell({4, 4})->HasElement() && !scene.Cell({5, 5})->HasElement();
    state.ResumeTiming();
    if (!exploded) {
      state.SkipWithError("The chain did not end in an explosion.");
      return;
    }
  }
  // The time per frame is the iteration's time over this.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FourStepChainWithExplosion)->Unit(benchmark::kMillisecond);

}  // namespace

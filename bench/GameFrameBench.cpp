// A frame of the game scene: a full 9 × 9 board of real blocks on its grid, the input, and a two-block
// piece that a scripted finger drags around over the board (one move per frame).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/Testing/TouchScript.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/IBoard.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace {

using namespace Plovix::Game;
using stavo::testing::TouchPoint;

constexpr std::int32_t BoardSize = 9;

// Gives the grid its fixed measures without a played game behind them, so the history is empty.
class FullBoard final : public IBoard {
 public:
  std::vector<stavo::Ref<IBlock>> history() const override { return {}; }
  std::int32_t gridSize() const override { return BoardSize; }
  float spacing() const override { return 0.1f; }
  float cubeSize() const override { return 1.0f; }
};

// Puts one block in each cell. The grid must be initialised first, because the loop walks the
// cells it already has, and there must be at least two templates, because the count without the
// last one is the divisor below.
void FillBoard(stavo::Engine& engine, GridSystem::Grid& grid, const BlockData& blocks) {
  const std::size_t kinds = blocks.templates.size() - 1;  // no exploding kind on a settled board
  for (const auto& row : grid.GetGridBlocks()) {
    for (const auto& cell : row) {
      const IntVector2 at = cell->gridPosition();
      // Spreads the kinds by position, the same way on every run: a step in y moves on by one kind
      // and a step in x by three. With eight kinds, for example, cell (4, 2) takes 14 % 8 = 6 and
      // cell (5, 2) takes 17 % 8 = 1.
      const auto& kind = blocks.templates[static_cast<std::size_t>(at.x * 3 + at.y) % kinds];
      stavo::Ref<stavo::SceneObject> block = kind.prefab.Instantiate(engine.GetWorld(), {}, {});
      // The element is dereferenced unchecked, so each prefab used here must carry a GridElement.
      cell->AddElement(*block->GetComponent<GridSystem::GridElement>());
    }
  }
}

// The player's settings, which the tutorial of a block placed on the grid reads, registered while the
// engine runs.
class PlayerSettings {
 public:
  PlayerSettings() {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch().Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
            TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence()));
  }
  ~PlayerSettings() { Plovix::Shell::ServiceProvider::Destroy(); }
  // Not copyable, so the services are taken down once, by the one object that registered them.
  PlayerSettings(const PlayerSettings&) = delete;
  PlayerSettings& operator=(const PlayerSettings&) = delete;
};

// Where the finger is in frame `frame`: a slow loop over the board.
TouchPoint FingerAt(std::int64_t frame) {
  // At 0.05 radians a frame, one loop takes about 126 frames and the finger moves about 0.15 units
  // each time.
  const double angle = static_cast<double>(frame) * 0.05;
  // The circle has radius 3 around (0, -2): frame 0 is at (0, 1), and y stays between -5 and 1.
  return TouchPoint::World(static_cast<float>(3 * std::sin(angle)), static_cast<float>(-2 + 3 * std::cos(angle)));
}

void GameFrameWithFullBoardAndDraggedPiece(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  {
    stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
    // Declared after the host, so it is destroyed before it, and before FillBoard, so the settings
    // exist when the first block is placed.
    const PlayerSettings settings;
    stavo::Engine& engine = host.GetEngine();
    stavo::Ref<stavo::SceneObject> cameraObject = engine.CreateObject("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    stavo::Ref<stavo::Camera> camera = cameraObject->AddComponent<stavo::Camera>();
    // The size is half the height of the view, so y runs from -9 to 9 and the slot at -7 is in
    // sight.
    camera->SetOrthographicSize(9);
    engine.CreateObject("Input")->AddComponent<InputSystem::InputManager>()->SetCamera(camera);

    FullBoard board;
    stavo::Ref<GridSystem::Grid> grid = engine.CreateObject("Grid")->AddComponent<GridSystem::Grid>();
    grid->Init(BoardSize, board);
    const BlockData blocks = BlockData::Load();
    FillBoard(engine, *grid, blocks);

    MessageBus bus;
    stavo::Ref<stavo::SceneObject> slot = engine.CreateObject("Slot");
    slot->GetTransform().SetPosition({0, -7, 0});
    // The piece starts at the slot's own position, (0, -7), which is where the scripted finger
    // goes down.
    stavo::Ref<Piece> piece = PieceTemplates::Load()
                                  .piece.Instantiate(engine.GetWorld(), {0, -7, 0}, {}, &slot->GetTransform())
                                  ->GetComponent<Piece>();
    piece->Init(bus);
    for (std::size_t kind : {0u, 1u}) {
      piece->AddBlock(blocks.templates[kind].prefab.Instantiate(engine.GetWorld(), {}, {})->GetComponent<IBlock>());
    }

    stavo::testing::TouchScript finger;
    // The press and the 20 held frames are played before timing starts, so the loop below measures
    // dragging alone.
    finger.UseCamera(camera).Down(0, TouchPoint::World(0, -7)).Hold(20);
    finger.Play(host);  // the blocks have grown in
    // Without a selected piece the loop would time frames in which nothing is dragged, so the run
    // ends with an error instead of a misleading number.
    if (!piece->GetSceneObject().GetComponent<InputSystem::Selectable>()->isSelected()) {
      state.SkipWithError("The finger missed the piece.");
      return;
    }
    std::int64_t frame = 0;
    // Each iteration is one move and one frame. The finger is not lifted in the loop, so the piece
    // stays in the drag however many iterations run.
    for (auto _ : state) {
      finger.Move(0, FingerAt(frame++));
      finger.Step(host);
    }
    state.counters["cells"] = static_cast<double>(BoardSize * BoardSize);
  }
}
BENCHMARK(GameFrameWithFullBoardAndDraggedPiece)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// A headless game scene around a real board: its grid and tray, the animation registry and a log of the
// board's events on the scene's bus. Boards are pictured as text rows, "." for an empty cell and the
// kind's digit for a block.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/tests/GameCoreScene.h"

namespace Plovix::Game::BoardTesting {

// The board's events as short lines: "merge <kind> chain <id>", "levelup <kind>", "chainend <id>",
// "explode <count>", "destroy <kind>", "end".
class BusLog final : public MessageBus::Subscriber {
 public:
  void OnEvent(const MessageBus::Event& event) override {
    using Topic = MessageBus::Topic;
    switch (event.topic) {
      case Topic::BLOCKS_MERGE: {
        const auto& blocks = *event.data->at("blocks").As<std::vector<stavo::Ref<IBlock>>>();
        lines.push_back("merge " + Kind(blocks.front()) + " x" + std::to_string(blocks.size()) + " chain " +
                        std::to_string(*event.data->at("chainID").As<std::uint32_t>()));
        break;
      }
      case Topic::BLOCK_LEVELUP:
        lines.push_back("levelup " + Kind(*event.data->at("new_block").As<stavo::Ref<IBlock>>()));
        break;
      case Topic::MERGE_CHAIN_END:
        lines.push_back("chainend " + std::to_string(*event.data->at("chainID").As<std::uint32_t>()));
        break;
      case Topic::EIGHT_EXPLODE:
        lines.push_back("explode " +
                        std::to_string(event.data->at("explodedBlocks").As<std::vector<stavo::Ref<IBlock>>>()->size()));
        break;
      case Topic::BLOCK_DESTROY:
        lines.push_back("destroy " + Kind(*event.origin.As<stavo::Ref<IBlock>>()));
        break;
      case Topic::GAME_END:
        lines.push_back("end");
        break;
      default:
        break;
    }
  }

  static constexpr MessageBus::Topic Topics[] = {MessageBus::Topic::BLOCKS_MERGE,    MessageBus::Topic::BLOCK_LEVELUP,
                                                 MessageBus::Topic::MERGE_CHAIN_END, MessageBus::Topic::EIGHT_EXPLODE,
                                                 MessageBus::Topic::BLOCK_DESTROY,   MessageBus::Topic::GAME_END};

  // Only the lines that start with `prefix`.
  std::vector<std::string> Only(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
      if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
  }

  std::vector<std::string> lines;

 private:
  static std::string Kind(const stavo::Ref<IBlock>& block) { return std::to_string(static_cast<int>(block->type())); }
};

struct PlacedBlock {
  std::int32_t x;
  std::int32_t y;
  BlockType type;
};

class BoardScene : public testing::GameCoreScene {
 protected:
  explicit BoardScene(std::int32_t gridSize = 5) {
    BindForScene<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
    for (MessageBus::Topic topic : BusLog::Topics) bus_->Subscribe(topic, log);
    grid = NewObject("Grid").AddComponent<GridSystem::Grid>();
    tray = NewObject("Tray").AddComponent<PieceTray>();
    MakeBoard(gridSize);
  }

  ~BoardScene() override {
    for (MessageBus::Topic topic : BusLog::Topics) bus_->Unsubscribe(topic, log);
  }

  // Builds the board on this scene's grid and tray; a test may build another the same way.
  void MakeBoard(std::int32_t gridSize) {
    board = NewObject("Board").AddComponent<Board>(grid, tray, Board::Settings{gridSize, 0.1f, 1.0f});
    board->Init(bus_, Generator());
  }

  stavo::Ref<GridSystem::GridBlock> Cell(std::int32_t x, std::int32_t y) const {
    return grid->GetGridBlockAtGridPosition(IntVector2{x, y});
  }

  // A real piece whose blocks lie over the given cells, in the given order.
  stavo::Ref<Piece> MakePiece(const std::vector<PlacedBlock>& placed) {
    stavo::SceneObject& object = NewObject("Piece");
    object.AddComponent<InputSystem::Selectable>();
    stavo::Ref<Piece> piece = object.AddComponent<Piece>(0.55f);
    piece->Init(*bus_);
    for (const PlacedBlock& at : placed) piece->AddBlock(Generator().Generate(at.type));
    // Adding a block moves the ones before it, so the blocks are laid over their cells afterwards.
    for (std::size_t i = 0; i < placed.size(); ++i) {
      piece->blocks()[i]->transform().SetPosition(Cell(placed[i].x, placed[i].y)->GetTransform().Position());
    }
    return piece;
  }

  // Blocks already on the board, placed one by one in this order (so the history is this order).
  void Put(const std::vector<PlacedBlock>& placed) {
    for (const PlacedBlock& at : placed) {
      stavo::Ref<Piece> piece = MakePiece({at});
      board->Place(piece);
      GetEngine().Destroy(piece->GetSceneObject());
    }
  }

  // A drop of those blocks as one piece, its merges and the whole action run; the piece goes as a
  // tray would destroy it.
  void PlaceAndMerge(const std::vector<PlacedBlock>& placed) {
    stavo::Ref<Piece> piece = MakePiece(placed);
    ASSERT_TRUE(board->CanPlacePiece(*piece));
    std::vector<stavo::Ref<GridSystem::GridBlock>> cells = board->Place(piece);
    GetEngine().Destroy(piece->GetSceneObject());
    board->CheckForMerges(cells);
    RunActions();
  }

  void RunActions() {
    bool done = false;
    board->StartRoutine(board->ExecuteActions([&done] { done = true; }));
    ASSERT_TRUE(Host().RunUntil([&done] { return done; }, 3000));
    Host().RunFrames(2);
  }

  // The board as text, one string per row.
  std::vector<std::string> Picture() const { return PictureOf(*grid); }

  // The history as "<kind>@x,y", oldest first.
  std::vector<std::string> History() const {
    std::vector<std::string> entries;
    for (const stavo::Ref<IBlock>& block : board->history()) {
      IntVector2 at = CellOfBlock(*block)->gridPosition();
      entries.push_back(std::to_string(static_cast<int>(block->type())) + "@" + std::to_string(at.x) + "," +
                        std::to_string(at.y));
    }
    return entries;
  }

  BusLog log;
  stavo::Ref<GridSystem::Grid> grid;
  stavo::Ref<PieceTray> tray;
  stavo::Ref<Board> board;
};

}  // namespace Plovix::Game::BoardTesting

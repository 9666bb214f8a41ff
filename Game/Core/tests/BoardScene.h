#pragma once
// A headless game scene around a real board: grid, tray, block templates, the animation registry, the
// scene's bus (with a log of the board's events) and a recording sound service. Boards are pictured as
// text rows, "." for an empty cell and the kind's digit for a block.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Game::BoardTesting {

class EffectLog final : public TovelGames::Framework::Core::AbstractService,
                        public TovelGames::Framework::Core::Audio::IAudio {
 public:
  void PlayEffect(std::string_view effect, float, float, bool) override { effects.emplace_back(effect); }
  bool IsMuted() override { return false; }
  void ToggleAudio() override {}

  std::vector<std::string> effects;
};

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

class BoardScene : public stavo::testing::EngineTest {
 protected:
  explicit BoardScene(std::int32_t gridSize = 5) {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch().Add<TovelGames::Framework::Core::Audio::IAudio>(audio));
    Shell::PlovixServiceProvider::Bind<MessageBus>(bus);
    Shell::PlovixServiceProvider::Bind<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
    Shell::PlovixServiceProvider::StartServices();
    for (MessageBus::Topic topic : BusLog::Topics) bus->Subscribe(topic, log);

    blocks = std::make_unique<BlockGenerator>(blockData, *bus);
    grid = NewObject("Grid").AddComponent<GridSystem::Grid>();
    tray = NewObject("Tray").AddComponent<PieceTray>();
    MakeBoard(gridSize);
  }

  ~BoardScene() override {
    for (MessageBus::Topic topic : BusLog::Topics) bus->Unsubscribe(topic, log);
    Shell::PlovixServiceProvider::UnBind<IBlockAnimationManager>();
    Shell::PlovixServiceProvider::UnBind<MessageBus>();
    Shell::PlovixServiceProvider::Destroy();
    Shell::ServiceProvider::Destroy();
  }

  // Builds the board on this scene's grid and tray; a test may swap in a variant the same way.
  virtual void MakeBoard(std::int32_t gridSize) {
    board = NewObject("Board").AddComponent<Board>(grid, tray, Board::Settings{gridSize, 0.1f, 1.0f});
    board->Init(bus, *blocks);
  }

  stavo::Ref<GridSystem::GridBlock> Cell(std::int32_t x, std::int32_t y) const {
    return grid->GetGridBlockAtGridPosition(IntVector2{x, y});
  }

  // A real piece whose blocks lie over the given cells, in the given order.
  stavo::Ref<Piece> MakePiece(const std::vector<PlacedBlock>& placed) {
    stavo::SceneObject& object = NewObject("Piece");
    object.AddComponent<InputSystem::Selectable>();
    stavo::Ref<Piece> piece = object.AddComponent<Piece>(0.55f);
    piece->Init(*bus);
    for (const PlacedBlock& at : placed) piece->AddBlock(blocks->Generate(at.type));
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
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (const auto& row : grid->GetGridBlocks()) {
      std::string text;
      for (const auto& cell : row) {
        stavo::Ref<IBlock> block = BlockInCell(*cell);
        text += block ? static_cast<char>('0' + static_cast<int>(block->type())) : (cell->HasElement() ? '#' : '.');
      }
      rows.push_back(std::move(text));
    }
    return rows;
  }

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

  std::shared_ptr<EffectLog> audio = std::make_shared<EffectLog>();
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  BusLog log;
  BlockData blockData = BlockData::Load();
  std::unique_ptr<BlockGenerator> blocks;
  stavo::Ref<GridSystem::Grid> grid;
  stavo::Ref<PieceTray> tray;
  stavo::Ref<Board> board;
};

}  // namespace Plovix::Game::BoardTesting

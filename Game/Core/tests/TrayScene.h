#pragma once
// A headless game scene for the trays, the board variants, the simulators and the booster: a real
// grid, the piece templates, the animation registry, the statistics tracker and a log of the spawns on
// the scene's bus, with a scripted piece generator. Boards are pictured as text rows, "." for an empty
// cell and the kind's digit for a block.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/IPieceGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/Piece.h"
#include "Game/Core/Pieces/PieceTemplates.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/tests/GameCoreScene.h"

namespace Plovix::Game::TrayTesting {

// Pieces of scripted kinds from the real piece template; once the script is used up, single ONEs.
// Every request is recorded.
class ScriptedPieceGenerator final : public IPieceGenerator {
 public:
  struct Request {
    BlockTypePool typePool;
    std::optional<PieceType> pieceType;
    bool ignoreWeights = false;
  };

  ScriptedPieceGenerator(const PieceTemplates& templates, BlockGenerator& blocks, MessageBus& bus)
      : templates_(templates), blocks_(blocks), bus_(bus) {}

  stavo::Ref<IPiece> Generate() override {
    requests.push_back({std::nullopt, std::nullopt, false});
    return Make(Next());
  }
  stavo::Ref<IPiece> Generate(const BlockTypePool& typePool, PieceType pieceType, bool ignoreWeights) override {
    requests.push_back({typePool, pieceType, ignoreWeights});
    if (typePool) {
      // As the weighted draw would: the first kinds of the pool, one or two of them.
      const std::size_t count = pieceType == PieceType::SINGLE ? 1 : 2;
      if (typePool->size() < count) return {};
      return Make({typePool->begin(), typePool->begin() + static_cast<std::ptrdiff_t>(count)});
    }
    std::vector<BlockType> kinds = Next();
    kinds.resize(pieceType == PieceType::SINGLE ? 1 : 2, kinds.front());
    return Make(kinds);
  }

  std::deque<std::vector<BlockType>> script;
  std::vector<Request> requests;

 private:
  std::vector<BlockType> Next() {
    if (script.empty()) return {BlockType::ONE};
    std::vector<BlockType> kinds = script.front();
    script.pop_front();
    return kinds;
  }
  stavo::Ref<IPiece> Make(const std::vector<BlockType>& kinds) {
    stavo::Ref<stavo::SceneObject> object = templates_.piece.Instantiate(stavo::Engine::Current().GetWorld(), {}, {});
    stavo::Ref<Piece> piece = object->GetComponent<Piece>();
    piece->Init(bus_);
    for (const BlockType kind : kinds) piece->AddBlock(blocks_.Generate(kind));
    return piece;
  }

  const PieceTemplates& templates_;
  BlockGenerator& blocks_;
  MessageBus& bus_;
};

// Counts every PIECE_SPAWN and BOOSTER_PIECE_REPLACE, keeping the spawned pieces.
class SpawnLog final : public MessageBus::Subscriber {
 public:
  void OnEvent(const MessageBus::Event& event) override {
    if (event.topic == MessageBus::Topic::PIECE_SPAWN) {
      spawned.push_back(*event.data->at(PieceTray::PieceKey).As<stavo::Ref<IPiece>>());
      lines.push_back("spawn");
    } else if (event.topic == MessageBus::Topic::BOOSTER_PIECE_REPLACE) {
      lines.push_back("replace");
    } else if (event.topic == MessageBus::Topic::GAME_END) {
      lines.push_back("end");
    }
  }

  static constexpr MessageBus::Topic Topics[] = {MessageBus::Topic::PIECE_SPAWN,
                                                 MessageBus::Topic::BOOSTER_PIECE_REPLACE, MessageBus::Topic::GAME_END};

  std::vector<stavo::Ref<IPiece>> spawned;
  std::vector<std::string> lines;
};

class TrayScene : public testing::GameCoreScene {
 protected:
  TrayScene() {
    BindForScene<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
    tracker = NewObject("Tracker").AddComponent<DataTracker>();
    DataTracker::Bind(*tracker);
    for (MessageBus::Topic topic : SpawnLog::Topics) bus_->Subscribe(topic, log);
    generator = std::make_shared<ScriptedPieceGenerator>(templates, Generator(), *bus_);
    grid = NewObject("Grid").AddComponent<GridSystem::Grid>();
  }

  ~TrayScene() override {
    for (MessageBus::Topic topic : SpawnLog::Topics) bus_->Unsubscribe(topic, log);
    Unbind<DataTracker>();  // an ended engine destroys no objects one by one
  }

  // A tray of type TrayT on its own object, initialised with the scripted generator.
  template <class TrayT, class... Args>
  stavo::Ref<TrayT> MakeTray(Args&&... args) {
    stavo::Ref<TrayT> tray = NewObject("Tray").AddComponent<TrayT>(std::forward<Args>(args)...);
    tray->Init(generator, bus_);
    return tray;
  }

  // A board of type BoardT on the scene's grid, initialised.
  template <class BoardT, class TrayT>
  stavo::Ref<BoardT> MakeBoard(const stavo::Ref<TrayT>& tray, std::int32_t gridSize) {
    stavo::Ref<BoardT> board = NewObject("Board").AddComponent<BoardT>(grid, tray, Board::Settings{gridSize, 0.1f, 1.0f});
    board->Init(bus_, Generator());
    return board;
  }

  stavo::Ref<GridSystem::GridBlock> Cell(std::int32_t x, std::int32_t y) const {
    return grid->GetGridBlockAtGridPosition(IntVector2{x, y});
  }

  // Fills the board from a picture without events' consequences: each digit becomes a block of that
  // kind placed through the board, "." stays empty.
  void Fill(Board& board, const std::vector<std::string>& rows) {
    for (std::int32_t y = 0; y < static_cast<std::int32_t>(rows.size()); ++y) {
      for (std::int32_t x = 0; x < static_cast<std::int32_t>(rows[y].size()); ++x) {
        if (rows[y][x] == '.') continue;
        stavo::Ref<IPiece> piece = generator->Generate(std::vector<BlockType>{static_cast<BlockType>(rows[y][x] - '0')},
                                                       PieceType::SINGLE, true);
        generator->requests.pop_back();
        piece->blocks().front()->transform().SetPosition(Cell(x, y)->GetTransform().Position());
        board.Place(piece);
        piece->Destroy();
      }
    }
  }

  // The board as text, one string per row.
  std::vector<std::string> Picture() const { return PictureOf(*grid); }

  // Drops the piece with its blocks over the given cells, in the piece's block order, as a release would.
  void Drop(const stavo::Ref<IPiece>& piece, const std::vector<IntVector2>& cells) {
    const auto pieceBlocks = piece->blocks();
    for (std::size_t i = 0; i < cells.size() && i < pieceBlocks.size(); ++i) {
      pieceBlocks[i]->transform().SetPosition(Cell(cells[i].x, cells[i].y)->GetTransform().Position());
    }
    bus_->Publish(MessageBus::Event(MessageBus::Topic::PIECE_DROP, piece));
  }

  // Runs frames until the board has no queued action and its completion ran (a few frames more).
  void Settle(int frames = 120) { Host().RunFrames(frames); }

  static std::vector<BlockType> Kinds(const IPiece& piece) {
    std::vector<BlockType> kinds;
    for (const auto& block : piece.blocks()) kinds.push_back(block->type());
    return kinds;
  }

  SpawnLog log;
  PieceTemplates templates = PieceTemplates::Load();
  std::shared_ptr<ScriptedPieceGenerator> generator;
  stavo::Ref<DataTracker> tracker;
  stavo::Ref<GridSystem::Grid> grid;
};

}  // namespace Plovix::Game::TrayTesting

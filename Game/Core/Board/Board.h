#pragma once
// The board of the game screen: places a dropped piece on free cells, finds the groups of three or more
// equal blocks, runs the resulting actions one at a time in priority order, then brings the next piece
// into play or ends the game. It writes itself into the saved game and rebuilds itself from there.
// The variants (RegularBoard, MultiPieceTrayBoard) override the virtual operations.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/Board/ActionQueue.h"
#include "Game/Core/Board/IBoard.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridBlock.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Pieces/IPiece.h"
#include "Game/Core/Pieces/PieceType.h"
#include "Game/Core/Save/ISaveNode.h"

namespace Plovix::Game {

class IBlockGenerator;
class PieceTray;
class PreviewPieceSimulator;

class Board : public stavo::Component, public IBoard, public ISaveNode, public MessageBus::Subscriber {
 public:
  // The scene's values of a board.
  struct Settings {
    std::int32_t gridSize = 0;
    float spacing = 0;
    float cubeSize = 0;
  };
  // How a saved piece is re-created: the tray's CreateSelectablePiece or CreateNextPreviewPiece.
  using CreatePiece =
      std::function<void(const std::optional<std::vector<BlockType>>& typePool, std::optional<PieceType> pieceType)>;

  // `grid` and `pieceTray` are parts of the same scene and outlive the board.
  Board(stavo::Ref<GridSystem::Grid> grid, stavo::Ref<PieceTray> pieceTray, Settings settings);
  ~Board() override;

  std::vector<stavo::Ref<IBlock>> history() const override { return placedBlockHistory_; }
  std::int32_t gridSize() const override { return settings_.gridSize; }
  float spacing() const override { return settings_.spacing; }
  float cubeSize() const override { return settings_.cubeSize; }

  GridSystem::Grid& grid() const { return *grid_; }
  PieceTray& pieceTray() const { return *pieceTray_; }

  // Builds the grid, puts the tray below it and subscribes to the block and drop events. Once per game.
  // The game screen owns the block generator, which outlives the board.
  virtual void Init(std::shared_ptr<MessageBus> messageBus, IBlockGenerator& blockGenerator);
  bool SaveState(Data::GameData& gameData) override;
  // SaveState must have run first.
  virtual void SaveUnlockedBlock(Data::GameData& gameData, std::int32_t maxUnlockedBlock);
  bool LoadState(const Data::GameData& gameData) override;
  virtual void CreatePlayablePiece(const std::optional<Data::PieceData>& savedPiece, const CreatePiece& createPiece);
  virtual void OnPieceDrop(const stavo::Ref<IPiece>& piece);
  // When the game screen starts, after any LoadState.
  virtual void StartBoard();
  virtual void SpawnStartSetOfPieces();

  stavo::Ref<IPiece> SpawnNewPiece();

  // BLOCK_PLACE, BLOCK_DESTROY, BLOCK_LEVELUP, PIECE_DROP; an origin or datum of another type throws
  // sys::InvalidCastException.
  void OnEvent(const MessageBus::Event& event) override;
  void OnBlockPlace(const stavo::Ref<IBlock>& block);
  void OnBlockDestroy(const stavo::Ref<IBlock>& block);
  // Throws sys::InvalidOperationException when the old block is not on the board.
  void OnBlockLevelUp(const stavo::Ref<IBlock>& oldBlock, const stavo::Ref<IBlock>& newBlock);

  // Every block lands on its own free, enabled cell (and one its tutorial restriction allows).
  bool CanPlacePiece(const IPiece& piece) const;
  // The piece's blocks into their cells, lower kinds first; returns the cells in that order.
  std::vector<stavo::Ref<GridSystem::GridBlock>> Place(const stavo::Ref<IPiece>& piece);
  // Queues a merge for every listed cell that starts a group of three or more; without a group, a
  // cell checked for a chain ends that chain (MERGE_CHAIN_END).
  void CheckForMerges(const std::vector<stavo::Ref<GridSystem::GridBlock>>& newlyPlacedGridBlocks,
                      std::optional<std::uint32_t> chainID = std::nullopt);
  // Depth-first over the side neighbours (left, right, up, down), starting cell first.
  std::vector<stavo::Ref<GridSystem::GridBlock>>& GetConnectedGridBlocksWithSameType(
      const stavo::Ref<GridSystem::GridBlock>& node, BlockType type,
      std::vector<stavo::Ref<GridSystem::GridBlock>>& foundGrids) const;
  // Runs the queued actions one at a time, including those queued meanwhile, then `onComplete`.
  stavo::Routine ExecuteActions(std::function<void()> onComplete);

  bool HasSpaceForPiece(const IPiece& piece) const;
  // Some run of empty cells (right or down, disabled cells counting as empty) holds that many cells.
  bool HasSpaceForPiece(std::int32_t pieceBlockSize) const;
  std::vector<stavo::Ref<GridSystem::GridBlock>> GetConnectedEmptyGridBlocks(const GridSystem::GridBlock& startingBlock,
                                                                             bool horizontal) const;
  // Asks the tray for the next preview piece, of the kind the preview simulator advises.
  void SimulateAndCreatePreviewPiece();

  // Newest block first.
  std::vector<Data::BlockData> GetBlockData() const;
  static std::optional<Data::PieceData> GetPieceData(const stavo::Ref<IPiece>& piece);
  // A piece saved with `savedRotation` degrees (0, 270, 180 or 90 after 0 to 3 quarter turns) is
  // turned back into that orientation; other angles below 90 leave it as it is.
  static void RestoreRotation(IPiece& piece, std::int32_t savedRotation);

 protected:
  void OnDestroy() override;

  IBlockGenerator& blockGenerator() const { return *blockGenerator_; }
  // Blocks that arrive without a bus event (saved or pre-placed ones) join the history here.
  void AppendToHistory(const stavo::Ref<IBlock>& block) { placedBlockHistory_.push_back(block); }
  // The saved blocks in file order, into their cells and the history, without events or actions.
  void LoadBlocks(const std::vector<Data::BlockData>& blockData);
  // A drop that does not fit goes back to its slot with "MOVE_FAIL". One that fits is placed, then
  // `afterPlace` runs (the variant's sound and tray step), then the merges and the action run, which
  // ends in `onComplete`.
  void DropPiece(const stavo::Ref<IPiece>& piece, const std::function<void()>& afterPlace,
                 std::function<void()> onComplete);
  // GAME_END and "GAMEOVER".
  void EndGame();
  static void PlayEffect(std::string_view effect);

 private:
  void OnActionsComplete();
  void QueueActionsOf(const IBlock& block);
  stavo::Ref<GridSystem::GridBlock> CellUnder(const IBlock& block) const;

  stavo::Ref<GridSystem::Grid> grid_;
  stavo::Ref<PieceTray> pieceTray_;
  Settings settings_;
  std::vector<stavo::Ref<IBlock>> placedBlockHistory_;
  ActionQueue actions_;
  std::shared_ptr<MessageBus> messageBus_;
  IBlockGenerator* blockGenerator_ = nullptr;
  std::unique_ptr<PreviewPieceSimulator> previewPieceSimulator_;
  bool subscribed_ = false;
};

}  // namespace Plovix::Game

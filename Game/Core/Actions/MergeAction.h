#pragma once
// Turns a group of three or more touching blocks of one kind into one block of the next kind, at the
// cell of the group's block that arrived last (by the board's history), then lets the board look for
// the next merge of the same chain through its callback.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Actions/IAction.h"
#include "Game/Core/Blocks/BlockType.h"
#include "Game/Core/Blocks/IBlock.h"
#include "Game/Core/GridSystem/GridBlock.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game {

class Board;
class IBlockGenerator;
class MergeAnimation;

// Made with std::make_shared: its BLOCKS_MERGE names it as origin (std::shared_ptr<IAction>), and the
// board's chain continuation holds it weakly.
class MergeAction final : public IAction,
                          public MessageBus::Subscriber,
                          public std::enable_shared_from_this<MergeAction> {
 public:
  static constexpr std::int32_t Priority = 0;
  static constexpr float ColorTweenSeconds = 0.4f;
  static constexpr float DotAnimationDelaySeconds = 0.25f;

  // `connectedGridBlocks` is the group as the board's search found it, starting cell first; all its
  // cells hold blocks of one kind. Draws a new chain id and subscribes to BLOCKS_MERGE.
  MergeAction(std::vector<stavo::Ref<GridSystem::GridBlock>> connectedGridBlocks, IBlockGenerator& blockGenerator,
              Board& board, std::shared_ptr<MessageBus> messageBus);
  ~MergeAction() override;
  MergeAction(const MergeAction&) = delete;
  MergeAction& operator=(const MergeAction&) = delete;

  std::int32_t priority() const override { return Priority; }
  sys::Object returnValue() const override { return returnValue_; }
  const Callback& callback() const override { return callback_; }
  void SetCallback(Callback callback) override { callback_ = std::move(callback); }
  // Hosted by the board's object; its dot animation runs beside it on the same host.
  stavo::Routine Execute() override;

  std::uint32_t chainID() const { return chainID_; }
  void SetChainID(std::uint32_t chainID) { chainID_ = chainID; }
  // The kind the group had when it was found.
  BlockType type() const { return type_; }
  // Another merge took some of the group's blocks, or a cell of the group no longer holds a block of
  // the group's kind (an explosion cleared it while this merge waited).
  bool isInvalidated() const;

  void OnEvent(const MessageBus::Event& event) override;
  void OnBlocksMerge(const std::vector<stavo::Ref<IBlock>>& blocks);

  // The arms of the group around the survivor's cell, as animation keys: per direction (right, down,
  // left, up) one or two cells, each written as its column offset and then its row offset from s.
  static std::vector<std::string> ClassifyAnimations(const std::vector<IntVector2>& group, IntVector2 s);
  // The last block of `history` that is among `blocks`; none when no block is.
  static stavo::Ref<IBlock> GetLastAddedBlock(const std::vector<stavo::Ref<IBlock>>& blocks,
                                              const std::vector<stavo::Ref<IBlock>>& history);
  // The next chain id to hand out; it only rises for the life of the process.
  static std::uint32_t chainIDCounter() { return nextChainID_; }

 private:
  std::vector<stavo::Ref<IBlock>> GroupBlocks() const;
  stavo::Ref<IBlock> Survivor() const;
  std::vector<stavo::Ref<MergeAnimation>> PlayAllAnimationsForConnectedGridBlocks();
  stavo::Ref<GridSystem::GridBlock> MergeBlocks();
  // Tweens the survivor and the unfinished animations towards the next kind's colour.
  void AnimateColor(std::vector<stavo::Ref<MergeAnimation>> animations, stavo::Ref<IBlock> finalBlock);
  stavo::Routine QueueDotAnimation(stavo::Ref<IBlock> block, std::shared_ptr<bool> done);
  stavo::Ref<MergeAnimation> PlayDotAnimation(IBlock& block);
  void UpdateBlockLevel(const stavo::Ref<IBlock>& survivor);
  void Unsubscribe();

  static std::uint32_t nextChainID_;

  std::vector<stavo::Ref<GridSystem::GridBlock>> connectedGridBlocks_;
  std::uint32_t chainID_;
  BlockType type_;
  IBlockGenerator& blockGenerator_;
  Board& board_;
  std::shared_ptr<MessageBus> messageBus_;
  bool isInvalidated_ = false;
  bool subscribed_ = false;
  Callback callback_;
  sys::Object returnValue_;
};

}  // namespace Plovix::Game

/*
 * Turns a group of connected blocks of one kind into a single block of the next kind. Execute
 * leads: it plays the arm animations, lets MergeBlocks announce the merge and clear the other
 * cells, runs the colour tween and the dot animation side by side, and finally swaps the survivor
 * for its successor. From construction until Execute ends, the action listens for other merges and
 * marks itself invalid when one touches its cells. The survivor is looked up from the cells and
 * the board's history each time, so the group must stay in place until MergeBlocks empties it.
 */
#include "Game/Core/Actions/MergeAction.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "Engine/Animation/Animator.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Core/Actions/AnimatorWaits.h"
#include "Game/Core/Blocks/BlockExtensions.h"
#include "Game/Core/Blocks/IBlockAnimationManager.h"
#include "Game/Core/Blocks/MergeAnimation.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"

namespace Plovix::Game {
namespace {

using GridSystem::GridBlock;

// The order matters: when two arms could reach the same cell, the earlier direction takes it.
constexpr std::array<IntVector2, 4> ArmDirections{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

IntVector2 Offset(IntVector2 cell, IntVector2 step) { return {cell.x + step.x, cell.y + step.y}; }

// Removes `cell` from `remaining` when it is there.
bool Take(std::vector<IntVector2>& remaining, IntVector2 cell) {
  auto found = std::find(remaining.begin(), remaining.end(), cell);
  if (found == remaining.end()) return false;
  // A cell that has been taken is gone for later arms, so it is used at most once.
  remaining.erase(found);
  return true;
}

// The first neighbour of `cell`, in arm direction order, still among `remaining`; taken from it.
std::optional<IntVector2> GetNextConnectedGridBlock(IntVector2 cell, std::vector<IntVector2>& remaining) {
  for (IntVector2 direction : ArmDirections) {
    if (Take(remaining, Offset(cell, direction))) return Offset(cell, direction);
  }
  return std::nullopt;
}

std::shared_ptr<IBlockAnimationManager> AnimationManager() {
  return Shell::PlovixServiceProvider::GetService<IBlockAnimationManager>();
}

}  // namespace

// Shared by all merges and raised once per constructor call, even when the constructor then
// throws.
std::uint32_t MergeAction::nextChainID_ = 0;

// The kind ONE is only a starting value; the first cell's block sets the real one after the
// checks.
MergeAction::MergeAction(std::vector<stavo::Ref<GridBlock>> connectedGridBlocks, IBlockGenerator& blockGenerator,
                         Board& board, std::shared_ptr<MessageBus> messageBus)
    : connectedGridBlocks_(std::move(connectedGridBlocks)),
      chainID_(nextChainID_++),
      type_(BlockType::ONE),
      blockGenerator_(blockGenerator),
      board_(board),
      messageBus_(std::move(messageBus)) {
  if (connectedGridBlocks_.empty()) throw sys::ArgumentException("A merge needs the cells of its group.");
  stavo::Ref<IBlock> first = BlockInCell(*connectedGridBlocks_.front());
  if (!first) throw sys::ArgumentException("The first cell of a merge holds no block.");
  type_ = first->type();
  // Subscribing comes last because a constructor that throws gets no destructor call, and the
  // subscription would then be left behind.
  messageBus_->Subscribe(MessageBus::Topic::BLOCKS_MERGE, *this);
  subscribed_ = true;
}

MergeAction::~MergeAction() { Unsubscribe(); }

void MergeAction::Unsubscribe() {
  // Execute and the destructor both get here; the flag makes the second call do nothing.
  if (!subscribed_) return;
  messageBus_->Unsubscribe(MessageBus::Topic::BLOCKS_MERGE, *this);
  subscribed_ = false;
}

// Combines the lasting mark set by OnBlocksMerge with a look at the cells as they are now: an
// empty cell, or a block of another kind than at construction, makes the merge void.
bool MergeAction::isInvalidated() const {
  if (isInvalidated_) return true;
  return std::any_of(connectedGridBlocks_.begin(), connectedGridBlocks_.end(),
                     [this](const stavo::Ref<GridBlock>& cell) {
                       if (!cell) return true;
                       stavo::Ref<IBlock> block = BlockInCell(*cell);
                       return !block || block->type() != type_;
                     });
}

void MergeAction::OnEvent(const MessageBus::Event& event) {
  if (event.topic != MessageBus::Topic::BLOCKS_MERGE || !event.data) return;
  // MergeBlocks publishes while this action is still subscribed. Without this test it would take
  // its own event for a rival merge and invalidate itself.
  if (const auto* origin = event.origin.As<std::shared_ptr<IAction>>(); origin && origin->get() == this) return;
  auto blocks = event.data->find("blocks");
  // An event without the list is ignored, while a list of the wrong type is an error.
  if (blocks == event.data->end()) return;
  const auto* list = blocks->second.As<std::vector<stavo::Ref<IBlock>>>();
  if (list == nullptr) throw sys::InvalidCastException("BLOCKS_MERGE carries no block list.");
  OnBlocksMerge(*list);
}

void MergeAction::OnBlocksMerge(const std::vector<stavo::Ref<IBlock>>& blocks) {
  for (const stavo::Ref<IBlock>& block : blocks) {
    if (!block) continue;
    // Finds the cell only because the event is published before the merged blocks leave the board.
    stavo::Ref<GridBlock> cell = CellOfBlock(*block);
    if (cell &&
        std::find(connectedGridBlocks_.begin(), connectedGridBlocks_.end(), cell) != connectedGridBlocks_.end()) {
      // One shared cell is enough, and the mark is not taken back.
      isInvalidated_ = true;
      return;
    }
  }
}

// Builds one key per arm from offsets to s: the neighbour's x and y, then those of one cell beyond
// it, if any. For s (0, 0) with (1, 0), (0, 1) and (1, 1), the right arm takes (1, 0) and (1, 1)
// and gives "1011"; the arm along +y finds (1, 1) taken and gives "01". A cell more than two steps
// from s gets no key.
std::vector<std::string> MergeAction::ClassifyAnimations(const std::vector<IntVector2>& group, IntVector2 s) {
  std::vector<IntVector2> remaining;
  for (IntVector2 cell : group) {
    // With s itself left out, no arm can lead back to it.
    if (cell != s) remaining.push_back(cell);
  }
  std::vector<std::string> keys;
  for (IntVector2 direction : ArmDirections) {
    const IntVector2 first = Offset(s, direction);
    if (!Take(remaining, first)) continue;
    std::string key = std::to_string(first.x - s.x) + std::to_string(first.y - s.y);
    if (std::optional<IntVector2> next = GetNextConnectedGridBlock(first, remaining)) {
      key += std::to_string(next->x - s.x) + std::to_string(next->y - s.y);
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

stavo::Ref<IBlock> MergeAction::GetLastAddedBlock(const std::vector<stavo::Ref<IBlock>>& blocks,
                                                  const std::vector<stavo::Ref<IBlock>>& history) {
  // Walks from the newest entry back, so the first hit is the block added last; without a hit the
  // result is empty.
  for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
    if (std::find(blocks.begin(), blocks.end(), *entry) != blocks.end()) return *entry;
  }
  return {};
}

// Gives one entry per cell in group order; an empty cell yields an empty reference, so callers
// rely on the isInvalidated check made earlier.
std::vector<stavo::Ref<IBlock>> MergeAction::GroupBlocks() const {
  std::vector<stavo::Ref<IBlock>> blocks;
  blocks.reserve(connectedGridBlocks_.size());
  for (const stavo::Ref<GridBlock>& cell : connectedGridBlocks_) blocks.push_back(BlockInCell(*cell));
  return blocks;
}

// Must be called while the group's cells are still filled, as it compares their blocks with the
// history.
stavo::Ref<IBlock> MergeAction::Survivor() const {
  std::vector<stavo::Ref<IBlock>> blocks = GroupBlocks();
  stavo::Ref<IBlock> survivor = GetLastAddedBlock(blocks, board_.history());
  // Every block on the board is in the history; the starting cell's block stands in if one is not.
  return survivor ? survivor : blocks.front();
}

std::vector<stavo::Ref<MergeAnimation>> MergeAction::PlayAllAnimationsForConnectedGridBlocks() {
  const stavo::Ref<IBlock> survivor = Survivor();
  const IntVector2 survivorCell = CellOfBlock(*survivor)->gridPosition();
  std::vector<IntVector2> group;
  for (const stavo::Ref<GridBlock>& cell : connectedGridBlocks_) group.push_back(cell->gridPosition());

  std::vector<stavo::Ref<MergeAnimation>> animations;
  std::shared_ptr<IBlockAnimationManager> manager = AnimationManager();
  // Without a manager the list stays empty, and the merge goes on without arm animations.
  if (!manager) return animations;
  const bool seven = survivor->type() == BlockType::SEVEN;
  for (const std::string& key : ClassifyAnimations(group, survivorCell)) {
    stavo::Ref<MergeAnimation> animation = seven ? manager->GetSevenAnimation(key) : manager->GetAnimation(key);
    // A key without animation data leaves that arm unanimated.
    if (!animation) continue;
    stavo::Transform& transform = animation->GetTransform();
    // As a child at local zero, the animation sits on the survivor, so the survivor has to outlive
    // it.
    transform.SetParent(&survivor->transform(), true);
    transform.SetLocalPosition(stavo::Vector3{0, 0, 0});
    animation->SetColor(survivor->color());
    animation->Play();
    animations.push_back(animation);
  }
  return animations;
}

// Returns the survivor's cell, the only one of the group still filled. It needs the action to be
// owned by a shared_ptr, because the event carries it as its origin.
stavo::Ref<GridBlock> MergeAction::MergeBlocks() {
  std::vector<stavo::Ref<IBlock>> blocks = GroupBlocks();
  auto data = std::make_shared<MessageBus::EventData>();
  (*data)["blocks"] = sys::Object(blocks);
  (*data)["chainID"] = sys::Object(chainID_);
  // Published before any cell is emptied, so other waiting merges can trace these blocks to their
  // cells and drop out.
  messageBus_->Publish(MessageBus::Event(MessageBus::Topic::BLOCKS_MERGE,
                                         sys::Object(std::shared_ptr<IAction>(shared_from_this())), std::move(data)));

  const stavo::Ref<IBlock> survivor = Survivor();
  for (const stavo::Ref<GridBlock>& cell : connectedGridBlocks_) {
    stavo::Ref<IBlock> block = BlockInCell(*cell);
    if (!block || block == survivor) continue;
    cell->RemoveElement();
    block->Destroy();
  }
  return CellOfBlock(*survivor);
}

// Fades the survivor and the arms to the colour of the next kind, taken from that kind's template.
void MergeAction::AnimateColor(std::vector<stavo::Ref<MergeAnimation>> animations, stavo::Ref<IBlock> finalBlock) {
  const stavo::Color from = finalBlock->color();
  const auto next = static_cast<BlockType>(static_cast<std::int32_t>(finalBlock->type()) + 1);
  const stavo::Color to = blockGenerator_.GetTemplate(next)->color();
  // The lambda holds its own copies and no pointer to this action, so the tween may outlast it.
  // Blocks and animations can go in the meantime, hence the tests at every step.
  stavo::Tweens::Value(0, 1, ColorTweenSeconds, [animations = std::move(animations), finalBlock, from, to](float p) {
    const stavo::Color color{stavo::LerpExact(from.r, to.r, p), stavo::LerpExact(from.g, to.g, p),
                             stavo::LerpExact(from.b, to.b, p), stavo::LerpExact(from.a, to.a, p)};
    for (const stavo::Ref<MergeAnimation>& animation : animations) {
      if (animation && !animation->didFinish()) animation->SetColor(color);
    }
    if (finalBlock) finalBlock->SetColor(color);
  });
}

stavo::Ref<MergeAnimation> MergeAction::PlayDotAnimation(IBlock& block) {
  const auto kind = static_cast<std::int32_t>(block.type());
  std::shared_ptr<IBlockAnimationManager> manager = AnimationManager();
  if (!manager) return {};
  // The name joins the kind's number and the next one: kind 2 gives "Dot23".
  stavo::Ref<MergeAnimation> dot = manager->GetAnimation("Dot" + std::to_string(kind) + std::to_string(kind + 1));
  if (!dot) return {};
  dot->SetColor(stavo::Color{0, 0, 0, 1});
  dot->GetTransform().SetParent(&block.transform(), true);
  dot->GetTransform().SetLocalPosition(stavo::Vector3{0, 0, 0});
  dot->Play();
  // Played for SIX alone, and only if its dot animation was found.
  if (block.type() == BlockType::SIX) Shell::ServiceProvider::GetAudio()->PlayEffect("M_SPAWN");
  return dot;
}

// Sets the flag on every path that reaches its end, with or without a dot, because Execute waits
// for it. The parameters are copies, so the routine does not lean on the action.
stavo::Routine MergeAction::QueueDotAnimation(stavo::Ref<IBlock> block, std::shared_ptr<bool> done) {
  co_yield stavo::WaitForSeconds{DotAnimationDelaySeconds};
  stavo::Ref<MergeAnimation> dot = block ? PlayDotAnimation(*block) : stavo::Ref<MergeAnimation>();
  if (dot) {
    // Hidden for one frame after Play; the reference is tested again after the yield.
    dot->SetVisible(false);
    co_yield stavo::NextFrame{};
    if (dot) dot->SetVisible(true);
    stavo::Ref<stavo::Animator> animator = dot ? dot->GetSceneObject().GetComponent<stavo::Animator>() : nullptr;
    co_yield Assets::Scripts::Framework::SceneAttach::SceneAttachment::AttachCoroutine(WaitForAnimation(animator));
  }
  *done = true;
}

// Replaces the survivor by a new block one kind higher in the same cell.
void MergeAction::UpdateBlockLevel(const stavo::Ref<IBlock>& survivor) {
  const auto kind = static_cast<std::int32_t>(survivor->type());
  stavo::Ref<GridBlock> cell = CellOfBlock(*survivor);
  // The cell has to be free before the new block's element goes in.
  cell->RemoveElement();
  stavo::Ref<IBlock> newBlock = blockGenerator_.Generate(static_cast<BlockType>(kind + 1));
  cell->AddElement(*BlockExtensions::GetGridElement(*newBlock));
  auto data = std::make_shared<MessageBus::EventData>();
  (*data)["old_block"] = sys::Object(survivor);
  (*data)["new_block"] = sys::Object(newBlock);
  // Sent once the new block is in place and before the old one is destroyed, so subscribers can
  // still use both.
  messageBus_->Publish(MessageBus::Event(MessageBus::Topic::BLOCK_LEVELUP, sys::Object(survivor), std::move(data)));
  survivor->Destroy();
}

stavo::Routine MergeAction::Execute() {
  // The queue's runner owns this action while it runs; the callback may drop other references.
  const std::shared_ptr<MergeAction> self = shared_from_this();
  // The group may have changed while the action waited in the queue, so it is checked when its
  // turn comes. A void merge still calls back.
  if (isInvalidated()) {
    if (callback_) callback_();
    Unsubscribe();
    co_return;
  }
  std::vector<stavo::Ref<MergeAnimation>> animations = PlayAllAnimationsForConnectedGridBlocks();
  // Gives the arms one frame with the whole group still on the board.
  co_yield stavo::NextFrame{};

  const stavo::Ref<GridBlock> survivorCell = MergeBlocks();
  const stavo::Ref<IBlock> survivor = BlockInCell(*survivorCell);
  survivor->HideDots();

  auto dotDone = std::make_shared<bool>(false);
  // SEVEN gets no dot animation, so the flag is set at once and the loop further down does not
  // wait.
  if (survivor->type() == BlockType::SEVEN) {
    *dotDone = true;
  } else {
    // Started on the board as a routine of its own, so it runs while this one waits for the arms.
    board_.StartRoutine(QueueDotAnimation(survivor, dotDone));
  }
  AnimateColor(animations, survivor);
  // The result is the cell, not the block: the survivor is replaced below, but the cell then holds
  // its successor.
  returnValue_ = sys::Object(survivorCell);

  // Waiting in turn takes no longer than the slowest arm, since they run at the same time; each
  // object is destroyed after its wait.
  for (const stavo::Ref<MergeAnimation>& animation : animations) {
    if (animation && !animation->didFinish()) {
      co_yield WaitForMergeAnimation(animation);
    }
    if (animation) stavo::Engine::Current().Destroy(animation->GetSceneObject());
  }
  while (!*dotDone) co_yield stavo::NextFrame{};

  // Comes after both waits, because the arms and the dot are children of the survivor, which is
  // destroyed here.
  UpdateBlockLevel(survivor);
  // By now the new block is in its cell, so the callback finds the finished board.
  if (callback_) callback_();
  Unsubscribe();
}

}  // namespace Plovix::Game

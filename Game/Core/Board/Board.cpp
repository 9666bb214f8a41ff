/*
 * Carries a dropped piece through a whole turn. DropPiece checks the cells, Place fills them and
 * publishes the placement, and CheckForMerges queues a merge for each large enough group.
 * ExecuteActions then drains the queue, and OnActionsComplete brings in the next piece or ends the
 * game. Block events keep the placement history current and queue the actions that blocks carry as
 * components. Init must run before any of this, since it supplies the message bus and the block
 * generator.
 */
#include "Game/Core/Board/Board.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Actions/MergeAction.h"
#include "Game/Core/Blocks/BlockExtensions.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Board/Simulation/PreviewPieceSimulator.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Game {
namespace {

using GridSystem::GridBlock;
using Topic = MessageBus::Topic;

// Init and OnDestroy both walk this list, so a topic added here is subscribed and unsubscribed
// alike; it also needs a case in OnEvent.
constexpr Topic BoardTopics[] = {Topic::BLOCK_PLACE, Topic::BLOCK_DESTROY, Topic::BLOCK_LEVELUP, Topic::PIECE_DROP};

template <class T>
const T& Required(const sys::Object& value, const char* what) {
  const T* typed = value.As<T>();
  if (typed == nullptr)
    throw sys::InvalidCastException(std::string("Unexpected ") + what + " of type " + value.TypeFullName());
  return *typed;
}

// Missing data and a missing key both yield the same empty object, so the caller's type check
// deals with them. It is static because the function returns a reference.
const sys::Object& Datum(const MessageBus::Event& event, const char* key) {
  static const sys::Object none;
  if (!event.data) return none;
  auto found = event.data->find(key);
  return found == event.data->end() ? none : found->second;
}

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

std::shared_ptr<DataTracker> Tracker() { return Shell::PlovixServiceProvider::GetService<DataTracker>(); }

}  // namespace

Board::Board(stavo::Ref<GridSystem::Grid> grid, stavo::Ref<PieceTray> pieceTray, Settings settings)
    : grid_(std::move(grid)), pieceTray_(std::move(pieceTray)), settings_(settings) {}

Board::~Board() = default;

void Board::Init(std::shared_ptr<MessageBus> messageBus, IBlockGenerator& blockGenerator) {
  grid_->Init(settings_.gridSize, *this);
  // The tray's distance below the origin scales with the grid's margin: a margin of 2.6 puts it at
  // y = -3, one of 5.2 at y = -6.
  pieceTray_->GetTransform().SetPosition(stavo::Vector3{0, grid_->GetMaxMargin() * -3 / 2.6f, 0});
  messageBus_ = std::move(messageBus);
  blockGenerator_ = &blockGenerator;
  for (Topic topic : BoardTopics) messageBus_->Subscribe(topic, *this);
  subscribed_ = true;
}

void Board::OnDestroy() {
  // Without a completed Init there is no subscription to undo, and messageBus_ may still be null.
  if (!subscribed_) return;
  for (Topic topic : BoardTopics) messageBus_->Unsubscribe(topic, *this);
  subscribed_ = false;
}

void Board::StartBoard() {
  previewPieceSimulator_ = std::make_unique<PreviewPieceSimulator>(*this);
  SpawnStartSetOfPieces();
}

void Board::SpawnStartSetOfPieces() {
  pieceTray_->CreateSelectablePiece(std::nullopt, std::nullopt);
  pieceTray_->CreateNextPreviewPiece(std::nullopt, std::nullopt);
}

stavo::Ref<IPiece> Board::SpawnNewPiece() { return pieceTray_->SpawnRandomPiece(); }

void Board::OnEvent(const MessageBus::Event& event) {
  switch (event.topic) {
    case Topic::BLOCK_PLACE:
      OnBlockPlace(Required<stavo::Ref<IBlock>>(event.origin, "BLOCK_PLACE origin"));
      break;
    case Topic::BLOCK_DESTROY:
      OnBlockDestroy(Required<stavo::Ref<IBlock>>(event.origin, "BLOCK_DESTROY origin"));
      break;
    case Topic::BLOCK_LEVELUP:
      OnBlockLevelUp(Required<stavo::Ref<IBlock>>(Datum(event, "old_block"), "old_block"),
                     Required<stavo::Ref<IBlock>>(Datum(event, "new_block"), "new_block"));
      break;
    case Topic::PIECE_DROP:
      OnPieceDrop(Required<stavo::Ref<IPiece>>(event.origin, "PIECE_DROP origin"));
      break;
    default:
      break;
  }
}

void Board::OnBlockPlace(const stavo::Ref<IBlock>& block) {
  placedBlockHistory_.push_back(block);
  QueueActionsOf(*block);
}

void Board::OnBlockDestroy(const stavo::Ref<IBlock>& block) {
  auto found = std::find(placedBlockHistory_.begin(), placedBlockHistory_.end(), block);
  // A block that is not in the history is ignored here, whereas a level-up of an unknown block
  // throws.
  if (found != placedBlockHistory_.end()) placedBlockHistory_.erase(found);
}

// The new block takes over the old one's slot, so the history keeps its order and length.
void Board::OnBlockLevelUp(const stavo::Ref<IBlock>& oldBlock, const stavo::Ref<IBlock>& newBlock) {
  auto found = std::find(placedBlockHistory_.begin(), placedBlockHistory_.end(), oldBlock);
  if (found == placedBlockHistory_.end()) {
    throw sys::InvalidOperationException("The block that levelled up is not on the board.");
  }
  *found = newBlock;
  QueueActionsOf(*newBlock);
}

void Board::QueueActionsOf(const IBlock& block) {
  std::vector<QueuedAction> queued;
  for (stavo::Ref<IAction> action : block.transform().GetSceneObject().GetComponents<IAction>()) {
    queued.emplace_back(std::move(action));
  }
  // A block without action components leaves the queue untouched and unsorted.
  if (!queued.empty()) actions_.EnqueueRange(std::move(queued));
}

stavo::Ref<GridBlock> Board::CellUnder(const IBlock& block) const {
  const stavo::Vector3 position = block.transform().Position();
  return grid_->GetGridBlockAtPosition(position.x, position.y);
}

// Only reads the board, so a refused piece leaves no trace. The first block that fails decides for
// the whole piece.
bool Board::CanPlacePiece(const IPiece& piece) const {
  std::vector<stavo::Ref<GridBlock>> claimed;
  for (const stavo::Ref<IBlock>& block : piece.blocks()) {
    stavo::Ref<GridBlock> cell = CellUnder(*block);
    if (!cell || cell->HasElement() || cell->isDisabled) return false;
    // No cell is filled during the check, so HasElement cannot reveal that two blocks of this
    // piece lie over the same cell; the claimed list does.
    if (std::find(claimed.begin(), claimed.end(), cell) != claimed.end()) return false;
    if (auto fixed = block->transform().GetSceneObject().GetComponent<FixedGridPosition>()) {
      // Column and row are tested separately: x {1, 2} with y {3} allows the cells (1, 3) and (2,
      // 3).
      if (!Contains(fixed->x, cell->gridPosition().x) || !Contains(fixed->y, cell->gridPosition().y)) return false;
    }
    claimed.push_back(cell);
  }
  return true;
}

// Relies on CanPlacePiece having accepted the piece at its present position, as the cells are not
// tested again.
std::vector<stavo::Ref<GridBlock>> Board::Place(const stavo::Ref<IPiece>& piece) {
  std::vector<stavo::Ref<IBlock>> blocks = piece->blocks();
  // The returned cells follow this order, so a piece of FIVE and TWO has its TWO checked for
  // merges first.
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const stavo::Ref<IBlock>& a, const stavo::Ref<IBlock>& b) { return a->type() < b->type(); });
  std::vector<stavo::Ref<GridBlock>> cells;
  for (const stavo::Ref<IBlock>& block : blocks) {
    stavo::Ref<GridBlock> cell = CellUnder(*block);
    cell->AddElement(*BlockExtensions::GetGridElement(*block));
    cells.push_back(cell);
  }
  // A separate loop, so that every block of the piece is in its cell before the first event goes
  // out.
  for (const stavo::Ref<IBlock>& block : blocks) {
    messageBus_->Publish(MessageBus::Event(Topic::BLOCK_PLACE, sys::Object(block)));
  }
  messageBus_->Publish(MessageBus::Event(Topic::PIECE_PLACE, sys::Object(piece)));
  return cells;
}

void Board::OnPieceDrop(const stavo::Ref<IPiece>& piece) {
  DropPiece(
      piece,
      [this] {
        PlayEffect("MOVE_SUCCESS");
        pieceTray_->EraseSelectable();
      },
      [this] { OnActionsComplete(); });
}

void Board::DropPiece(const stavo::Ref<IPiece>& piece, const std::function<void()>& afterPlace,
                      std::function<void()> onComplete) {
  if (!CanPlacePiece(*piece)) {
    piece->CancelDrop();
    PlayEffect("MOVE_FAIL");
    return;
  }
  std::vector<stavo::Ref<GridBlock>> cells = Place(piece);
  // Runs after the blocks have entered their cells, because the drop handler's step erases the
  // selectable piece from the tray.
  afterPlace();
  // Merges are queued before the routine starts, so they are sorted together with the component
  // actions already waiting.
  CheckForMerges(cells);
  StartRoutine(ExecuteActions(std::move(onComplete)));
}

// The former preview piece becomes the playable one. If it is a DOUBLE that does not fit, a SINGLE
// replaces it, and the game ends only when that finds no room either. Any other piece without room
// ends the game at once.
void Board::OnActionsComplete() {
  pieceTray_->SwitchPreviewToSelectable();
  pieceTray_->PresentSelectableToPlayer();
  const stavo::Ref<IPiece> piece = pieceTray_->CurrentPiece();
  if (piece && HasSpaceForPiece(*piece)) {
    if (piece->type() == PieceType::DOUBLE) {
      // Counted only once the piece is known to fit; a DOUBLE swapped for a SINGLE raises
      // forcedOnePieceCount instead.
      if (auto tracker = Tracker()) ++tracker->doublePieceCount;
    }
    SimulateAndCreatePreviewPiece();
    PlayEffect("NEW_PIECE");
    return;
  }
  if (piece && piece->type() == PieceType::DOUBLE) {
    pieceTray_->EraseSelectable();
    // The replacement passes through the preview slot, which the switch above has vacated, and
    // moves on only if it fits.
    pieceTray_->CreateNextPreviewPiece(std::nullopt, PieceType::SINGLE);
    const stavo::Ref<IPiece> single = pieceTray_->PreviewPiece();
    if (single && HasSpaceForPiece(*single)) {
      pieceTray_->SwitchPreviewToSelectable();
      pieceTray_->PresentSelectableToPlayer();
      SimulateAndCreatePreviewPiece();
      PlayEffect("NEW_PIECE");
      if (auto tracker = Tracker()) ++tracker->forcedOnePieceCount;
      return;
    }
  }
  EndGame();
}

void Board::EndGame() {
  messageBus_->Publish(MessageBus::Event(Topic::GAME_END, sys::Object(stavo::Ref<IBoard>(*this))));
  PlayEffect("GAMEOVER");
}

void Board::PlayEffect(std::string_view effect) { Shell::ServiceProvider::GetAudio()->PlayEffect(effect); }

void Board::CheckForMerges(const std::vector<stavo::Ref<GridBlock>>& newlyPlacedGridBlocks,
                           std::optional<std::uint32_t> chainID) {
  for (const stavo::Ref<GridBlock>& cell : newlyPlacedGridBlocks) {
    const stavo::Ref<IBlock> block = cell ? BlockInCell(*cell) : stavo::Ref<IBlock>();
    if (!block) continue;
    std::vector<stavo::Ref<GridBlock>> group;
    GetConnectedGridBlocksWithSameType(cell, block->type(), group);
    // EIGHT is the last kind: its blocks explode instead of merging.
    if (group.size() > 2 && block->type() != BlockType::EIGHT) {
      auto action = std::make_shared<MergeAction>(std::move(group), *blockGenerator_, *this, messageBus_);
      if (chainID) action->SetChainID(*chainID);
      // The action stores this callback, so a shared pointer captured in it would make the action
      // own itself and never be freed.
      std::weak_ptr<MergeAction> weakAction = action;
      action->SetCallback([this, weakAction] {
        const std::shared_ptr<MergeAction> merge = weakAction.lock();
        if (!merge) return;
        const auto* survivorCell = merge->returnValue().As<stavo::Ref<GridBlock>>();
        // The survivor may complete a new group. Checking it under the same chain ID either queues
        // the next merge of the chain or publishes the chain's end.
        if (survivorCell != nullptr && *survivorCell) CheckForMerges({*survivorCell}, merge->chainID());
      });
      actions_.Enqueue(QueuedAction(std::shared_ptr<IAction>(std::move(action))));
    } else if (chainID) {
      // Reached when a checked survivor has fewer than three equal neighbours in its group or has
      // become an EIGHT. Freshly placed cells carry no chain ID and publish nothing.
      auto data = std::make_shared<MessageBus::EventData>(MessageBus::EventData{{"chainID", sys::Object(*chainID)}});
      messageBus_->Publish(
          MessageBus::Event(Topic::MERGE_CHAIN_END, sys::Object(stavo::Ref<IBoard>(*this)), std::move(data)));
    }
  }
}

// foundGrids is both the result and the record of visited cells, so it must start empty for a new
// search. Left, right and lower neighbours recurse, while the upper one continues the loop. From
// (0, 0) with equal blocks at (1, 0) and (1, 1), the cells are found in just that order.
std::vector<stavo::Ref<GridBlock>>& Board::GetConnectedGridBlocksWithSameType(
    const stavo::Ref<GridBlock>& node, BlockType type, std::vector<stavo::Ref<GridBlock>>& foundGrids) const {
  // Highest valid index on both axes: with a grid size of 5 it is 4, and a cell at x = 4 has no
  // right neighbour to visit.
  const std::int32_t last = settings_.gridSize - 1;
  stavo::Ref<GridBlock> current = node;
  while (current && std::find(foundGrids.begin(), foundGrids.end(), current) == foundGrids.end()) {
    const stavo::Ref<IBlock> block = BlockInCell(*current);
    if (!block || block->type() != type) break;
    foundGrids.push_back(current);
    const IntVector2 at = current->gridPosition();
    if (at.x > 0)
      GetConnectedGridBlocksWithSameType(grid_->GetGridBlockAtGridPosition({at.x - 1, at.y}), type, foundGrids);
    if (at.x < last)
      GetConnectedGridBlocksWithSameType(grid_->GetGridBlockAtGridPosition({at.x + 1, at.y}), type, foundGrids);
    if (at.y > 0)
      GetConnectedGridBlocksWithSameType(grid_->GetGridBlockAtGridPosition({at.x, at.y - 1}), type, foundGrids);
    if (at.y >= last) break;
    current = grid_->GetGridBlockAtGridPosition({at.x, at.y + 1});
  }
  return foundGrids;
}

stavo::Routine Board::ExecuteActions(std::function<void()> onComplete) {
  // The count is read anew on each pass because a merge's callback can enqueue another action.
  // That one is sorted in, so an explosion at -100 overtakes waiting merges at 0.
  while (actions_.Count() > 0) {
    // Held by value in the routine, which keeps an owned merge alive while its Execute is
    // suspended, after it has left the queue.
    const QueuedAction next = actions_.Dequeue();
    IAction* action = next.Get();
    // The engine destroyed this component action before its turn.
    if (action == nullptr) continue;
    co_yield action->Execute();
  }
  if (onComplete) onComplete();
}

}  // namespace Plovix::Game

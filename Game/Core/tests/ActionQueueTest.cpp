/*
 * Checks the order in which ActionQueue holds its actions and how it copes with ones that were
 * destroyed or lost their blocks. BoardScene supplies the board and its cells, RowMerge fills a
 * row and makes a merge over it, and Order lists the queued actions as raw pointers, so orders are
 * compared by identity. Plain actions enter the queue through a shared_ptr and component actions
 * through a Ref, both wrapped in QueuedAction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Core/Actions/ExplosionAction.h"
#include "Game/Core/Actions/MergeAction.h"
#include "Game/Core/Board/ActionQueue.h"
#include "Game/Core/tests/BoardScene.h"

namespace Plovix::Game {
namespace {

using BoardTesting::BoardScene;
using GridSystem::GridBlock;

// Stands for the booster's piece replacement, which runs last.
class Replacement final : public IAction {
 public:
  // Has to sort behind the merges and the explosion, or the first test's expected order no longer
  // holds.
  std::int32_t priority() const override { return 999; }
  sys::Object returnValue() const override { return {}; }
  const Callback& callback() const override { return callback_; }
  void SetCallback(Callback callback) override { callback_ = std::move(callback); }
  // These tests sort actions without running them, so the routine ends at once.
  stavo::Routine Execute() override { co_return; }

 private:
  Callback callback_;
};

class ActionQueueTest : public BoardScene {
 protected:
  // A merge over a row of three blocks of `kind` starting at (0, y).
  std::shared_ptr<MergeAction> RowMerge(std::int32_t y, BlockType kind) {
    // The blocks go in first: the merge is given cells and no kind, so it can learn its kind only
    // from what they hold.
    Put({{0, y, kind}, {1, y, kind}, {2, y, kind}});
    return std::make_shared<MergeAction>(std::vector<stavo::Ref<GridBlock>>{Cell(0, y), Cell(1, y), Cell(2, y)},
                                         Generator(), *board, bus_);
  }

  static std::vector<const IAction*> Order(const ActionQueue& queue) {
    std::vector<const IAction*> order;
    for (const QueuedAction& action : queue.queue()) order.push_back(action.Get());
    return order;
  }
};

// The actions arrive as replacement, five, two, explosion, three. In the expected order each of
// them stands at a different place, so a queue that merely kept the order of arrival would fail.
// The mix of Enqueue and EnqueueRange shows that both ways of adding lead to the same sorting.
TEST_F(ActionQueueTest, RunsExplosionsThenMergesByKindThenReplacements) {
  auto replacement = std::make_shared<Replacement>();
  auto five = RowMerge(0, BlockType::FIVE);
  auto two = RowMerge(1, BlockType::TWO);
  auto three = RowMerge(2, BlockType::THREE);
  stavo::Ref<ExplosionAction> explosion = NewObject("Eight").AddComponent<ExplosionAction>();

  ActionQueue queue;
  queue.Enqueue(QueuedAction(std::shared_ptr<IAction>(replacement)));
  queue.Enqueue(QueuedAction(std::shared_ptr<IAction>(five)));
  queue.EnqueueRange({QueuedAction(std::shared_ptr<IAction>(two)), QueuedAction(stavo::Ref<IAction>(explosion)),
                      QueuedAction(std::shared_ptr<IAction>(three))});

  EXPECT_EQ(Order(queue),
            (std::vector<const IAction*>{explosion.Get(), two.get(), three.get(), five.get(), replacement.get()}));
  EXPECT_EQ(queue.Dequeue().Get(), explosion.Get());
  // Dequeue removes what it returns: four of the five actions remain.
  EXPECT_EQ(queue.Count(), 4u);
}

TEST_F(ActionQueueTest, DequeueOnAnEmptyQueueIsAnError) {
  ActionQueue queue;
  // An empty queue throws instead of handing out an empty action, so callers have to look at the
  // count first.
  EXPECT_THROW(queue.Dequeue(), sys::ArgumentOutOfRangeException);
}

TEST_F(ActionQueueTest, ADestroyedComponentActionIsDroppedFirst) {
  auto merge = RowMerge(0, BlockType::ONE);
  stavo::Ref<ExplosionAction> explosion = NewObject("Eight").AddComponent<ExplosionAction>();
  ActionQueue queue;
  queue.Enqueue(QueuedAction(std::shared_ptr<IAction>(merge)));
  queue.Enqueue(QueuedAction(stavo::Ref<IAction>(explosion)));
  GetEngine().Destroy(explosion->GetSceneObject());
  // Lets the host run a frame, so that the destruction has taken effect before the queue is
  // sorted.
  Host().Step();
  // Nothing is enqueued after the destruction, so the test asks for the sort itself; the
  // comparison then has to cope with an action that is gone.
  queue.SortQueue();
  // The dead action reads as nullptr but keeps its entry, and it sorts ahead of the living merge.
  EXPECT_EQ(Order(queue), (std::vector<const IAction*>{nullptr, merge.get()}));
}

// Mended: the order used to read the block in a queued merge's first cell, which an explosion may have
// emptied. The merge keeps the kind it was found with, and such a merge counts as invalidated.
TEST_F(ActionQueueTest, AMergeWhoseCellsWereEmptiedSortsByItsKindAndIsInvalidated) {
  auto four = RowMerge(0, BlockType::FOUR);
  auto two = RowMerge(1, BlockType::TWO);
  for (std::int32_t x = 0; x < 3; ++x) {
    // Fetched before RemoveElement, since the emptied cell no longer leads to the block that must
    // still be destroyed.
    stavo::Ref<IBlock> block = BlockInCell(*Cell(x, 0));
    Cell(x, 0)->RemoveElement();
    block->Destroy();
  }
  Host().Step();

  ActionQueue queue;
  // Row 0 is empty by now, so sorting cannot look at its blocks. FOUR still has to land behind
  // TWO, although it was enqueued first.
  queue.Enqueue(QueuedAction(std::shared_ptr<IAction>(four)));
  queue.Enqueue(QueuedAction(std::shared_ptr<IAction>(two)));
  EXPECT_EQ(Order(queue), (std::vector<const IAction*>{two.get(), four.get()}));
  EXPECT_TRUE(four->isInvalidated());
  // The untouched row is the counter-check: emptying one merge's cells must not invalidate
  // another.
  EXPECT_FALSE(two->isInvalidated());
}

}  // namespace
}  // namespace Plovix::Game

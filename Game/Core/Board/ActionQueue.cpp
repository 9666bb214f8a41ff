/*
 * Holds the pending actions in run order by sorting again after each insertion, which lets Dequeue
 * take the front entry. Entries of equal rank keep their arrival order because the sort is stable.
 */
#include "Game/Core/Board/ActionQueue.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Base/Exception.h"
#include "Game/Core/Board/ActionComparor.h"

namespace Plovix::Game {

void ActionQueue::Enqueue(QueuedAction action) {
  queue_.push_back(std::move(action));
  SortQueue();
}

void ActionQueue::EnqueueRange(std::vector<QueuedAction> actions) {
  queue_.insert(queue_.end(), std::make_move_iterator(actions.begin()), std::make_move_iterator(actions.end()));
  SortQueue();
}

QueuedAction ActionQueue::Dequeue() {
  if (queue_.empty()) throw sys::ArgumentOutOfRangeException("The action queue is empty.");
  QueuedAction first = std::move(queue_.front());
  queue_.erase(queue_.begin());
  return first;
}

void ActionQueue::SortQueue() {
  // Destroyed component actions go first, so the runner drops them at once.
  std::stable_sort(queue_.begin(), queue_.end(), [](const QueuedAction& a, const QueuedAction& b) {
    const IAction* x = a.Get();
    const IAction* y = b.Get();
    // Two nulls compare as equal; answering true for both orders would break the strict weak
    // ordering std::stable_sort requires.
    if (x == nullptr || y == nullptr) return x == nullptr && y != nullptr;
    return ActionComparor()(*x, *y);
  });
}

}  // namespace Plovix::Game

#pragma once
// The board's pending actions, kept sorted by ActionComparor on every enqueue.

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Actions/IAction.h"

namespace Plovix::Game {

// A queued action. Plain actions (merges) are owned by the queue and then by the routine that runs
// them; actions that are scene components (explosions) belong to the engine, which may destroy them
// before their turn.
class QueuedAction {
 public:
  explicit QueuedAction(std::shared_ptr<IAction> owned) : owned_(std::move(owned)) {}
  explicit QueuedAction(stavo::Ref<IAction> component) : component_(std::move(component)) {}

  // Null once the engine destroyed a component action.
  IAction* Get() const { return owned_ ? owned_.get() : component_.Get(); }

 private:
  std::shared_ptr<IAction> owned_;
  stavo::Ref<IAction> component_;
};

class ActionQueue {
 public:
  // Copies, in run order.
  std::vector<QueuedAction> queue() const { return queue_; }
  std::size_t Count() const { return queue_.size(); }

  void Enqueue(QueuedAction action);
  // Sorts once after appending all.
  void EnqueueRange(std::vector<QueuedAction> actions);
  // Throws sys::ArgumentOutOfRangeException when the queue is empty.
  QueuedAction Dequeue();
  void SortQueue();

 private:
  std::vector<QueuedAction> queue_;
};

}  // namespace Plovix::Game

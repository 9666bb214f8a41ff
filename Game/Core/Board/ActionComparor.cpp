/*
 * Ranks actions by priority and breaks ties between two merges by kind.
 */
#include "Game/Core/Board/ActionComparor.h"

#include "Game/Core/Actions/MergeAction.h"

namespace Plovix::Game {

bool ActionComparor::operator()(const IAction& x, const IAction& y) const {
  if (x.priority() != y.priority()) return x.priority() < y.priority();
  const auto* xMerge = dynamic_cast<const MergeAction*>(&x);
  const auto* yMerge = dynamic_cast<const MergeAction*>(&y);
  // Neither runs before the other, so a stable sort leaves them in queueing order.
  if (xMerge == nullptr || yMerge == nullptr) return false;
  return xMerge->type() < yMerge->type();
}

}  // namespace Plovix::Game

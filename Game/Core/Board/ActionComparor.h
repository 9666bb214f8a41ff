#pragma once
// The run order of board actions: smaller priority first (explosion −100, merge 0, piece replacement
// 999); merges among themselves by the kind of their group, lower kind first.

#include "Game/Core/Actions/IAction.h"

namespace Plovix::Game {

class ActionComparor {
 public:
  // True when x runs before y. A merge's kind is the one its group had when it was found, so the
  // order never depends on cells that an explosion has emptied meanwhile.
  bool operator()(const IAction& x, const IAction& y) const;
};

}  // namespace Plovix::Game

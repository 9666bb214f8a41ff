#pragma once
// A tutorial block's restriction as the list of its target cells: entry i pairs x[i] with y[i].

#include <cstdint>
#include <vector>

#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game {

// Entry i pairs xs[i] with ys[i], up to the shorter of the two lists.
std::vector<IntVector2> PairPositions(const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys);
std::vector<IntVector2> PositionsOf(const FixedGridPosition& restriction);
void SetPositions(FixedGridPosition& restriction, const std::vector<IntVector2>& positions);

}  // namespace Plovix::Game

/*
 * Converts between a restriction's two parallel coordinate lists and a list of cells.
 */
#include "Game/Core/Tutorial/FixedGridPositions.h"

#include <algorithm>

namespace Plovix::Game {

std::vector<IntVector2> PairPositions(const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys) {
  std::vector<IntVector2> positions;
  // xs {1, 2, 3} with ys {4, 5} gives (1, 4) and (2, 5); the 3 has no partner and is dropped.
  const std::size_t count = std::min(xs.size(), ys.size());
  for (std::size_t i = 0; i < count; ++i) positions.push_back(IntVector2{xs[i], ys[i]});
  return positions;
}

std::vector<IntVector2> PositionsOf(const FixedGridPosition& restriction) {
  return PairPositions(restriction.x, restriction.y);
}

void SetPositions(FixedGridPosition& restriction, const std::vector<IntVector2>& positions) {
  // Both lists are rebuilt together, which keeps them equally long; no positions leave both empty.
  restriction.x.clear();
  restriction.y.clear();
  for (const IntVector2& position : positions) {
    restriction.x.push_back(position.x);
    restriction.y.push_back(position.y);
  }
}

}  // namespace Plovix::Game

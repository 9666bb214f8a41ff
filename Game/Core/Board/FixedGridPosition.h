#pragma once
// Where a tutorial block may be dropped: its cell's column must be among `x` and its row among `y`.

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Plovix::Game {

class FixedGridPosition final : public stavo::Component {
 public:
  std::vector<std::int32_t> x;
  std::vector<std::int32_t> y;
};

}  // namespace Plovix::Game

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TovelGames::Framework::Core {

// Error codes and their message texts, in registration order.
using ErrorMap = std::vector<std::pair<std::int32_t, std::string>>;

}  // namespace TovelGames::Framework::Core

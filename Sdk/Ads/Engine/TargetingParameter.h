#pragma once
// One custom targeting parameter of the user context: a key and its value.

#include <optional>
#include <string>

namespace Qalvi::QADE {

struct TargetingParameter {
  std::optional<std::string> key;
  std::optional<std::string> value;
};

}  // namespace Qalvi::QADE

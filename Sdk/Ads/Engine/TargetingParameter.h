#pragma once

#include <string>

namespace Qalvi::QADE {

struct TargetingParameter {
  std::string Key;
  std::string Value;
};

}  // namespace Qalvi::QADE

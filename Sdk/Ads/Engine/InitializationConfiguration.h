#pragma once

#include <cstdint>

namespace Qalvi::QADE {

struct InitializationConfiguration {
  // Which implementation of the engine the objects handed to it are switched to.
  enum class Implementation : std::int32_t { Native = 0, StavoQade = 1 };
};

}  // namespace Qalvi::QADE

#pragma once
// The engine's banner positions (the advertising service has its own, smaller set).

#include <cstdint>

namespace Qalvi::QADE {

enum class BannerPosition : std::int32_t {
  Bottom = 0,
  Top = 1,
  Middle = 2,
  TopLeft = 3,
  TopRight = 4,
  BottomLeft = 5,
  BottomRight = 6,
  Unset = 7
};

}  // namespace Qalvi::QADE

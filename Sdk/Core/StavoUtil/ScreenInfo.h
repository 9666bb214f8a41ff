#pragma once
// The screen's size and density, never failing: what the engine cannot answer is logged and reads 0.

#include <cstdint>

namespace Qalvi::Core::StavoUtil {

// The logging category of ScreenInfo.
class ScreenInfoLog {};

class ScreenInfo {
 public:
  static std::int32_t Width();
  static std::int32_t Height();
  static float Dpi();
};

}  // namespace Qalvi::Core::StavoUtil

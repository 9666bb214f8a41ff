#pragma once
// The running engine's screen facts, as the engine's static screen API.

namespace stavo {

class Screen {
 public:
  static int width();
  static int height();
  // 0 when unknown.
  static float dpi();
};

}  // namespace stavo

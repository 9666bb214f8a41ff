#pragma once
// The running engine's screen facts, as the engine's static screen API. Read afresh at every call: a
// window host updates them when its drawable size changes (between frames, in phase 2).

#include "Engine/Core/Math.h"

namespace stavo {

// Numbered as the platform numbers them.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

class Screen {
 public:
  static int width();
  static int height();
  // 0 when unknown.
  static float dpi();
  // In pixels, origin at the lower left; the whole screen unless the screen has a notch.
  static Rect safeArea();
  // The display mode the application fills: on a phone the whole panel, on the desktop the window.
  static Resolution currentResolution();
  // Portrait unless the screen is wider than high; the desktop cannot tell left from right.
  static ScreenOrientation orientation();
};

}  // namespace stavo

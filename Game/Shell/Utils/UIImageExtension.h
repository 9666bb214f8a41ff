#pragma once
// Fading a UI picture without touching its tint: only the alpha of its colour changes. Main thread.

namespace stavo {
class Graphic;
}

namespace Plovix::Shell {

class UIImageExtension {
 public:
  UIImageExtension() = delete;

  static void SetAlpha(stavo::Graphic& image, float alpha);
};

}  // namespace Plovix::Shell

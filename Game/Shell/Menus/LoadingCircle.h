#pragma once
// The busy indicator; while it shows, the scenes ignore the back key. Its state is process-wide.

namespace Plovix::Shell {

class LoadingCircle {
 public:
  LoadingCircle() = delete;

  static bool isVisible() { return visible_; }

 private:
  static inline bool visible_ = false;
};

}  // namespace Plovix::Shell

#pragma once
// Raised when the desktop cannot give what was asked of it (no display, no video driver, a window or
// renderer that will not open). The message says what failed and SDL's reason; callers fall back to
// running headless.

#include <stdexcept>
#include <string>

namespace stavo {

class DesktopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace stavo

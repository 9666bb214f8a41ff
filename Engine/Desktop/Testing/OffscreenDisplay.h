#pragma once
// A display for a test's window while it lives: SDL's offscreen video driver, which needs no X server.
// Construct it before the DesktopHost and let it outlive the host's start.

#include "Engine/Testing/ScopedVariable.h"

namespace stavo::testing {

struct OffscreenDisplay {
  ScopedVariable videoDriver{"SDL_VIDEODRIVER", "offscreen"};
  // An accelerated renderer would load Mesa's GL stack, which leaks as it unloads; the sanitizer build
  // is to find our leaks, so tests draw through SDL's software renderer and framebuffer.
  ScopedVariable renderDriver{"SDL_RENDER_DRIVER", "software"};
  ScopedVariable framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
};

}  // namespace stavo::testing

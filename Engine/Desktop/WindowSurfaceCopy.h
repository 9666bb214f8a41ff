#pragma once
// A frame's pixels onto a window's own surface, which the window system shows as it is: converted in
// one pass where the sizes agree and the surface holds 32-bit pixels with blue in the low byte (what
// X11 and most desktops give), and through SDL's stretching blit otherwise. Main thread.

#include <SDL.h>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

// False, with SDL's error, when the surface could not take the frame.
bool CopyToWindowSurface(const PixelSurface& frame, SDL_Surface& surface);

}  // namespace stavo

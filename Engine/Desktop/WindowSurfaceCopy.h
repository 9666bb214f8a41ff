#pragma once
// A frame's pixels onto a window's own surface, which the window system shows as it is: converted in
// one pass where the sizes agree and the surface holds 32-bit pixels with blue in the low byte (what
// X11 and most desktops give), and through SDL's stretching blit otherwise. Main thread.

#include <SDL.h>

#include <optional>

#include "Engine/Rendering/PixelRect.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

// Copies at least the frame's `area`, the rest of the surface holding the frame's pixels already, and
// returns the part of the surface it wrote: the area itself where it converts in one pass, all of the
// surface through the blit. None, with SDL's error, when the surface could not take the frame.
std::optional<SDL_Rect> CopyToWindowSurface(const PixelSurface& frame, SDL_Surface& surface, const PixelRect& area);

}  // namespace stavo

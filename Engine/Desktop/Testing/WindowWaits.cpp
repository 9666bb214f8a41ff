/*
 * Steps the host one frame at a time until a condition holds, the guard passes or the host stops
 * running frames.
 */
#include "Engine/Desktop/Testing/WindowWaits.h"

#include <SDL.h>

namespace stavo::testing {

bool RunUntil(DesktopHost& host, const std::function<bool()>& done, std::chrono::milliseconds guard) {
  const auto deadline = std::chrono::steady_clock::now() + guard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline || host.Run(1) != 1) return false;
  }
  return true;
}

bool RunUntilInputRead(DesktopHost& host) {
  // A null buffer makes SDL count the queued events without removing them.
  return RunUntil(host, [] { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0; });
}

}  // namespace stavo::testing

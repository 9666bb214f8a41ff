#pragma once
// Drains SDL's event queue into the engine, once per frame at the start of the platform-events phase:
// pointer and touch events become fingers (DesktopPointer), keys become key presses and typed text the
// frame's input string, window focus and minimising become pause and focus (DesktopLifecycle), a resize
// changes the engine's screen facts (and, with an uncovering, has the window present its frame again),
// and closing the window (or SIGINT/SIGTERM, which SDL turns into a
// quit) asks the engine to quit at the end of the frame. Main thread.

#include <SDL.h>

#include "Engine/Desktop/DesktopLifecycle.h"
#include "Engine/Desktop/DesktopPointer.h"
#include "Engine/Host/Engine.h"

namespace stavo {

class DesktopWindow;

class DesktopEvents {
 public:
  DesktopEvents(Engine& engine, DesktopWindow& window);

  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);

  Engine& engine_;
  DesktopWindow& window_;
  DesktopPointer pointer_;
  DesktopLifecycle lifecycle_;
};

}  // namespace stavo

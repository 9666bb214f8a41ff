/*
 * Builds zeroed SDL events, fills in the fields the host reads and queues them for a test.
 */
#include "Engine/Desktop/Testing/MouseEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace stavo::testing {
namespace {

// A failed assertion returns from Push only; the calling test is marked failed but runs on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

}  // namespace

void PushMouseButton(bool down, int x, int y) {
  // The zeroed `which` differs from SDL_TOUCH_MOUSEID, so DesktopPointer takes this as a real
  // mouse.
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  Push(event);
}

void PushMouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  Push(event);
}

void PushWindowClose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(event);
}

}  // namespace stavo::testing

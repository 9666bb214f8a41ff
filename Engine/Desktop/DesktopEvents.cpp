/*
 * Sorts SDL's events by type and passes each to the engine, the pointer or the lifecycle. Poll
 * handles whatever is queued and flushes the pointer once at the end; window events take a second
 * switch of their own.
 */
#include "Engine/Desktop/DesktopEvents.h"

#include "Engine/Desktop/DesktopKeys.h"
#include "Engine/Desktop/DesktopWindow.h"

namespace stavo {

DesktopEvents::DesktopEvents(Engine& engine, DesktopWindow& window)
    : engine_(engine), window_(window), pointer_(engine.GetInput(), window), lifecycle_(engine) {
  // Touch devices are counted once, at construction, so one attached later does not change this
  // fact.
  engine.GetInput().SetDeviceFacts(SDL_GetNumTouchDevices() > 0, true);
}

void DesktopEvents::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  pointer_.Flush();
}

void DesktopEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      engine_.RequestQuit();
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
      // Repeats are dropped, so a held key queues a single press. Repeated characters still
      // arrive, as SDL_TEXTINPUT events.
      if (key == KeyCode::None || event.key.repeat != 0) return;
      if (event.type == SDL_KEYDOWN) {
        engine_.GetInput().QueueKeyDown(key);
      } else {
        engine_.GetInput().QueueKeyUp(key);
      }
      return;
    }
    case SDL_TEXTINPUT:
      engine_.GetInput().PushText(event.text.text);
      return;
    default:
      // Whatever is not handled above goes to the pointer, including events that have nothing to
      // do with it.
      pointer_.Handle(event);
      return;
  }
}

void DesktopEvents::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The pointer's cancel comes before the lifecycle hears of the lost focus.
      pointer_.CancelAll();
      lifecycle_.OnFocus(false);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lifecycle_.OnFocus(true);
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      lifecycle_.OnMinimised(true);
      return;
    case SDL_WINDOWEVENT_RESTORED:
      lifecycle_.OnMinimised(false);
      window_.PresentAgain();
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The engine gets the new screen facts before the window presents again.
      engine_.SetScreen(window_.Screen());
      window_.PresentAgain();
      return;
    case SDL_WINDOWEVENT_EXPOSED:
      window_.PresentAgain();
      return;
    case SDL_WINDOWEVENT_CLOSE:
      // SDL also sends SDL_QUIT when the last window closes, so one closing can request the quit
      // twice.
      engine_.RequestQuit();
      return;
    default:
      return;
  }
}

}  // namespace stavo

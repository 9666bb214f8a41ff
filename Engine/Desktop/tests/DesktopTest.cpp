/*
 * Builds SDL events by hand and puts them into SDL's queue, where they wait until the host's next
 * frame reads them. Touches then turns the engine's input state into short strings that a test can
 * compare whole. Events pushed before one frame are therefore seen together.
 */
#include "DesktopTest.h"

#include <cstring>

#include "Base/Format.h"
#include "Engine/Input/InputState.h"

namespace stavo::testing {
namespace {

// SDL copies the event, so a local one will do. A result of 0 means an event filter dropped it.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

}  // namespace

void DesktopTest::PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  Push(event);
}

void DesktopTest::PushKey(bool down, SDL_Keycode key) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = key;
  Push(event);
}

void DesktopTest::PushText(const std::string& text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event starts zeroed and the last byte is never written, so the text stays terminated;
  // longer text is cut.
  std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
  Push(event);
}

void DesktopTest::PushWindowEvent(SDL_WindowEventID windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  Push(event);
}

std::vector<std::string> DesktopTest::Touches() {
  // Indexed by the phase's numeric value, so the order must match the enum's.
  static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  const InputState& input = host_->GetEngine().GetInput();
  std::vector<std::string> touches;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    touches.push_back(std::to_string(touch.fingerId) + ":" + kPhases[static_cast<int>(touch.phase)] + "@" +
                      sys::Format("{0},{1}", touch.position.x, touch.position.y));
  }
  return touches;
}

}  // namespace stavo::testing

#pragma once
// The running engine's input of this frame, as the engine's static input API. Main thread.

#include <string>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

namespace stavo {

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool GetKey(KeyCode key);
  // Went down this frame; the phone's back key is KeyCode::Escape.
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The text typed since the previous frame (UTF-8).
  static const std::string& inputString();
  static bool touchSupported();
  static bool mousePresent();
};

}  // namespace stavo

#pragma once
// The input of the current frame: touches, keys and input facts. Hosts (and tests) queue events; the frame
// loop applies them when the frame begins, at most one event per finger and per key in a frame, so a
// queued sequence (down, move, move, up) plays out over as many frames.

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

namespace stavo {

class InputState {
 public:
  // --- events for the coming frames (Began, Moved, Ended or Canceled; others are ignored)
  void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  void QueueKeyDown(KeyCode key);
  void QueueKeyUp(KeyCode key);
  // Down in one frame, up in the next.
  void QueueKeyPress(KeyCode key);
  // Typed text (UTF-8) for the next frame's inputString; texts pushed before one frame join up.
  void PushText(std::string text);

  // Frame loop: applies the queued events due now.
  void BeginFrame();

  // --- this frame
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws sys::ArgumentOutOfRangeException outside [0, touchCount).
  const Touch& GetTouch(int index) const;
  bool GetKey(KeyCode key) const { return Test(held_, key); }
  // Went down this frame.
  bool GetKeyDown(KeyCode key) const { return Test(down_, key); }
  bool GetKeyUp(KeyCode key) const { return Test(up_, key); }
  // The text typed since the previous frame; empty when none.
  const std::string& inputString() const { return frameText_; }

  // Off: only the earliest finger still down is reported. Fingers that touched meanwhile stay invisible
  // until it lifts; the next one then appears with the Began phase, so every reported finger begins.
  bool multiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

  bool touchSupported() const { return touchSupported_; }
  bool mousePresent() const { return mousePresent_; }
  void SetDeviceFacts(bool touchSupported, bool mousePresent);

 private:
  struct Finger {
    int id;
    std::uint64_t downOrder;
    Vector2 position;
    Vector2 delta;
    TouchPhase phase;
  };
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
  };
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  using KeySet = std::bitset<kKeyCodeLimit>;

  static bool Test(const KeySet& keys, KeyCode key);
  void ApplyTouchEvents();
  void ApplyKeyEvents();
  void Apply(const TouchEvent& event);
  Finger* FindFinger(int id);
  void PublishTouches();

  std::vector<Finger> fingers_;  // fingers down, in touch order
  std::vector<Touch> touches_;
  std::vector<TouchEvent> touchEvents_;
  std::vector<KeyEvent> keyEvents_;
  std::string pendingText_;
  std::string frameText_;
  std::uint64_t nextDownOrder_ = 0;
  int primaryFinger_ = -1;  // with multi-touch off; -1 when none is shown
  KeySet held_;
  KeySet down_;
  KeySet up_;
  bool multiTouchEnabled_ = true;
  bool touchSupported_ = true;
  bool mousePresent_ = false;
};

}  // namespace stavo

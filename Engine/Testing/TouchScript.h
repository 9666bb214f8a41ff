#pragma once
// Scripted touches for tests and benchmarks: a list of frames, each with at most one event per finger,
// played into a headless host's input one frame at a time.
//
//   TouchScript script;
//   script.Down(0, TouchPoint::World(1, -2))   // frame 1: finger 0 touches
//       .Frame().Move(0, TouchPoint::World(1, 0))
//       .Hold(3)                                 // three frames without events: the finger is stationary
//       .Frame().Up(0);                          // lifted where it last was
//   script.Play(host);
//
// Points are screen pixels or world points; world points are converted when their frame is played, by
// the script's camera or else Camera::main(). Building checks the gesture: a finger goes down before it
// moves or lifts, not twice, and has one event per frame. Every frame played is one host frame, so a
// test can stop after any frame (Step) and look at the scene, then add frames and play on: events
// added after the last frame was played go to a new frame, and fingers stay down across.

#include <cstddef>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Touch.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Ref.h"

namespace stavo::testing {

struct TouchPoint {
  enum class Space { Screen, World };

  static TouchPoint Screen(float x, float y) { return {Space::Screen, {x, y}}; }
  static TouchPoint World(float x, float y) { return {Space::World, {x, y}}; }

  Space space = Space::Screen;
  Vector2 value;
};

class TouchScript {
 public:
  // Opens the next frame. Events go to the last frame: the first one before any Frame(), a new one
  // after a Hold or once the last frame has been played.
  TouchScript& Frame();
  // `frames` frames without events (fingers that are down stay still); the next event opens a new frame.
  TouchScript& Hold(int frames = 1);

  // Events of the current frame. Throw sys::InvalidOperationException for a gesture the input cannot
  // play: a finger down twice, moved or lifted while up, or given two events in one frame.
  TouchScript& Down(int finger, TouchPoint at);
  TouchScript& Move(int finger, TouchPoint to);
  // Ends where the finger last was.
  TouchScript& Up(int finger);
  TouchScript& Cancel(int finger);
  // One move per frame over `frames` frames (this one and the next ones) to `to`, in equal steps from
  // where the finger is, in `to`'s space; throws sys::ArgumentException when `frames` < 1 or the finger's
  // last point is in the other space.
  TouchScript& Glide(int finger, TouchPoint to, int frames);

  // World points are converted by this camera from now on (else by Camera::main()).
  TouchScript& UseCamera(Ref<Camera> camera);

  std::size_t FrameCount() const { return frames_.size(); }
  std::size_t FramesLeft() const { return frames_.size() - next_; }

  // Queues the next frame's events and runs one host frame; false (and no frame) when none is left.
  // Throws sys::InvalidOperationException for a world point when there is no camera.
  bool Step(HeadlessHost& host);
  // Every frame left.
  void Play(HeadlessHost& host);
  // Plays the script again from its first frame.
  void Rewind() { next_ = 0; }

 private:
  struct Event {
    int finger;
    TouchPhase phase;
    TouchPoint at;
  };
  struct FingerState {
    int finger;
    TouchPoint last;
  };

  std::vector<Event>& Current();
  void Add(int finger, TouchPhase phase, TouchPoint at);
  FingerState& Held(int finger);  // throws when the finger is up
  Vector2 ToScreen(const TouchPoint& point) const;

  std::vector<std::vector<Event>> frames_;
  std::vector<FingerState> down_;  // while building
  std::size_t next_ = 0;
  bool lastClosed_ = false;  // the last frame is a Hold's and takes no events
  Ref<Camera> camera_;
};

}  // namespace stavo::testing

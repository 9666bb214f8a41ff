/*
 * Builds a list of frames of touch events, then plays it by queueing one frame's events and
 * stepping the host. Add files each event in the frame that Current picks, while down_ follows
 * which fingers are down as the script is built. Playing moves only next_, so neither Step nor
 * Rewind changes what may be added next.
 */
#include "Engine/Testing/TouchScript.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Base/Exception.h"

namespace stavo::testing {
namespace {

std::string FingerText(int finger) { return "Finger " + std::to_string(finger); }

}  // namespace

// With three frames and next_ at 3 all have been played, so an event opens a fourth instead of
// joining one already past. The reference points into frames_ and is good only until the next
// frame is added.
std::vector<TouchScript::Event>& TouchScript::Current() {
  if (frames_.empty() || lastClosed_ || next_ == frames_.size()) {
    frames_.emplace_back();
    lastClosed_ = false;
  }
  return frames_.back();
}

// Clears the mark a Hold leaves, so Hold(3).Frame() gives three empty frames and one for the next
// event, not two.
TouchScript& TouchScript::Frame() {
  frames_.emplace_back();
  lastClosed_ = false;
  return *this;
}

TouchScript& TouchScript::Hold(int frames) {
  for (int i = 0; i < frames; ++i) frames_.emplace_back();
  // A Hold of 0 adds nothing and leaves the last frame open for events.
  if (frames > 0) lastClosed_ = true;
  return *this;
}

TouchScript::FingerState& TouchScript::Held(int finger) {
  const auto found = std::find_if(down_.begin(), down_.end(), [finger](const FingerState& f) { return f.finger == finger; });
  if (found == down_.end()) throw sys::InvalidOperationException(FingerText(finger) + " is not down.");
  return *found;
}

// A frame that Current has just opened is empty, so the check below can fail only in an existing
// frame, and a throw leaves the script as it was.
void TouchScript::Add(int finger, TouchPhase phase, TouchPoint at) {
  std::vector<Event>& frame = Current();
  if (std::any_of(frame.begin(), frame.end(), [finger](const Event& e) { return e.finger == finger; })) {
    throw sys::InvalidOperationException(FingerText(finger) + " has an event in this frame already; open the next with Frame().");
  }
  frame.push_back({finger, phase, at});
}

TouchScript& TouchScript::Down(int finger, TouchPoint at) {
  if (std::any_of(down_.begin(), down_.end(), [finger](const FingerState& f) { return f.finger == finger; })) {
    throw sys::InvalidOperationException(FingerText(finger) + " is down already.");
  }
  // Add comes first: if it throws, the finger is not recorded as down.
  Add(finger, TouchPhase::Began, at);
  down_.push_back({finger, at});
  return *this;
}

TouchScript& TouchScript::Move(int finger, TouchPoint to) {
  FingerState& state = Held(finger);
  Add(finger, TouchPhase::Moved, to);
  state.last = to;
  return *this;
}

TouchScript& TouchScript::Up(int finger) {
  // Copied, since the finger's entry is erased below. It is erased only after Add succeeded, so a
  // refused lift leaves the finger down.
  const TouchPoint last = Held(finger).last;
  Add(finger, TouchPhase::Ended, last);
  std::erase_if(down_, [finger](const FingerState& f) { return f.finger == finger; });
  return *this;
}

TouchScript& TouchScript::Cancel(int finger) {
  const TouchPoint last = Held(finger).last;
  Add(finger, TouchPhase::Canceled, last);
  std::erase_if(down_, [finger](const FingerState& f) { return f.finger == finger; });
  return *this;
}

// The first move goes into the current frame, so right after a Down in that frame it throws; open
// the next with Frame() first. From x 0 to 10 over 4 frames the moves go to 2.5, 5, 7.5 and 10.
TouchScript& TouchScript::Glide(int finger, TouchPoint to, int frames) {
  if (frames < 1) throw sys::ArgumentException("A glide needs at least one frame.");
  // Copied because each Move overwrites the finger's last point, and every step is measured from
  // the start.
  const TouchPoint from = Held(finger).last;
  if (from.space != to.space) {
    throw sys::ArgumentException(FingerText(finger) + " last touched in the other space; glide in the same one.");
  }
  for (int step = 1; step <= frames; ++step) {
    if (step > 1) Frame();
    const float progress = static_cast<float>(step) / static_cast<float>(frames);
    // The last step takes the target itself, so rounding cannot leave the finger beside it.
    const Vector2 at = step == frames ? to.value : from.value + (to.value - from.value) * progress;
    Move(finger, {to.space, at});
  }
  return *this;
}

TouchScript& TouchScript::UseCamera(Ref<Camera> camera) {
  camera_ = std::move(camera);
  return *this;
}

// Called as a frame is played, so a world point lands where the camera stands then. World points
// lie in the plane z = 0.
Vector2 TouchScript::ToScreen(const TouchPoint& point) const {
  if (point.space == TouchPoint::Space::Screen) return point.value;
  const Camera* camera = camera_ ? camera_.Get() : Camera::main();
  if (camera == nullptr) throw sys::InvalidOperationException("A world touch point needs a camera; the scene has none.");
  const Vector3 screen = camera->WorldToScreenPoint({point.value.x, point.value.y, 0});
  return {screen.x, screen.y};
}

bool TouchScript::Step(HeadlessHost& host) {
  if (next_ >= frames_.size()) return false;
  for (const Event& event : frames_[next_]) host.Input().QueueTouch(event.finger, event.phase, ToScreen(event.at));
  ++next_;
  host.Step();
  return true;
}

void TouchScript::Play(HeadlessHost& host) {
  while (Step(host)) {
  }
}

}  // namespace stavo::testing

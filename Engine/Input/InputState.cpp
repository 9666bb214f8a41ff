#include "Engine/Input/InputState.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Base/Exception.h"

namespace stavo {
namespace {

bool IsEnding(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

std::size_t KeyIndex(KeyCode key) {
  const int index = static_cast<int>(key);
  if (index < 0 || index >= kKeyCodeLimit) {
    throw sys::ArgumentOutOfRangeException("Key code " + std::to_string(index) + " is not a key.");
  }
  return static_cast<std::size_t>(index);
}

}  // namespace

void InputState::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  touchEvents_.push_back({fingerId, phase, position});
}

void InputState::QueueKeyDown(KeyCode key) { keyEvents_.push_back({static_cast<KeyCode>(KeyIndex(key)), true}); }

void InputState::QueueKeyUp(KeyCode key) { keyEvents_.push_back({static_cast<KeyCode>(KeyIndex(key)), false}); }

void InputState::QueueKeyPress(KeyCode key) {
  QueueKeyDown(key);
  QueueKeyUp(key);
}

void InputState::PushText(std::string text) { pendingText_ += text; }

void InputState::SetDeviceFacts(bool touchSupported, bool mousePresent) {
  touchSupported_ = touchSupported;
  mousePresent_ = mousePresent;
}

const Touch& InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw sys::ArgumentOutOfRangeException("Touch index " + std::to_string(index) + " is out of range; there are " +
                                           std::to_string(touchCount()) + " touches.");
  }
  return touches_[static_cast<std::size_t>(index)];
}

bool InputState::Test(const KeySet& keys, KeyCode key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCodeLimit && keys.test(static_cast<std::size_t>(index));
}

void InputState::BeginFrame() {
  std::erase_if(fingers_, [](const Finger& finger) { return IsEnding(finger.phase); });
  for (auto& finger : fingers_) {
    finger.phase = TouchPhase::Stationary;
    finger.delta = {};
  }
  ApplyTouchEvents();
  ApplyKeyEvents();
  frameText_ = std::exchange(pendingText_, {});
  PublishTouches();
}

InputState::Finger* InputState::FindFinger(int id) {
  const auto found = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return found != fingers_.end() ? &*found : nullptr;
}

void InputState::ApplyTouchEvents() {
  if (touchEvents_.empty()) return;
  std::vector<int> fingersThisFrame;
  std::vector<TouchEvent> later;
  for (const auto& event : touchEvents_) {
    if (std::find(fingersThisFrame.begin(), fingersThisFrame.end(), event.fingerId) != fingersThisFrame.end()) {
      later.push_back(event);
    } else {
      fingersThisFrame.push_back(event.fingerId);
      Apply(event);
    }
  }
  touchEvents_.swap(later);
}

void InputState::Apply(const TouchEvent& event) {
  Finger* finger = FindFinger(event.fingerId);
  if (event.phase == TouchPhase::Began) {
    if (finger == nullptr) fingers_.push_back({event.fingerId, nextDownOrder_++, event.position, {}, TouchPhase::Began});
    return;
  }
  if (finger == nullptr || event.phase == TouchPhase::Stationary) return;  // nothing to move or lift
  finger->delta = event.position - finger->position;
  finger->position = event.position;
  finger->phase = event.phase;
}

void InputState::ApplyKeyEvents() {
  down_.reset();
  up_.reset();
  if (keyEvents_.empty()) return;
  KeySet keysThisFrame;
  std::vector<KeyEvent> later;
  for (const auto& event : keyEvents_) {
    const auto index = static_cast<std::size_t>(event.key);
    if (keysThisFrame.test(index)) {
      later.push_back(event);
      continue;
    }
    keysThisFrame.set(index);
    if (event.down && !held_.test(index)) {
      held_.set(index);
      down_.set(index);
    } else if (!event.down && held_.test(index)) {
      held_.reset(index);
      up_.set(index);
    }
  }
  keyEvents_.swap(later);
}

void InputState::PublishTouches() {
  touches_.clear();
  if (multiTouchEnabled_) {
    primaryFinger_ = -1;
    for (const auto& finger : fingers_) touches_.push_back({finger.id, finger.phase, finger.position, finger.delta});
    return;
  }
  const Finger* primary = primaryFinger_ >= 0 ? FindFinger(primaryFinger_) : nullptr;
  if (primary != nullptr) {
    touches_.push_back({primary->id, primary->phase, primary->position, primary->delta});
    return;
  }
  // The earliest finger still down takes over; one that lifts while invisible is never shown.
  primaryFinger_ = -1;
  const auto next = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !IsEnding(f.phase); });
  if (next == fingers_.end()) return;
  primaryFinger_ = next->id;
  touches_.push_back({next->id, TouchPhase::Began, next->position, {}});
}

}  // namespace stavo

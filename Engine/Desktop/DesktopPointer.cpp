/*
 * Turns SDL's mouse and finger events into touches in drawable pixels and gathers them in a
 * pending list until Flush hands them to the input. Handle remembers whether the button is held
 * and which fingers are down, so a move or release without a known press is dropped. CancelAll
 * goes through the same list, so its cancels reach the input only with the next Flush, behind what
 * was queued earlier.
 */
#include "Engine/Desktop/DesktopPointer.h"

#include <algorithm>

#include "Engine/Desktop/DesktopWindow.h"

namespace stavo {

void DesktopPointer::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touch screens send their own finger events as well; their copies as mouse clicks are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Began and its end stay paired for finger 0. After CancelAll the button counts as up, so
      // the real release that follows stops here.
      if (down == mouseDown_) return;
      mouseDown_ = down;
      mousePosition_ = FromWindow(event.button.x, event.button.y);
      Queue(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, mousePosition_);
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
      mousePosition_ = FromWindow(event.motion.x, event.motion.y);
      Queue(kMouseFinger, TouchPhase::Moved, mousePosition_);
      return;
    case SDL_FINGERDOWN: {
      // A second down for a known finger would take another id and leave the first without an end.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || touchFingers_.contains(event.tfinger.fingerId)) return;
      const int finger = FreeFingerId();
      touchFingers_[event.tfinger.fingerId] = finger;
      touchPositions_[finger] = FromNormalised(event.tfinger.x, event.tfinger.y);
      Queue(finger, TouchPhase::Began, touchPositions_[finger]);
      return;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto found = touchFingers_.find(event.tfinger.fingerId);
      if (found == touchFingers_.end()) return;
      const int finger = found->second;
      const Vector2 position = FromNormalised(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERUP) {
        // Frees the id at once: a finger that lands later in the same poll may take it, and its
        // Began is queued after this Ended.
        touchFingers_.erase(found);
        touchPositions_.erase(finger);
        Queue(finger, TouchPhase::Ended, position);
      } else {
        touchPositions_[finger] = position;
        Queue(finger, TouchPhase::Moved, position);
      }
      return;
    }
    default:
      return;
  }
}

void DesktopPointer::CancelAll() {
  if (mouseDown_) Queue(kMouseFinger, TouchPhase::Canceled, mousePosition_);
  mouseDown_ = false;
  for (const auto& [finger, position] : touchPositions_) Queue(finger, TouchPhase::Canceled, position);
  touchFingers_.clear();
  touchPositions_.clear();
}

void DesktopPointer::Flush() {
  for (const PendingTouch& touch : pending_) input_.QueueTouch(touch.finger, touch.phase, touch.position);
  pending_.clear();
}

void DesktopPointer::Queue(int finger, TouchPhase phase, Vector2 position) {
  if (phase == TouchPhase::Moved) {
    const auto last = std::find_if(pending_.rbegin(), pending_.rend(),
                                   [finger](const PendingTouch& touch) { return touch.finger == finger; });
    // Merges only into the finger's newest entry: Began, Moved, Moved becomes Began and one Moved
    // at the last position, while a move right after Began is appended, so the press keeps its own
    // position.
    if (last != pending_.rend() && last->phase == TouchPhase::Moved) {
      last->position = position;
      return;
    }
  }
  pending_.push_back({finger, phase, position});
}

// Pixel centres: the drawable may be larger than the window on a high-density display.
Vector2 DesktopPointer::FromWindow(int x, int y) const {
  const PixelSize drawable = window_.DrawableSize();
  const PixelSize logical = window_.LogicalSize();
  const float scaleX = logical.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(logical.width) : 1.0f;
  const float scaleY = logical.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(logical.height) : 1.0f;
  // SDL counts y down from the top, so it is flipped. In a 540 × 960 window with a 1080 × 1920
  // drawable, (0, 0) gives x = 0.5 * 2 = 1 and y = 1920 - 1 = 1919.
  return {(static_cast<float>(x) + 0.5f) * scaleX, static_cast<float>(drawable.height) - (static_cast<float>(y) + 0.5f) * scaleY};
}

Vector2 DesktopPointer::FromNormalised(float x, float y) const {
  const PixelSize drawable = window_.DrawableSize();
  return {x * static_cast<float>(drawable.width), (1.0f - y) * static_cast<float>(drawable.height)};
}

int DesktopPointer::FreeFingerId() const {
  // With ids 1 and 3 down, the next finger gets 2.
  int id = kMouseFinger + 1;
  while (touchPositions_.contains(id)) ++id;
  return id;
}

}  // namespace stavo

#pragma once
// A UI element that takes the player's taps. Implemented by components on an object with a
// RectTransform; PointerClicks delivers the taps.

#include "Engine/Core/Math.h"

namespace stavo {

struct PointerEventData {
  // Where the finger was lifted, in screen pixels.
  Vector2 position;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace stavo

#pragma once
// Turns this frame's touches into taps on the UI, as the event system's pointer input: a finger that
// goes down and is lifted over the same element taps it. The element is the nearest button or click
// handler (IPointerClickHandler) at or above the top raycast target under the finger (UIRaycast, in
// the renderer's drawing order); a canvas group that is not interactable keeps it from being tapped.
// Nothing is tapped while the current event system does not handle input, nor by a finger that
// dragged a scroll view. Put it on the event system's object.

#include <cstdint>
#include <map>
#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class PointerClicks final : public Component {
 protected:
  void Update() override;

 private:
  // The component under the point, or none.
  static Component* TargetAt(Vector2 screenPoint);
  static void Tap(Component& target, Vector2 screenPoint);

  // The creation index of the element each finger went down on (none: nothing), by finger id.
  std::map<int, std::optional<std::uint64_t>> pressed_;
};

}  // namespace stavo

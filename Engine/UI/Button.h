#pragma once
// A button of the UI: a click from the player reaches its listeners, in the order they were added, when
// the button is active, enabled and interactable and the current event system handles input. While an
// enabled button is not interactable the canvas pass draws its element and everything on it (its
// picture, its caption) through the disabled tint, so the player sees it takes no clicks; the graphics'
// own colours stay as their owners set them.

#include <functional>
#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class Button final : public Component {
 public:
  using ClickListener = std::function<void()>;

  // A dim grey at half opacity: what a disabled control looks like.
  static constexpr Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.5f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void AddClickListener(ClickListener listener);
  void RemoveAllClickListeners() { listeners_.clear(); }
  std::size_t ClickListenerCount() const { return listeners_.size(); }

  // The player's click; false when the button did not take it. Listeners added or removed by a listener
  // count from the next click.
  bool Click();

 private:
  bool interactable_ = true;
  std::vector<ClickListener> listeners_;
};

}  // namespace stavo
